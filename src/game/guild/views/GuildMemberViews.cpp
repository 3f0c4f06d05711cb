/*
 * Shows a guild's members, lets the player manage them, and carries the player into and out of
 * guilds. Member records are shared pointers: the list selects on the record, and the record calls
 * back the row that shows it. A row opens a confirmation popup, which asks the server through
 * GuildController and then has the guild popup set itself up again. Another guild's card leads to
 * the join check, and FollowTheJoin brings the answer back to that card. The controller's member
 * list, guildInfoData and guildList are shared by all these views and may change during a wait, so
 * ids needed afterwards are copied before it.
 */
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/views/GuildMemberPopups.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/net/views/ServerWait.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Network.h"

namespace orvale {
namespace {

// Extra height of the last row while it carries the Leave button. GetCellViewSize adds it in the
// same case in which SetView turns the button on; the two must agree.
constexpr float LeaveButtonHeight = 150;
/// How long a join holds its button before the player is told that the server has not answered.
constexpr double JoinPatienceSeconds = 2;

GuildController& Guilds() { return *GuildController::Instance; }

std::string MyId() { return UidController::Instance().Id(); }

// Run after a call that may have changed the player's guild or rank, so that the page does not
// keep showing the state from before. Without a popup it does nothing.
void ReopenGuildPopup() {
    if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
}

/// The leader of a guild of several, with nobody to hand it over to.
bool LeaderWithoutHeir() {
    GuildController& guilds = Guilds();
    // Alone, the player is no case for this, since nobody is left behind. In a guild of three, a
    // sole leader with two plain members gives true; a second leader or a sub-leader makes it
    // false.
    return guilds.GuildMemberList().size() > 1 && guilds.FindMemberType(MyId()) == GuildMemberType::Leader &&
           guilds.FindMembersByType(GuildMemberType::Leader).size() == 1 &&
           guilds.FindMembersByType(GuildMemberType::SubLeader).empty();
}

// The index counts from zero. Indices 0, 1 and 2 each light their own badge; from 3 on the number
// is written instead, so index 3 reads 4. The others are switched off each time, because rows are
// reused.
void SetViewRank(const Ref<Node>& rank1, const Ref<Node>& rank2, const Ref<Node>& rank3, const Ref<Label>& normal,
                 int index) {
    rank1->SetActive(index == 0);
    rank2->SetActive(index == 1);
    rank3->SetActive(index == 2);
    normal->SetActive(index > 2);
    if (index > 2) normal->SetText(index + 1);
}

}  // namespace

// ---- A member's row

class GuildMemberItemView final : public Component {
public:
    using SelectedGuildMemberDelegate = std::function<void(GuildMemberItemView&)>;

