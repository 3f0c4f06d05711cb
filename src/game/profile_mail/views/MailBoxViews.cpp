// The mailbox: the town's button with its badge, the list of letters and the letter that is opened.
#include "engine/base/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/ButtonCategories.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/MainThreadDispatcher.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/MailDataLocal.h"
#include "game/shop/ShopDataUtils.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/views/DialogPopup.h"
#include "game/ui/widgets/CountBadge.h"

#include <algorithm>

namespace orvale {
namespace {

/// How many of a gift, by its key or its picture's name: unlimited energy lasts, energy is added.
std::string CountText(const std::string& item, int64_t count) {
    // Unlimited energy is matched by a part of the name, so a longer key or picture name that
    // contains it works too. Its count is a number of minutes and is written as a length of time.
    if (item.find("huoli_wuqiong") != std::string::npos) return AppUtils::GetTwoDuration_Min(static_cast<float>(count));
    // The list passes a reward key and the opened letter passes a picture name, so energy is
    // recognised in both forms. A count of 5 reads +5 for energy and x5 for other gifts.
    const bool energy =
        ShopDataUtils::KindOf(item) == ShopDataUtils::Kind::Energy || item == CurrenciesData::GetEnergyIcon();
    return Format(energy ? "+{0}" : "x{0}", count);
}

}  // namespace

class MailBoxPopup;

/// Comes with the shop.
class MailBoxButton final : public LobbyFeatureButton {
public:
    void Construct(IContentPossible& contentPossible, UserData& userData) {
        _contentPossible = &contentPossible;
        _userData = &userData;
        // The shop can open or close during play, so the button is judged again on each change of
        // the gate.
        contentPossible.ObsPossibleShopSale().Subscribe(this, [this] { TrySetObject(); });
    }
    bool CantEnable() override { return !_contentPossible->PossibleShopSale(); }
    void OnButtonClicked() { UIViewController::ShowView(ViewDB::MailBox); }

private:
    void Awake() override {
        GetComponent<Button>()->OnClick().Subscribe(this, [this] {
            _userData->AppEventData->AddLobbyDailyData(LobbyHUDButtonCategory::ETC);
            GameSoundController::PlayClick();
            OnButtonClicked();
        });
    }

    IContentPossible* _contentPossible = nullptr;
    UserData* _userData = nullptr;
};
ORVALE_COMPONENT(MailBoxButton)

/// The count of letters to open (`MailBoxController::CheckMailCount`).
class MailBoxRedBadget final : public CountBadge {
public:
    void Construct(UserData& userData) { _userData = &userData; }

private:
    void Bind(Refs& refs) override { refs.Optional("label", _textCount); }
    void Start() override {
        // Hidden at first, so that an empty badge does not flash before a count has come in.
        SetActive(false);
        MailBoxController::CheckMailCount();
        MailBoxController::MailCount->Subscribe(this, [this](int value) { OnCount(value); });
    }

    UserData* _userData = nullptr;
};
ORVALE_COMPONENT(MailBoxRedBadget)

/// The mark on the mailbox's tab; counts may come from any thread.
class MailBoxTabRedBadget final : public Component {
    void Start() override {
        SetActive(false);
        // Without a count to listen to, the mark stays hidden; Start does not try again later.
        if (!MailBoxController::MailCount) return;
        MailBoxController::MailCount->Subscribe(this, [this](int value) {
            // The node is touched on the main thread alone, so the change is queued. The component
            // may be gone by the time the job runs, which is why the job holds a Ref and tests it
            // instead of using this.
            MainThreadDispatcher::Dispatch([self = Ref<MailBoxTabRedBadget>(this), value] {
                if (self) self->SetActive(value > 0);
            });
        });
    }
};
ORVALE_COMPONENT(MailBoxTabRedBadget)

/// One letter of the list.
class MailBoxItemView final : public Component {
public:
    void SetView(MailBoxPopup& popup, const MailBoxData& mail);
    void OnTryGetButtonClicked();

private:
    void Bind(Refs& refs) override {
        refs("mailIcon", Img_Mail);
        refs("shopIcon", Img_ShopMail);
        refs("letterIcon", Img_DefaultMail);
        refs("title", Text_MailTitle);
        refs.Optional("duration", Text_Duration);
        refs.Optional("count", Text_ItemCount);
        refs("open", Btn_TryGet);
        refs.Optional("dot", redPip);
    }
    void Awake() override {
        Btn_TryGet->OnClick().Subscribe(this, [this] { OnTryGetButtonClicked(); });
    }
    void SetItemInfos();
    void SetDurations();
    void ShowRemaining(float seconds);

