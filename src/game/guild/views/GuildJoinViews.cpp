/*
 * Shows guilds to join, as a recommended list and as a search by name. A list asks GuildController
 * for guilds, copies the shared guildList into its own _datas once the request succeeds, and
 * reloads a RecycleList that fills its cells from _datas by index. A tap on a row hands that guild
 * to GuildInfoPopup, which loads it and then shows itself. The join page and the search popup each
 * hold such a list and pass its outcome to ShowUnread, which tells an empty answer from a failed
 * one.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/views/GuildMemberPopups.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/views/ServerWait.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

// ---- Cells

/// One guild of a list: its logo, name and members, and whether the player's request waits.
class GuildItemView final : public Component {
public:
    // Called at each bind, since cells are reused. The row keeps its own copy of the guild, so a
    // later tap still has a whole record even if _datas has been replaced since.
    void SetView(Guilds_BaseListView& list, const DataGuild& guild, std::function<void(const DataGuild&)> changed) {
        _list = &list;
        data = guild;
        dataChanged = std::move(changed);
        Text_Name->SetPlainText(data.ShownName());
        Text_MemberCnt->SetText(Format("{0}/{1}", data.MemberCnt, data.MaxMember));
        // Set both on and off: a reused cell may still carry the mark of the guild it showed
        // before.
        goRequestWait->SetActive(data.JoinStatus == GuildJoinStatus::REQUEST);
        GuildViews::ShowLogo(Image_Logo, Image_LogoBG, data.Logo);
    }
    /// The card opens once the server has told its members; meanwhile only this row waits. The card is made
    /// hidden the first time too: it shows itself only with the guild in it.
    Task<> OnShowGuildinfo() {
        // Without a hold the tap ends before the sound and the request. With one, the hold lives
        // in this coroutine until the card has finished loading.
        auto waiting = ServerWait::Hold(Btn_ShowInfo);
        if (!waiting) co_return;
        GameSoundController::PlayClick();
        // SetView takes the guild by value, so the load goes on with the right one even if this
        // row is bound to another guild meanwhile.
        if (const auto popup = UIViewController::GetView<GuildInfoPopup>(ViewDB::GuildInfo, false))
            co_await popup->SetView(data);
    }

private:
    void Bind(Refs& refs) override {
        refs("Text_Name", Text_Name);
        refs("Text_MemberCnt", Text_MemberCnt);
        refs("Btn_ShowInfo", Btn_ShowInfo);
        refs("Image_Logo", Image_Logo);
        refs("Image_LogoBG", Image_LogoBG);
        refs("goRequestWait", goRequestWait);
    }
    void Awake() override {
        Btn_ShowInfo->OnClick().Subscribe(this, [this] { OnShowGuildinfo(); });
    }

    Guilds_BaseListView* _list = nullptr;
    Ref<Label> Text_Name, Text_MemberCnt;
    Ref<Button> Btn_ShowInfo;
    Ref<Sprite> Image_Logo, Image_LogoBG;
    Ref<Node> goRequestWait;
    std::function<void(const DataGuild&)> dataChanged;
    DataGuild data;
};

/// The entry without a guild at the end of a list: shows the recommendations again.
class GuildRecommendButtonItemView final : public Component {
public:
    // The popup is set up again once the request has finished, and also when it failed.
    Task<> OnSearchGuild() {
        GameSoundController::PlayClick();
        co_await GuildController::Instance->ReqGuildList(false);
        if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
    }

private:
    void Bind(Refs& refs) override { refs("Btn_Search", Btn_Search); }
    void Awake() override {
        Btn_Search->OnClick().Subscribe(this, [this] { OnSearchGuild(); });
    }

    Ref<Button> Btn_Search;
};

// ---- Lists

void Guilds_BaseListView::Bind(Refs& refs) {
    refs("cellViewPrefab", cellViewPrefab);
    refs("cellViewGuildSearchPrefab", cellViewGuildSearchPrefab);
}

void Guilds_BaseListView::Construct(UserData&, GuildController& guildManager, IIndicator& indicator) {
    _guildManager = &guildManager;
    _indicator = &indicator;
}

void Guilds_BaseListView::Awake() { SetUp(); }

// May be called any number of times: _scroller doubles as the mark that it has run. Reloading
// calls it too, so a list can be filled before its Awake.
void Guilds_BaseListView::SetUp() {
    if (_scroller) return;
    _scroller = GetComponent<RecycleList>();
    // These callbacks read _datas at the moment they are called and index it without a check.
    // Whoever changes the number of entries must call ReloadData, or the scroller works from an
    // old count.
    _scroller->SetSource({
        .count = [this] { return static_cast<int>(_datas.size()); },
        .prefab =
            [this](int index) {
                // An empty UniqueID marks the entry that is no guild. With three guilds and one
                // such entry, indices 0 to 2 take cellViewPrefab and index 3 takes
                // cellViewGuildSearchPrefab.
                return _datas[static_cast<size_t>(index)].UniqueID.empty() ? cellViewGuildSearchPrefab : cellViewPrefab;
            },
        .size = [this](int) { return _scroller->PrefabSize(cellViewPrefab); },
        .bind =
            [this](Node& cell, int index) {
                cell.SetName(Format("GuildItemView_{0}", index));
                const DataGuild& guild = _datas[static_cast<size_t>(index)];
                // The entry without a guild gets a name and nothing more; there is no record to
                // show in it.
                if (guild.UniqueID.empty()) return;
                cell.GetComponent<GuildItemView>()->SetView(*this, guild,
                                                            [this](const DataGuild& changed) { ChangeData(changed); });
            },
    });
}

// False leaves _datas and the rows as they were, which is what lets ShowUnread speak of an older
// list that is still in view.
Task<bool> Guilds_BaseListView::SetViewAsync() {
    if (!co_await _guildManager->ReqGuildList(true)) co_return false;
    _datas = _guildManager->guildList;
    ReloadData();
    co_return true;
}

// The position is kept, so removing one guild does not throw the player back to the top. The
// number of entries is also put on the node as rowCount, the entry without a guild included.
void Guilds_BaseListView::ReloadData() {
    SetUp();
    _scroller->ReloadKeepingPosition();
    GetNode()->Set("rowCount", static_cast<int>(_datas.size()));
}

// Enough when entries changed but their number did not. After adding or removing one, ReloadData
// is needed, which renews rowCount as well.
void Guilds_BaseListView::RefreshActiveCellViews() {
    SetUp();
    _scroller->RefreshActiveCells();
}

// Replaces the first entry with the same id and stops; an unknown id changes nothing. Nothing is
// redrawn here, so a visible row needs RefreshActiveCellViews afterwards.
void Guilds_BaseListView::ChangeData(const DataGuild& data) {
    for (auto& guild : _datas)
        if (guild.UniqueID == data.UniqueID) return void(guild = data);
}

// The argument may be an entry of _datas itself: it is not read again after the erase.
void Guilds_BaseListView::RemoveData(const DataGuild& data) {
    const auto found =
        std::ranges::find_if(_datas, [&](const DataGuild& guild) { return guild.UniqueID == data.UniqueID; });
    if (found == _datas.end()) return;
    _datas.erase(found);
    ReloadData();
}

// The name is taken by value because the caller's string may be gone by the time the answer comes.
// As in the base list, a failed request leaves the old rows.
Task<bool> Guilds_SearchListView::SetViewAsync(std::string guildName) {
    if (!co_await _guildManager->ReqGuildSearchList(guildName)) co_return false;
    _datas = _guildManager->guildList;
    ReloadData();
    co_return true;
}

namespace {

/// What an empty list says: that there is nothing, or that the town server could not be asked. A list that could not
/// be read keeps what it last showed, and a toast says why it is not new.
void ShowUnread(const Ref<Node>& empty, const char* noneTerm, bool read, bool isEmpty) {
    // The term is set even if the node stays hidden. A failed read with 8 old rows hides the node
    // and raises the toast; with 0 rows the node itself shows the error and no toast follows, so
    // the player is told once.
    empty->Set("term", read ? noneTerm : "UIGuild_NetworkError");
    empty->SetActive(isEmpty);
    if (!read && !isEmpty) GuildViews::Toast("UIGuild_NetworkError");
}

}  // namespace

ORVALE_COMPONENT(Guilds_BaseListView)
ORVALE_COMPONENT(Guilds_SearchListView)
ORVALE_COMPONENT(GuildItemView)
ORVALE_COMPONENT(GuildRecommendButtonItemView)

// ---- The join page

void GuildPanel_GuildJoinListView::Bind(Refs& refs) {
    refs("uiGuildList", uiGuildList);
    refs("goJoin", goJoin);
    refs("goSearch", goSearch);
    refs("goListNone", goListNone);
    refs("Btn_SearchGuild", Btn_SearchGuild);
    refs("Btn_SearchGuildShow", Btn_SearchGuildShow);
    refs("Btn_SearchGuildClose", Btn_SearchGuildClose);
    refs("tutorialGuild", _tutorialGuild);
}

// Borrowed from UserData, which owns it. It has to be set before the search is opened, because
// TryHideTutorial dereferences it unchecked.
void GuildPanel_GuildJoinListView::Construct(UserData& userData) { _guild = userData.Guild.get(); }

void GuildPanel_GuildJoinListView::Awake() {
    for (const auto& button : {Btn_SearchGuild, Btn_SearchGuildShow, Btn_SearchGuildClose})
        button->OnClick().Subscribe(this, [this] { ShowSearch(); });
}

void GuildPanel_GuildJoinListView::ShowSearch() {
    GameSoundController::PlayClick();
    TryHideTutorial();
    UIViewController::ShowView(ViewDB::GuildSearch);
}

// Emptiness is judged by the rows the list holds after the request, so a failed read over older
// rows does not count as empty.
Task<> GuildPanel_GuildJoinListView::SetViewAsync() {
    const bool read = co_await uiGuildList->SetViewAsync();
    ShowUnread(goListNone, "UIGuild_ListNone", read, uiGuildList->Datas().empty());
}

void GuildPanel_GuildJoinListView::Show() {
    _isSearch = false;
    SetViewJoinList();
}

// Leaves the page on its join list, so that it does not come back on the search part.
void GuildPanel_GuildJoinListView::OnHide() { Show(); }

// goJoin and goSearch are switched from one flag, so exactly one of them is active.
void GuildPanel_GuildJoinListView::SetViewJoinList() {
    goJoin->SetActive(!_isSearch);
    goSearch->SetActive(_isSearch);
}

void GuildPanel_GuildJoinListView::OnScrollShow() { _tutorialGuild->OnOff(true); }

void GuildPanel_GuildJoinListView::OnScrollHide() { _tutorialGuild->SetActive(false); }

void GuildPanel_GuildJoinListView::TryHideTutorial() {
    GuideGuild::Raise(*_guild, 2, 3);
    _tutorialGuild->OnOff(false);
}

ORVALE_COMPONENT(GuildPanel_GuildJoinListView)

// ---- The search popup

class GuildSearchPopup final : public BasePopup {
public:
    // Uses the button and the text field at once, so Bind must have run before. The button and the
    // field's submit lead to the same search.
    void Construct(UserData&, IIndicator& indicator) {
        _indicator = &indicator;
        Btn_Search->OnClick().Subscribe(this, [this] { OnSearchGuild(); });
        _inputFieldGuildName->OnSubmit().Subscribe(this, [this](const std::string&) { OnSearchGuild(); });
    }
    void SetView() {
        // The data goes first, because the reload reads the count from it.
        uiViewGuildSearchList->SetDatas({});
        uiViewGuildSearchList->ReloadData();
        goSearchNone->SetActive(false);
        goSearchFirst->SetActive(true);
        ClearInputField();
    }
    /// Until the player searches, the list asks for a name; after a search it shows what was found, or says that
    /// nothing was.
    Task<> OnSearchGuild() {
        GameSoundController::PlayClick();
        // Copied before the wait, so typing during the search does not change what was asked for.
        const std::string text = _inputFieldGuildName->Text();
        if (text.empty()) {
            GuildViews::Toast("UIGuild_SearchEmpty");
            co_return;
        }
        // Declared outside the braces to outlive them: they release the button as soon as the
        // answer is in, before the result is shown.
        bool read = false;
        {
            const auto waiting = ServerWait::Hold(Btn_Search);
            // Guards the submit from the keyboard too, since both ways in ask for a hold on the
            // same button.
            if (!waiting) co_return;
            read = co_await uiViewGuildSearchList->SetViewAsync(text);
        }
        // The first hint goes after a failed search as well; ShowUnread then says what happened.
        goSearchFirst->SetActive(false);
        ShowUnread(goSearchNone, "UIGuild_SearchNone", read, uiViewGuildSearchList->Datas().empty());
    }
    void ClearInputField() { _inputFieldGuildName->SetText(""); }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("inputFieldGuildName", _inputFieldGuildName);
        refs("Btn_Search", Btn_Search);
        refs("uiViewGuildSearchList", uiViewGuildSearchList);
        refs("goSearchNone", goSearchNone);
        refs("goSearchFirst", goSearchFirst);
    }
    // Each opening starts with no rows, no text and the first hint, whatever the last search left
    // behind.
    void OnStartShow() override {
        BasePopup::OnStartShow();
        SetView();
    }

    Ref<TextField> _inputFieldGuildName;
    Ref<Button> Btn_Search;
    Ref<Guilds_SearchListView> uiViewGuildSearchList;
    Ref<Node> goSearchNone;
    Ref<Node> goSearchFirst;
    IIndicator* _indicator = nullptr;
};

ORVALE_COMPONENT(GuildSearchPopup)

}  // namespace orvale