    // Binds a reused row to a member. The data and index must be in place before RefreshCellView,
    // which reads both.
    void SetView(std::shared_ptr<GuildMemberData> data, SelectedGuildMemberDelegate onSelected, int index,
                 bool isShowLeave, bool isLast) {
        Buttonleave->SetActive(isShowLeave && isLast);
        // The record shown before must let go of this row, or selecting that member would still
        // open the edit bar here, over somebody else.
        if (_data) _data->selectedChanged = nullptr;
        _data = std::move(data);
        // The record calls back only the row that shows it now.
        _data->selectedChanged = [row = Ref<GuildMemberItemView>(this)](bool on) {
            // The record is shared and may outlive the cell, so the row is held as a Ref and
            // tested when the call comes.
            if (row) row->SelectedChanged(on);
        };
        _data->Init();
        selected = std::move(onSelected);
        _index = index;
        RefreshCellView();
    }
    // Redraws from the record the row already has. The list also calls it directly on visible
    // rows, without a new bind; a row that was never bound has no record and is left alone.
    void RefreshCellView() {
        if (!_data) return;
        txtName->SetPlainText(_data->Name);
        txtHelp->SetText(_data->Help);
        // The player's own row shows the level and picture the player has now.
        const bool own = _data->UID == MyId();
        txtLevel->SetText(own ? Guilds().FindMemberLevel(_data->UID) : _data->Level);
        GuildViews::ShowProfile(profileImage, own ? Guilds().FindMemberPic(_data->UID) : _data->ProfileImage);
        goLeader->SetActive(_data->Type == GuildMemberType::Leader);
        goSubLeader->SetActive(_data->Type == GuildMemberType::SubLeader);
        SelectedChanged(false);
        SetViewRank(_index);
        // SelectedChanged returns before it reaches goEdit when the player may not manage this
        // member. A reused row could then keep an open bar, so it is closed here in any case.
        goEdit->SetActive(false);
        const bool mine = _data->UID == MyId();
        goBgMy->SetActive(mine);
        goBgOther->SetActive(!mine);
        if (BGIcon) BGIcon->SetActive(false);
        Btn_Select->SetInteractable(CheckPermission());
    }
    // Ranks are read from the controller at each call, so a promotion or dismissal counts from the
    // next refresh or selection. A row without a record gives false before the record is touched.
    bool CheckPermission() const {
        GuildController& guilds = Guilds();
        const std::string me = MyId();
        return _data && GuildViewRules::CanManage(guilds.IsInMember(me), guilds.FindMemberType(me), _data->Type,
                                                  _data->UID == me);
    }
    void SelectedChanged(bool isSelected) {
        if (!CheckPermission()) return;
        goEdit->SetActive(isSelected);
        const bool leader = Guilds().FindMemberType(MyId()) == GuildMemberType::Leader;
        const bool sub = _data->Type == GuildMemberType::SubLeader;
        // A leader sees one of the two buttons: appoint on a plain member, dismiss on a
        // sub-leader. Anyone else who may manage the member sees neither, though the bar itself
        // still opens.
        Btn_SubLeader->SetActive(leader && !sub);
        Btn_SubLeaderCancle->SetActive(leader && sub);
        // Bound as optional, so a prefab may come without it.
        if (trButtons) trButtons->SetSize({908, 167});
    }
    const std::shared_ptr<GuildMemberData>& Data() const { return _data; }
    int Index() const { return _index; }
    // The member hides the free function of the same name; the namespace in front is what reaches
    // it instead of calling itself forever.
    void SetViewRank(int index) { orvale::SetViewRank(goRank1, goRank2, goRank3, txtRankNormal, index); }
    void OnSubLeader() { Open(ViewDB::GuildSubLeader); }
    void OnSubLeaderCancle() { Open(ViewDB::GuildSubLeaderCancle); }
    void OnBan() { Open(ViewDB::GuildBan); }
    void ClickLeave() {
        GameSoundController::PlayClick();
        // Spares the leader a popup that could only refuse. GuildLeavePopup checks again, because
        // ranks may change while it is open.
        if (LeaderWithoutHeir()) return GuildViews::Toast("Guild_Needsetadminfirst");
        UIViewController::ShowView(ViewDB::GuildLeave);
    }

private:
    void Bind(Refs& refs) override {
        refs("goRank1", goRank1);
        refs("goRank2", goRank2);
        refs("goRank3", goRank3);
        refs("txtRankNormal", txtRankNormal);
        refs.Optional("profileImage", profileImage);
        refs("txtName", txtName);
        refs("txtHelp", txtHelp);
        refs("txtLevel", txtLevel);
        refs("goBgMy", goBgMy);
        refs("goBgOther", goBgOther);
        refs("goEdit", goEdit);
        refs("goLeader", goLeader);
        refs("goSubLeader", goSubLeader);
        refs("Btn_SubLeader", Btn_SubLeader);
        refs("Btn_SubLeaderCancle", Btn_SubLeaderCancle);
        refs("Btn_Ban", Btn_Ban);
        refs("Btn_Select", Btn_Select);
        refs.Optional("BGIcon", BGIcon);
        refs("Buttonleave", Buttonleave);
        refs.Optional("trButtons", trButtons);
    }
    void Awake() override {
        Btn_Select->OnClick().Subscribe(this, [this] {
            // Empty until the first bind, and calling an empty std::function throws.
            if (selected) selected(*this);
        });
        Btn_SubLeader->OnClick().Subscribe(this, [this] { OnSubLeader(); });
        Btn_SubLeaderCancle->OnClick().Subscribe(this, [this] { OnSubLeaderCancle(); });
        Btn_Ban->OnClick().Subscribe(this, [this] { OnBan(); });
        Buttonleave->OnClick().Subscribe(this, [this] { ClickLeave(); });
    }
    // Defined further down, where GuildMemberActionPopup is complete.
    void Open(const char* view);