    Ref<Sprite> Img_Mail, Img_ShopMail, Img_DefaultMail;
    Ref<Label> Text_MailTitle, Text_Duration, Text_ItemCount;
    Ref<Button> Btn_TryGet;
    Ref<Node> redPip;
    MailBoxPopup* uiViewMailBox = nullptr;
    MailBoxData data;
    // Holds the countdown of the letter that the row shows now. Rows are reused for other letters,
    // and clearing this ends the former letter's countdown.
    Lifetime durationTimer{this};
};
ORVALE_COMPONENT(MailBoxItemView)

class MailBoxPopup final : public BasePopup {
public:
    // How long a loaded list is kept when the box is opened again.
    static constexpr float reloadCooltime_Sec = 10;
    // The limit named in the description text; ReloadData does not cut the list to it.
    static constexpr int maxMailCount = 50;

    void Construct(UserData& userData, MailBoxController&) {
        _userData = &userData;
        if (!userData.MailDataLocal->FirstMail) MailBoxController::AddUpdateData();
    }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        SetViewAsync();
    }
    // Loads the list when the box opens, unless it was loaded a moment ago. Claims and letters
    // that run out call ReloadData directly and so pass by this wait.
    void SetViewAsync() {
        const DateTime now = AppUtils::GetGameTime();
        // A default DateTime means that no wait is running, either before the first load or after
        // ResetCoolTime. With a load at 12:00:00, opening at 12:00:09 keeps the list and opening
        // at 12:00:10 loads it again.
        if (ReloadCooltime != DateTime() && now < ReloadCooltime.AddSeconds(reloadCooltime_Sec)) return;
        ReloadCooltime = now;
        ReloadData();
    }
    void ReloadData();
    void ResetCoolTime() { ReloadCooltime = DateTime(); }
    void OnReceiveAllButtonClicked();
    UserData& User() { return *_userData; }

private:
    void Bind(Refs& refs) override {
        refs("cellPrefab", cellViewPrefab);
        refs("cellPrefabMain", cellViewPrefabMain);
        refs("mails", _scroller);
        refs("receiveAll", Btn_Receive);
        refs("description", Text_MailDescription);
        refs.Optional("empty", Obj_NonMail);
    }
    void Awake() override {
        // The callbacks read _datas by index whenever the list asks, so a change to _datas has to
        // be followed by a Reload of the scroller, or rows and letters no longer match.
        _scroller->SetSource({
            .count = [this] { return GetNumberOfCells(); },
            .prefab =
                [this](int index) {
                    return _datas[index].MailType == MailType::DetailedItem ? cellViewPrefabMain : cellViewPrefab;
                },
            .size = [this](int index) { return GetCellViewSize(index); },
            .bind = [this](Node& cell, int index) { GetCellView(cell, index); },
        });
        if (Btn_Receive) Btn_Receive->OnClick().Subscribe(this, [this] { OnReceiveAllButtonClicked(); });
    }
    int GetNumberOfCells() const { return static_cast<int>(_datas.size()); }
    // Rows of both prefabs take the same height.
    float GetCellViewSize(int) const { return 131; }
    void GetCellView(Node& cell, int index) {
        const bool detail = _datas[index].MailType == MailType::DetailedItem;
        cell.SetName((detail ? "DetailedMailItemViewBox_" : "MailBoxItemView_") + std::to_string(index));
        // Both prefabs must carry a MailBoxItemView, since the row is filled through it whichever
        // prefab was picked.
        cell.GetComponent<MailBoxItemView>()->SetView(*this, _datas[index]);
    }
    void SetText() {
        Text_MailDescription->SetText(
            AppUtils::LocFormat("MailBox_Listed", static_cast<int>(_datas.size()), maxMailCount) + " " +
            AppUtils::LocFormat("MailBox_PeriodDescription"));
    }