    Ref<Node> goRank1, goRank2, goRank3, goBgMy, goBgOther, goEdit, goLeader, goSubLeader, BGIcon, trButtons;
    Ref<Label> txtRankNormal, txtName, txtHelp, txtLevel;
    Ref<Sprite> profileImage;
    Ref<Button> Btn_SubLeader, Btn_SubLeaderCancle, Btn_Ban, Btn_Select, Buttonleave;
    SelectedGuildMemberDelegate selected;
    int _index = 0;
    // The same record that the list holds in _datas, not a copy, so a selection made there reaches
    // this row.
    std::shared_ptr<GuildMemberData> _data;
};

// ---- The list

void Guild_MemberListView::Bind(Refs& refs) { refs("cellViewPrefab", cellViewPrefab); }

void Guild_MemberListView::Construct(UserData&, GuildController& guildManager, IIndicator& indicator) {
    _guildManager = &guildManager;
    _indicator = &indicator;
}

void Guild_MemberListView::Awake() { SetUp(); }

// Runs once, from Awake or from the first call that needs the scroller, whichever comes first.
void Guild_MemberListView::SetUp() {
    if (_scroller) return;
    _scroller = GetComponent<RecycleList>();
    // Measured before SetSource, because the size callback builds on it.
    cellViewHeight = _scroller->PrefabSize(cellViewPrefab);
    _scroller->SetSource({
        .count = [this] { return GetNumberOfCells(); },
        .prefab = [this](int) { return cellViewPrefab; },
        .size = [this](int index) { return GetCellViewSize(index); },
        .bind =
            [this](Node& cell, int index) {
                cell.SetName(Format("GuildItemView_{0}", index));
                // The tap goes to the list and not to the row itself, since opening one row's bar
                // has to close another's.
                cell.GetComponent<GuildMemberItemView>()->SetView(
                    _datas[static_cast<size_t>(index)], [this](GuildMemberItemView& item) { Selected(item); }, index,
                    IsShowLeave, index == GetNumberOfCells() - 1);
            },
    });
}

// With five members and the Leave button shown, indices 0 to 3 have the prefab's height and index
// 4 has 150 more.
float Guild_MemberListView::GetCellViewSize(int dataIndex) const {
    return cellViewHeight + (IsShowLeave && dataIndex == GetNumberOfCells() - 1 ? LeaveButtonHeight : 0);
}

void Guild_MemberListView::ReloadData(bool isShow) {
    // Stored before the reload, since both the size and the bind callbacks read it. RemoveData
    // passes the same value on later.
    IsShowLeave = isShow;
    SetUp();
    _scroller->ReloadKeepingPosition();
}

void Guild_MemberListView::RefreshActiveCellViews() {
    SetUp();
    // Visible cells redraw themselves from their own records; cells without a member row are
    // passed over.
    for (const auto& cell : _scroller->ActiveCells())
        if (const auto row = cell->GetComponent<GuildMemberItemView>()) row->RefreshCellView();
}

void Guild_MemberListView::RemoveData(const GuildMemberData& data) {
    const auto found = std::ranges::find_if(_datas, [&](const auto& member) { return member->UID == data.UID; });
    if (found == _datas.end()) return;
    // The argument may belong to the very record that is dropped here, so it is not read after
    // this.
    _datas.erase(found);
    // If the last member went, the reload also gives the Leave button and its extra height to the
    // row that is last now.
    ReloadData(IsShowLeave);
}

// Brings a member into view with as little movement as possible. An unknown id leaves the list
// where it is.
void Guild_MemberListView::ShowMember(const std::string& uid, float seconds) {
    SetUp();
    const auto found = std::ranges::find_if(_datas, [&](const auto& member) { return member && member->UID == uid; });
    if (found == _datas.end()) return;
    const int index = static_cast<int>(found - _datas.begin());
    const float start = _scroller->CellPosition(index);
    const float end = start + GetCellViewSize(index);
    const float top = _scroller->ScrollPosition();
    const float bottom = top + _scroller->GetNode()->Size().y;
    // Suppose the window runs from 400 to 1400. A row from 300 to 450 starts above it and is
    // jumped to with 0; one from 1350 to 1500 ends below it and is jumped to with 1; one from 600
    // to 750 moves nothing. A row that sticks out on both sides takes the first branch.
    if (start < top) _scroller->JumpTo(index, seconds, 0);
    else if (end > bottom) _scroller->JumpTo(index, seconds, 1);
}

void Guild_MemberListView::Selected(GuildMemberItemView& item) {
    // By id: two members may share a name.
    const std::string uid = item.Data()->UID;
    // At most one member stays selected. With A selected, a tap on B gives A false and B true; a
    // second tap on B gives it false too, which closes the bar.
    for (const auto& member : _datas) member->SetSelected(member->UID == uid ? !member->Selected() : false);
}

ORVALE_COMPONENT(GuildMemberItemView)
ORVALE_COMPONENT(Guild_MemberListView)

// ---- The member card of the confirmations

class GuildMemberInfoItemView final : public Component {
public:
    // Shows the values as the record has them. Unlike the row in the list, it does not ask the
    // controller for the player's own current level and picture.
    void SetView(const GuildMemberData& data, int index) {
        MemberData = data;
        txtName->SetPlainText(data.Name);
        txtHelp->SetText(data.Help);
        txtLevel->SetText(data.Level);
        goLeader->SetActive(data.Type == GuildMemberType::Leader);
        GuildViews::ShowProfile(profileImage, data.ProfileImage);
        SetViewRank(index);
    }
    void SetViewRank(int index) { orvale::SetViewRank(goRank1, goRank2, goRank3, txtRankNormal, index); }
    GuildMemberData MemberData;

private:
    void Bind(Refs& refs) override {
        refs("goRank1", goRank1);
        refs("goRank2", goRank2);
        refs("goRank3", goRank3);
        refs("goLeader", goLeader);
        refs("txtRankNormal", txtRankNormal);
        refs("txtName", txtName);
        refs("txtHelp", txtHelp);
        refs("txtLevel", txtLevel);
        refs.Optional("profileImage", profileImage);
    }