    UserData* _userData = nullptr;
    Prefab cellViewPrefab, cellViewPrefabMain;
    Ref<RecycleList> _scroller;
    Ref<Button> Btn_Receive;
    Ref<Label> Text_MailDescription;
    Ref<Node> Obj_NonMail;
    // Sorted copies of the letters that have not run out. A claim does not reach these copies, so
    // the claiming paths end in ReloadData.
    std::vector<MailBoxData> _datas;
    DateTime ReloadCooltime;
};
ORVALE_COMPONENT(MailBoxPopup)

void MailBoxPopup::ReloadData() {
    _datas.clear();
    // With no letters loaded the list is emptied and the rest of the popup is left as it was.
    if (!MailBoxController::MailDatas) {
        Log::Error("邮件数据加载错误");
        _scroller->Reload();
        return;
    }
    const int64_t now = AppUtils::GetGameTime().Ticks();
    for (const MailBoxData& mail : *MailBoxController::MailDatas) {
        // Zero means that the letter never runs out. A letter whose time is exactly now is already
        // dropped.
        if (mail.ExpiredDateTicks == 0 || mail.ExpiredDateTicks > now) _datas.push_back(mail);
    }
    // The sort is stable: letters of equal order stay in the sequence that MailDatas has them in.
    std::ranges::stable_sort(_datas, {}, &MailBoxData::GetOrder);
    // The box is as tall as its letters need, up to the room it has.
    GetNode()->Set("letters", static_cast<int>(_datas.size()));
    SetText();
    _scroller->Reload();
    // An empty list has no first row to jump to.
    if (!_datas.empty()) _scroller->JumpTo(0);
    if (Obj_NonMail) Obj_NonMail->SetActive(_datas.empty());
    // Nothing to take, nothing to press.
    if (Btn_Receive) {
        // False for an empty box as well, since any_of finds nothing in an empty range.
        Btn_Receive->SetInteractable(
            std::ranges::any_of(_datas, [](const MailBoxData& mail) { return !mail.IsReceived; }));
    }
    MailBoxController::CheckMailCount();
}

void MailBoxPopup::OnReceiveAllButtonClicked() {
    GameSoundController::PlayClick();
    // The ids are gathered before anything is claimed, because the loop below can erase letters
    // from the shared list while it runs.
    std::vector<int> ids;
    for (const MailBoxData& mail : _datas)
        if (!mail.IsReceived) ids.push_back(mail.UniqueID);
    if (ids.empty() || !MailBoxController::MailDatas) return;
    const Vec2 from = Btn_Receive->GetNode()->Position();
    for (int id : ids) {
        auto& list = *MailBoxController::MailDatas;
        // Each letter is looked up afresh by its id: an erase in an earlier round moves the
        // elements, so a kept iterator or reference would no longer be valid.
        const auto mail = std::ranges::find(list, id, &MailBoxData::UniqueID);
        if (mail == list.end()) continue;
        // A copy, because the welcome letter is erased from the list below while its rewards are
        // still needed for the effects.
        MailBoxData claimed = *mail;
        // A letter that cannot be claimed is passed over, and the rest are still tried.
        if (!MailBoxController::Claim(claimed, *_userData->MailDataLocal, from)) continue;
        // This kind of letter leaves the shared list once it is claimed; other letters are not
        // erased here. The badge is then counted again.
        if (claimed.DummyType == DummyType::Firstmail) {
            std::erase_if(list, [](const MailBoxData& m) { return m.DummyType == DummyType::Firstmail; });
            MailBoxController::CheckMailCount();
        }
        for (size_t i = 0; i < claimed.ItemKeyList.size(); ++i) GetEffectController::Get(claimed.GetIcon(i), from);
    }
    // Once after the loop, so that the list is built a single time for the whole batch.
    ReloadData();
}