    Ref<Node> goRank1, goRank2, goRank3, goLeader;
    Ref<Label> txtRankNormal, txtName, txtHelp, txtLevel;
    Ref<Sprite> profileImage;
};

ORVALE_COMPONENT(GuildMemberInfoItemView)

/// A confirmation about one member: appoint, dismiss or remove. One call at a time, so that a second tap cannot
/// raise the member a second rank.
class GuildMemberActionPopup : public BasePopup {
public:
    void Construct(IIndicator& indicator) {
        _indicator = &indicator;
        _confirm->OnClick().Subscribe(this, [this] { Confirm(); });
    }
    /// The popup's one action; a second tap while it runs does nothing.
    Task<> Confirm();
    // Only the id is kept for the request. The card is filled before Show, so the popup does not
    // appear with the member of its last use.
    void SetView(const GuildMemberData& data, int index) {
        _uid = data.UID;
        member->SetView(data, index);
        Show(false);
    }

protected:
    // Both ids come by value, so that they last through the wait. The base does not look at the
    // result: it reads the guild again and shows what the server has now.
    virtual Task<bool> Act(std::string guildId, std::string uid) = 0;
    /// False when the action may not be asked for at all.
    virtual bool Allowed() { return true; }
    // The name under which Bind looks up the confirm button; each popup has its own.
    virtual const char* ButtonName() const = 0;

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("member", member);
        refs(ButtonName(), _confirm);
    }
    Task<> ConfirmAsync() {
        if (_busy) co_return;
        GameSoundController::PlayClick();
        // Asked before _busy is set, so a refusal leaves nothing to undo.
        if (!Allowed()) co_return;
        _busy = true;
        // Clears the mark on every way out of the coroutine, an exception included; otherwise the
        // popup would stay deaf to taps.
        const Finally unlock([this] { _busy = false; });
        const auto waiting = ServerWait::Hold(_confirm);
        // Copied before the call, since the current id may change while it runs.
        const std::string guildId = GuildIdController::Instance().Id;
        co_await Act(guildId, _uid);
        // Looks at the id as it is after the call. A player who has lost the guild meanwhile has
        // no member page to renew.
        if (!GuildIdController::Instance().Id.empty()) {
            co_await Guilds().ReqGuildInfo(guildId);
            ReopenGuildPopup();
        }
        Hide(false);
    }

    Ref<GuildMemberInfoItemView> member;
    Ref<Button> _confirm;
    IIndicator* _indicator = nullptr;
    std::string _uid;
    bool _busy = false;
};

Task<> GuildMemberActionPopup::Confirm() { return ConfirmAsync(); }

class GuildSubLeaderPopup final : public GuildMemberActionPopup {
public:
    Task<> OnSubLeader() { return Confirm(); }

private:
    const char* ButtonName() const override { return "Btn_ReqSubLeader"; }
    // Keeps the guild to one sub-leader. If the member list already has one, the popup closes, a
    // toast gives the reason and nothing is sent. A leader who wants another must dismiss the
    // present one first.
    bool Allowed() override {
        if (Guilds().FindMembersByType(GuildMemberType::SubLeader).empty()) return true;
        Hide(false);
        GuildViews::Toast("Guild_Adminisexist");
        return false;
    }
    Task<bool> Act(std::string guildId, std::string uid) override { return Guilds().ReqSubLeader(guildId, uid); }
};

// Keeps the default Allowed, so a dismissal is sent without a check of the member list.
class GuildSubLeaderCanclePopup final : public GuildMemberActionPopup {
public:
    Task<> OnSubLeaderCancle() { return Confirm(); }

private:
    const char* ButtonName() const override { return "Btn_ReqSubLeaderCancle"; }
    Task<bool> Act(std::string guildId, std::string uid) override { return Guilds().ReqSubLeaderCancle(guildId, uid); }
};

// Asks through ReqKick. The base then reads the guild again, which is how the removed member drops
// out of the page.
class GuildBanPopup final : public GuildMemberActionPopup {
public:
    Task<> OnBan() { return Confirm(); }

private:
    const char* ButtonName() const override { return "Btn_ReqBan"; }
    Task<bool> Act(std::string guildId, std::string uid) override { return Guilds().ReqKick(guildId, uid); }
};

ORVALE_COMPONENT(GuildSubLeaderPopup)
ORVALE_COMPONENT(GuildSubLeaderCanclePopup)
ORVALE_COMPONENT(GuildBanPopup)

void GuildMemberItemView::Open(const char* view) {
    GameSoundController::PlayClick();
    goEdit->SetActive(false);
    // The view's name must belong to a popup derived from GuildMemberActionPopup, as the three
    // above are. The index goes along so that the card shows the same rank as the row.
    if (const auto popup = UIViewController::GetView<GuildMemberActionPopup>(view, true))
        popup->SetView(*_data, _index);
}

// ---- Leaving

class GuildLeavePopup final : public BasePopup {
public:
    void Construct(IIndicator& indicator) {
        _indicator = &indicator;
        Btn_GuildLeave->OnClick().Subscribe(this, [this] { OnGuildLeave(); });
        Btn_ClosePopup->OnClick().Subscribe(this, [this] { Hide(false); });
    }