void MailBoxItemView::SetView(MailBoxPopup& popup, const MailBoxData& mail) {
    uiViewMailBox = &popup;
    // The row works on its own copy, so a later change to the popup's list shows here only when
    // the row is bound again.
    data = mail;
    if (redPip) redPip->SetActive(!data.IsReceived);
    AppUtils::LocSetFont(Text_MailTitle, data.Title);
    // A detailed letter can be opened again to be read after its gifts were taken; a plain one has
    // nothing more to offer once it is received.
    Btn_TryGet->SetInteractable(data.MailType == MailType::DetailedItem || !data.IsReceived);
    GetNode()->Set("received", data.IsReceived);
    SetItemInfos();
    SetDurations();
}

void MailBoxItemView::SetItemInfos() {
    if (Text_ItemCount) {
        // The count of the one reward whose picture the row shows: a letter of several rewards shows none, since one
        // count beside one picture would hide the others until it is opened.
        const bool many =
            data.ItemCountList.size() == 1 && data.ItemKeyList.size() == 1 && data.ItemCountList.front() > 1;
        // A single reward of 1 leaves the label hidden; a single reward of 300 that is not energy
        // shows x300.
        Text_ItemCount->SetActive(many);
        if (many) Text_ItemCount->SetText(CountText(data.ItemKeyList.front(), data.ItemCountList.front()));
    }
    // A detailed letter has a prefab of its own, whose icons are left as they are.
    if (data.MailType == MailType::DetailedItem) return;
    // Both paths below set all three icons, because a reused row still carries the state of the
    // letter it showed before.
    if (!data.CheckHasItem()) {
        Img_DefaultMail->SetActive(true);
        Img_Mail->SetActive(false);
        Img_ShopMail->SetActive(false);
        return;
    }
    Img_DefaultMail->SetActive(false);
    // The first reward decides which of the two icons is used for the whole letter.
    const bool shop = data.CheckShopIcon(0);
    Img_ShopMail->SetActive(shop);
    Img_Mail->SetActive(!shop);
    (shop ? Img_ShopMail : Img_Mail)->SetSprite(data.GetMainIcon());
}

// Runs on each step of the countdown. Under a minute it shows seconds; above that the rest is cut
// off, so 150 seconds read as 2 minutes.
void MailBoxItemView::ShowRemaining(float seconds) {
    const std::string text =
        seconds / 60 < 1 ? AppUtils::GetDuration_Sec(seconds) : AppUtils::GetTwoDuration_Min(std::floor(seconds / 60));
    AppUtils::LocSetFont(Text_Duration, text);
}

void MailBoxItemView::SetDurations() {
    if (!Text_Duration) return;
    // Cleared before the early returns, or a row reused for a letter without an end would go on
    // counting for the former one.
    durationTimer.Clear();
    if (data.ExpiredDateTicks == 0) {
        Text_Duration->SetActive(false);
        return;
    }
    Text_Duration->SetActive(true);
    const int64_t remaining = data.ExpiredDateTicks - AppUtils::GetGameTime().Ticks();
    const int64_t minutes = remaining / TimeSpan::TicksPerMinute;
    // Rounded up so that the countdown ends after the letter has run out, not before. With 30.4
    // seconds left it counts 31; counting 30 would reload the list while the letter was still
    // valid, and nothing would remove it later.
    const int seconds = static_cast<int>(remaining / TimeSpan::TicksPerSecond) + 1;
    AppUtils::LocSetFont(Text_Duration, minutes >= 1 ? AppUtils::GetTwoDuration_Min(static_cast<float>(minutes))
                                                     : AppUtils::GetDuration_Sec(static_cast<float>(seconds)));
    // Reached when the letter ran out a second or more ago: the division cuts toward zero, so -1.5
    // seconds become -1 and then 0. There is nothing left to count.
    if (seconds < 1) return;
    AppUtils::createCountDownObservable(seconds).Subscribe(
        durationTimer, [this](float left) { ShowRemaining(left); },
        [this] {
            // At the end the whole list is built again, which drops this letter. It is skipped
            // when the town scene is gone.
            if (SceneGame::Exist() && uiViewMailBox) uiViewMailBox->ReloadData();
        });
}