    Task<> OnGuildLeave() {
        if (_busy) co_return;
        GameSoundController::PlayClick();
        GuildController& guilds = Guilds();
        // A leader may not leave a guild of several that has no sub-leader to take over.
        if (LeaderWithoutHeir()) co_return GuildViews::Toast("Guild_Needsetadminfirst");
        const auto waiting = ServerWait::Hold(Btn_GuildLeave);
        if (!waiting) co_return;
        // The popup may be gone by the time the server answers. After a wait its members may be
        // reached only through this Ref, once it has been tested; the unlock below does the same.
        const Ref<GuildLeavePopup> self = this;
        _busy = true;
        const Finally unlock([self] {
            if (self) self->_busy = false;
        });
        const std::string guildId = GuildIdController::Instance().Id;
        const std::string me = MyId();
        // True when the player is the only leader and others stay behind. Alone, or beside a
        // second leader, the player leaves without handing over.
        const bool handOver = guilds.GuildMemberList().size() > 1 &&
                              guilds.FindMemberType(me) == GuildMemberType::Leader &&
                              guilds.FindMembersByType(GuildMemberType::Leader).size() == 1;
        if (handOver) {
            // Not empty here: a sole leader of several without a sub-leader was turned away by
            // LeaderWithoutHeir above, and there is no wait in between. Adding one would take away
            // what makes front() valid.
            const auto subLeaders = guilds.FindMembersByType(GuildMemberType::SubLeader);
            // Without a new leader the player stays: a guild is never left leaderless.
            if (!co_await guilds.ReqSubLeader(guildId, subLeaders.front()->UID)) {
                GuildViews::Toast("UIGuild_NetworkError");
                co_return;
            }
        }
        co_await guilds.ReqGuildLeave();
        // An empty id is the sign that the player is out. Only then are the guilds to join
        // fetched, and before the popup is set up again.
        if (GuildIdController::Instance().Id.empty()) co_await guilds.ReqGuildList(true);
        ReopenGuildPopup();
        if (self) Hide(false);
    }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("Txt_Name", Txt_Name);
        refs("Image_SelectLogoBG", Image_SelectLogoBG);
        refs("Image_SelectLogo", Image_SelectLogo);
        refs("Btn_GuildLeave", Btn_GuildLeave);
        refs("Btn_ClosePopup", Btn_ClosePopup);
        refs("goCloseType", goCloseType);
        refs("goLastMember", goLastMember);
    }
    void OnStartShow() override {
        BasePopup::OnStartShow();
        GuildController& guilds = Guilds();
        // Without a loaded guild the name and logo keep what they had.
        if (const auto& guild = guilds.guildInfoData.guild) {
            Txt_Name->SetPlainText(guild->ShownName());
            GuildViews::ShowLogo(Image_SelectLogo, Image_SelectLogoBG, guild->Logo);
        }
        const size_t members = guilds.GuildMemberList().size();
        // Three members show goCloseType, a single one shows goLastMember, and an empty member
        // list shows neither.
        goCloseType->SetActive(members > 1);
        goLastMember->SetActive(members == 1);
    }

    Ref<Label> Txt_Name;
    Ref<Sprite> Image_SelectLogoBG, Image_SelectLogo;
    Ref<Button> Btn_GuildLeave, Btn_ClosePopup;
    Ref<Node> goCloseType, goLastMember;
    IIndicator* _indicator = nullptr;
    bool _busy = false;
};

ORVALE_COMPONENT(GuildLeavePopup)

// ---- Joining

/// The pages that showed the guild before the join follow what the server made of it: once the player is in, the
/// guild's card and the search that found it close, so that closing the guild returns to the town; a request that
/// waits turns the card's Join into its answer.
static void FollowTheJoin(const std::string& guildId) {
    // The current guild id decides whether the player is in, not the result of the request.
    if (GuildIdController::Instance().Id == guildId) {
        for (const auto view : {ViewDB::GuildInfo, ViewDB::GuildSearch}) {
            const auto popup = UIViewController::CheckView<BasePopup>(view);
            // A view has to pass both lookups before it is hidden, so one that is not open is
            // passed over.
            if (popup && UIViewController::CheckView(view)) popup->Hide(true);
        }
        return;
    }
    // Not in the guild: the state comes from the controller's list. If the guild stands there as
    // REQUEST, the card takes that over, and the next tap on Join brings the toast for a waiting
    // request. A guild missing from the list leaves the card as it was.
    const auto& listed = Guilds().guildList;
    const auto found = std::ranges::find_if(listed, [&](const DataGuild& guild) { return guild.UniqueID == guildId; });
    const auto card = UIViewController::CheckView<GuildInfoPopup>(ViewDB::GuildInfo);
    if (card && found != listed.end()) card->FollowJoinStatus(guildId, found->JoinStatus);
}

class GuildJoinCheckPopup final : public BasePopup {
public:
    void Construct(IIndicator& indicator) {
        _indicator = &indicator;
        Btn_GuildJoin->OnClick().Subscribe(this, [this] { OnGuildJoin(); });
        Btn_CloseCancle->OnClick().Subscribe(this, [this] { Hide(false); });
    }
    // Keeps a copy, so the popup no longer depends on the card that opened it. goCloseType appears
    // for private guilds only.
    void SetView(const DataGuild& data) {
        _data = data;
        Txt_Name->SetPlainText(data.ShownName());
        goCloseType->SetActive(data.Type == GuildType::Type_Private);
        GuildViews::ShowLogo(Image_SelectLogo, Image_SelectLogoBG, data.Logo);
        Show(false);
    }
    Task<> OnGuildJoin() {
        // The button waits a moment for the server; Esc closes the popup meanwhile. A server that does not answer
        // by then, or that is known to be silent, holds nobody: the popup goes, the guilds' page is back, and the
        // player hears so at once.
        auto waiting = ServerWait::Hold(Btn_GuildJoin);
        if (!waiting) co_return;
        GameSoundController::PlayClick();
        const Ref<GuildJoinCheckPopup> self = this;
        // Copied because _data goes with the popup, while the id is needed until the answer comes.
        const std::string id = _data.UniqueID;
        // Kept in a variable so that the request outlives the wait below: when the delay wins, the
        // same request goes on and is awaited again later, not sent twice.
        const Task<> join = Guilds().ReqGuildJoin(id);
        // True when the device has a connection but the game's server is known not to answer. The
        // patience is then 0 seconds; in other cases, a device without a connection included, it
        // is 2.
        const bool silent = Network::IsReachable() && !NetWorkController::IsNetworkAvailable();
        co_await WhenAny({join, Delay(silent ? 0 : JoinPatienceSeconds, TimeKind::Real)});
        // Released by hand: the coroutine may run on long after the popup is hidden, and the hold
        // would last as long.
        waiting.reset();
        if (self) Hide(false);
        // Asks the request itself, because WhenAny returns as well when the delay has run out.
        if (join.IsDone()) {
            // Comes before the guild popup is set up, so that the card and the search are already
            // closed when the new page appears.
            FollowTheJoin(id);
            ReopenGuildPopup();
            co_return;
        }
        GuildViews::Toast("UIGuild_Unanswered");
        ReopenGuildPopup();
        co_await join;
        // The player has gone on meanwhile: what the answer brings is told, and opens nothing over what they do.
        if (GuildIdController::Instance().Id == id) {
            const auto& listed = Guilds().guildList;
            const auto found =
                std::ranges::find_if(listed, [&](const DataGuild& guild) { return guild.UniqueID == id; });
            // The list is needed only for the guild's name. If the guild is not in it, the notice
            // is left out, but the pages are still brought up to date.
            if (found != listed.end())
                BubbleupNoticeView::Toast(AppUtils::LocFormat("UIGuild_JoinedLater", found->ShownName()),
                                          GuildController::GUILD_NOTICE_POS);
        }
        FollowTheJoin(id);
        // Looked up first, because ReopenGuildPopup by itself would ask GetView for the popup even
        // if the player has closed it.
        if (UIViewController::CheckView(ViewDB::Guild)) ReopenGuildPopup();
    }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("Txt_Name", Txt_Name);
        refs("Image_SelectLogo", Image_SelectLogo);
        refs("Image_SelectLogoBG", Image_SelectLogoBG);
        refs("Btn_GuildJoin", Btn_GuildJoin);
        refs("Btn_CloseCancle", Btn_CloseCancle);
        refs("goCloseType", goCloseType);
    }

    Ref<Label> Txt_Name;
    Ref<Sprite> Image_SelectLogo, Image_SelectLogoBG;
    Ref<Button> Btn_GuildJoin, Btn_CloseCancle;
    Ref<Node> goCloseType;
    IIndicator* _indicator = nullptr;
    DataGuild _data;
};

ORVALE_COMPONENT(GuildJoinCheckPopup)

// ---- Another guild

void GuildInfoPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("uiGuildMemberList", uiGuildMemberList);
    refs("Btn_GuildJoin", Btn_GuildJoin);
    refs("Txt_Name", Txt_Name);
    refs("Txt_Info", Txt_Info);
    refs("Txt_Type", Txt_Type);
    refs("Txt_MinLevel", Txt_MinLevel);
    refs("Txt_GuildMember", Txt_GuildMember);
    refs("Txt_Score", Txt_Score);
    refs("Image_LogoBG", Image_LogoBG);
    refs("Image_Logo", Image_Logo);
    refs("tutorialGuild", _tutorialGuild);
}

void GuildInfoPopup::Construct(UserData& userData, IIndicator& indicator) {
    _userData = &userData;
    _indicator = &indicator;
    // Borrowed from UserData, which owns it and must outlive this popup.
    _guild = userData.Guild.get();
    Btn_GuildJoin->OnClick().Subscribe(this, [this] { OnGuildJoin(); });
}

std::string GuildInfoPopup::ToString(int level) { return GuildViewRules::LevelText(level); }