/// One reward of the opened letter.
class DetailedMailItemView final : public Component {
public:
    // The caller passes the picture's name from GetIcon, not the reward's key; the name is kept
    // for the effect that GetEffect starts later.
    void SetView(const std::string& item, int64_t count) {
        Img_Item->SetActive(true);
        Text_Count->SetActive(true);
        Img_Item->SetSprite(item);
        _sprite = item;
        Text_Count->SetText(CountText(item, count));
    }
    // Starts the effect where the picture stands and then hides picture and count, so that the
    // gift seems to leave the letter.
    void GetEffect() {
        GetEffectController::Get(_sprite, Img_Item->GetNode()->Position());
        Img_Item->SetActive(false);
        Text_Count->SetActive(false);
    }

private:
    void Bind(Refs& refs) override {
        refs("image", Img_Item);
        refs("label", Text_Count);
    }
    Ref<Sprite> Img_Item;
    Ref<Label> Text_Count;
    std::string _sprite;
};
ORVALE_COMPONENT(DetailedMailItemView)

/// An opened letter: its text, its gifts and the button that takes them.
class DetailedMailPopup final : public BasePopup {
public:
    void Construct(UserData& userData) { _userData = &userData; }

    void SetView(const MailBoxData& mail) {
        SetBackOption(true);
        _data = mail;
        _fromMailBox = true;
        AppUtils::LocSetFont(_title, _data.Title);
        AppUtils::LocSetFont(_description, _data.Message);
        _takeLabel->SetText(AppUtils::LocFormat("Popup_btn_thankyou"));
        FillRewards();
        _take->SetInteractable(!_data.IsReceived);
        Show();
    }
    // Shows gifts that did not come through the mailbox. Back is switched off, and the button
    // hands out the rewards itself instead of claiming a letter.
    void SetView(const std::string& titleKey, const std::string& descKey, const std::string& buttonKey,
                 const std::vector<std::pair<std::string, int64_t>>& rewards) {
        SetBackOption(false);
        _fromMailBox = false;
        // Starts from an empty letter, so that nothing of the one shown before, such as its
        // received mark, stays behind.
        _data = MailBoxData();
        _data.SetRewardInfos(rewards);
        _title->SetText(AppUtils::LocFormat(titleKey));
        _description->SetText(AppUtils::LocFormat(descKey));
        _takeLabel->SetText(AppUtils::LocFormat(buttonKey));
        FillRewards();
        Show();
    }
    void SetBackOption(bool on) { _backOption = on; }
    // Back is refused while a letter without a mailbox entry is on screen, since closing it that
    // way would skip its gifts. A popup that is not shown may be hidden in either case.
    bool CanHide() override { return _backOption || !IsShown(); }

private:
    void Bind(Refs& refs) override {
        ORVALE_REFS(refs, _take, _title, _description, _takeLabel, _items, _itemRow, _rewardPrefab, _itemScroll);
        ORVALE_OPTIONAL_REFS(refs, _letterBack, _itemsBack);
    }
    void Awake() override {
        _take->OnClick().Subscribe(this, [this] { OnGetButtonClicked(); });
    }
    void FillRewards() {
        // The popup is used again for other letters, so the cells of the former one have to go
        // first.
        for (const Ref<DetailedMailItemView>& cell : _itemViews)
            if (cell) cell->GetNode()->Destroy();
        _itemViews.clear();
        for (size_t i = 0; i < _data.ItemKeyList.size(); ++i) {
            auto cell = Instantiate<DetailedMailItemView>(_rewardPrefab, _itemRow);
            cell->GetNode()->SetActive(true);
            // ItemCountList must hold a count for each key, because both lists are read with the
            // same index.
            cell->SetView(_data.GetIcon(i), _data.ItemCountList[i]);
            _itemViews.push_back(cell);
        }
        _itemScroll->SetNormalizedPosition(0);
        const bool gifts = _data.CheckHasItem();
        if (_letterBack) _letterBack->SetActive(!gifts);
        if (_itemsBack) _itemsBack->SetActive(gifts);
        _items->SetActive(gifts);
    }
    void OnGetButtonClicked() {
        GameSoundController::PlayClick();
        // A letter that was already received gives nothing more; the button then just closes it.
        if (!_data.IsReceived) {
            if (_fromMailBox) {
                MailBoxController::Claim(_data, *_userData->MailDataLocal, _take->GetNode()->Position());
                if (_data.DummyType == DummyType::Firstmail && MailBoxController::MailDatas) {
                    auto& list = *MailBoxController::MailDatas;
                    const auto first = std::ranges::find(list, DummyType::Firstmail, &MailBoxData::DummyType);
                    if (first != list.end()) list.erase(first);
                    MailBoxController::CheckMailCount();
                }
                // The box under this popup holds copies made before the claim, so it is rebuilt
                // when its view exists.
                if (const auto box = UIViewController::GetView<MailBoxPopup>(ViewDB::MailBox, false)) box->ReloadData();
            } else {
                // Marked before the rewards are given, so that another press before the popup has
                // gone finds the letter received.
                _data.IsReceived = true;
                _data.GetReward(_take->GetNode()->Position());
            }
            // Done before Hide, while the cells still stand where the effects have to start.
            for (const Ref<DetailedMailItemView>& cell : _itemViews)
                if (cell && cell->GetNode()->ActiveInHierarchy()) cell->GetEffect();
        }
        Hide();
    }

    UserData* _userData = nullptr;
    Ref<Button> _take;
    Ref<Label> _title, _description, _takeLabel;
    Ref<Node> _letterBack, _itemsBack, _items, _itemRow;
    Prefab _rewardPrefab;
    Ref<ScrollView> _itemScroll;
    MailBoxData _data;
    // Decides who hands out the gifts: MailBoxController::Claim when true, the popup's own copy of
    // the letter when false.
    bool _fromMailBox = true;
    bool _backOption = true;
    std::vector<Ref<DetailedMailItemView>> _itemViews;
};
ORVALE_COMPONENT(DetailedMailPopup)

void MailBoxItemView::OnTryGetButtonClicked() {
    GameSoundController::PlayClick();
    // A detailed letter is not claimed from the list. The popup that opens takes over the claim
    // and rebuilds the box itself, so this path returns without a reload.
    if (data.MailType == MailType::DetailedItem) {
        if (const auto detail = UIViewController::GetView<DetailedMailPopup>(ViewDB::DetailedMail))
            detail->SetView(data);
        return;
    }
    if (data.IsReceived) {
        DialogPopup::Instance->DialogForget("MailBox_AlreadyReceived_desc", "UINameKey_MailBox", "Dialog_OK");
    } else {
        MailBoxController::Claim(data, *uiViewMailBox->User().MailDataLocal, Btn_TryGet->GetNode()->Position());
        if (redPip) redPip->SetActive(false);
        // One effect is played, for the first reward, which is the one that the row stands for.
        if (data.CheckHasItem()) GetEffectController::Get(data.GetIcon(0), Img_Mail->GetNode()->Position());
    }
    // Comes last because the reload binds the rows again, which may put another letter into this
    // row's data.
    uiViewMailBox->ReloadData();
}

}  // namespace orvale