Task<> GuildInfoPopup::SetView(DataGuild data) {
    _data = data;
    viewGuildID = data.UniqueID;
    GuideGuild::Raise(*_guild, 4, 4);
    _tutorialGuild->OnOff(true);
    // viewGuildID names the guild asked for last, while this copy keeps the one this call is
    // about. Tap A, then B while A loads: the member now says B, so the call for A stops after its
    // wait and only B's decides what is shown.
    const std::string asked = viewGuildID;
    const bool loaded = co_await SetViewAsync(asked);
    // Another row tapped meanwhile has the card now.
    if (viewGuildID != asked) co_return;
    // Both are needed: an answer, and at least one member in it.
    if (loaded && !Guilds().GuildMemberList().empty()) {
        Show(false);
    } else {
        // Never the previous guild's face over this guild's id.
        if (IsShown()) Hide(true);
        // Without an answer the reading has said so already; a guild read without members is gone.
        if (loaded) GuildViews::Toast("GuildJoinErrorLost");
    }
}

// Fills the card but does not show it. False means the labels were not touched.
Task<bool> GuildInfoPopup::SetViewAsync(std::string guildID) {
    GuildController& guilds = Guilds();
    if (!co_await guilds.ReqGuildInfo(guildID)) co_return false;
    const auto& guild = guilds.guildInfoData.guild;
    // guildInfoData is shared, and another request may have filled it during the wait. Without the
    // comparison the card could show one guild's name over another's id.
    if (!guild || guild->UniqueID != guildID) co_return false;
    Txt_Name->SetPlainText(guild->ShownName());
    GuildViews::ShowDescription(Txt_Info, *guild);
    Txt_Type->SetText(GuildTypeConvertToString::ToName(guild->Type));
    Txt_MinLevel->SetText(ToString(guild->MinimumLevel));
    Txt_Score->SetText(guild->GuildScore);
    // Counts the members just loaded against the common limit, where the row in the list shows the
    // numbers of its own DataGuild.
    Txt_GuildMember->SetText(Format("{0}/{1}", guilds.GuildMemberList().size(), GuildViewRules::MemberLimit));
    GuildViews::ShowLogo(Image_Logo, Image_LogoBG, guild->Logo);
    uiGuildMemberList->SetDatas(guilds.GuildMemberList());
    // False keeps the Leave button out of a list that belongs to another guild.
    uiGuildMemberList->ReloadData(false);
    co_return true;
}

// The card may have moved on to another guild before the answer came, and that guild's state must
// stay untouched.
void GuildInfoPopup::FollowJoinStatus(const std::string& guildId, GuildJoinStatus status) {
    if (_data.UniqueID == guildId) _data.JoinStatus = status;
}

void GuildInfoPopup::OnGuildJoin() {
    GameSoundController::PlayClick();
    // Only NONE goes on to the join. The copy in _data decides, which is why FollowJoinStatus has
    // to keep it current after a request.
    switch (_data.JoinStatus) {
        case GuildJoinStatus::NONE:
            // The minimum itself is enough: with a minimum of 10, level 9 gets the toast and level
            // 10 goes on.
            if (_userData->Level.Value() < _data.MinimumLevel) return GuildViews::Toast("GuildErrorMessage_LevelLimit");
            GuideGuild::Raise(*_guild, 4, 5);
            _tutorialGuild->OnOff(false);
            if (const auto popup = UIViewController::GetView<GuildJoinCheckPopup>(ViewDB::GuildJoinCheck, true))
                popup->SetView(_data);
            return;
        case GuildJoinStatus::REQUEST: return GuildViews::Toast("GuildErrorMessage_RequestGuild");
        // Already accepted: there is nothing to ask for, and no message is shown.
        case GuildJoinStatus::ACCEPT: return;
        case GuildJoinStatus::REJECT: return GuildViews::Toast("GuildErrorMessage_RejectGuild");
        case GuildJoinStatus::BAN: return GuildViews::Toast("GuildErrorMessage_BanGuild");
        case GuildJoinStatus::LEAVE: return GuildViews::Toast("GuildErrorMessage_LeaveGuild");
        case GuildJoinStatus::KICK: return GuildViews::Toast("GuildErrorMessage_BannedByGuild");
    }
}

ORVALE_COMPONENT(GuildInfoPopup)

}  // namespace orvale
