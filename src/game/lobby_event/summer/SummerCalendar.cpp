// Summer's calendar (and Spring's, which shares it): a tile for each group of the season's shop that expands into
// the group's goods, a flash shop of daily items, and the season's balance.
#include "game/lobby_event/summer/SummerCalendar.h"
#include "game/lobby_event/summer/SummerCalendarBanner.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/calendar/LobbyEventCalendarPopup.h"
#include "game/lobby_event/shop/LobbyEventChangeObjectPopup.h"
#include "game/lobby_event/shop/LobbyEventShopPurchase.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/lobby_event/views/LobbyEventShopPopup.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {

namespace {

// Each bound is tested on its own and both ends count as on sale. A row with a start date but an
// EndDate of 0 goes on sale at its start and isn't ended by this test.
bool OnSale(const LobbyEventShopDesign& row, DateTime now) {
    // A row without dates of its own is on sale for the whole shop.
    return (row.StartDate == 0 || row.GetStartDate() <= now) && (row.EndDate == 0 || row.GetEndDate() >= now);
}

// A null node is skipped, so optional refs can be passed straight in. SetActive is called only on
// a change, because the tween callbacks come through here at each step.
void SetShown(const Ref<Node>& node, bool on) {
    if (node && node->ActiveSelf() != on) node->SetActive(on);
}

}  // namespace

// Returns pointers to the rows of GetShopList, not copies, in the order of that list. They hold
// only as long as the rows stay where they are.
std::vector<const LobbyEventShopDesign*> SummerShopRows(const LobbyEventController& events, const std::string& eventKey,
                                                        const std::string& groupKey, DateTime now) {
    std::vector<const LobbyEventShopDesign*> rows;
    for (const LobbyEventShopDesign& row : events.GetShopList()) {
        // The group must match exactly, so an empty groupKey picks only the rows that belong to no
        // group. SummerFlashShopRows relies on this.
        if (row.LobbyEvent != eventKey || row.GroupKey != groupKey || !OnSale(row, now)) continue;
        rows.push_back(&row);
    }
    return rows;
}

// Takes the rows by value because it filters and sorts them; the caller's list, which the shop
// view reuses between reloads, keeps its order.
std::vector<std::vector<std::optional<DataLobbyEventShop>>> SummerShopLines(
    std::vector<const LobbyEventShopDesign*> rows, int perLine) {
    // A negative Index keeps a row out of the grid, though SummerShopRows still returns it.
    std::erase_if(rows, [](const LobbyEventShopDesign* row) { return row->Index < 0; });
    // The sort is stable, so rows with the same Index stay in the order of the design list.
    std::ranges::stable_sort(rows, {}, [](const LobbyEventShopDesign* row) { return row->Index; });
    return LayOutLobbyEventShopLines(rows, perLine);
}

// The flash shop is made of the rows without a group that name an item. Unlike SummerShopLines, a
// negative Index doesn't remove a row here; it sorts to the front.
std::vector<const LobbyEventShopDesign*> SummerFlashShopRows(const LobbyEventController& events,
                                                             const std::string& eventKey, DateTime now) {
    std::vector<const LobbyEventShopDesign*> rows = SummerShopRows(events, eventKey, "", now);
    std::erase_if(rows, [](const LobbyEventShopDesign* row) { return row->ItemKey.empty(); });
    std::ranges::stable_sort(rows, {}, [](const LobbyEventShopDesign* row) { return row->Index; });
    return rows;
}

class SummerCalendarPopup;

// The flash shop's slots.

/// One slot of the flash shop: the season shop's cell, with how many are left and, for a daily row that is sold
/// out, a fresh look once the day turns.
class SummerFlashShopItemView final : public Component {
public:
    void Construct(UserData& userData) { _lobbyEventLocal = userData.LobbyEventLocal.get(); }

    // Only stores the flag. The nodes change when SetData runs, so this has to be called before
    // SetView, as RefreshFlashShop does.
    void SetPremium(bool isPremium) { _isPremium = isPremium; }

    // Keeps its own copy of the key and the row, so that SetData can run again later without the
    // popup, when the day turns.
    void SetView(const std::string& eventKey, const DataLobbyEventShop& data) {
        _eventKey = eventKey;
        _data = data;
        SetData();
    }

    // Redraws the slot from the stored row and the current purchase count. It runs from SetView
    // and again from the reset countdown, and does nothing until a row has been set.
    void SetData() {
        if (!_data) return;
        ShowLobbyEventShopCell(*_cell, *_data);
        SetPremium();
        // Ends any countdown from an earlier call first. Without this, repeated calls would stack
        // subscriptions, and a slot that now holds another row would still be refreshed for the
        // old one.
        _countdown.Clear();
        const std::string& eventKey = _eventKey;
        const int n = _data->ItemCount;
        // A slot with an amount label of its own hides the cell's text_Count, so the amount isn't
        // shown twice. An amount of 1 gives an empty text.
        if (_textRewardAmount) {
            if (const Ref<Node> count = _cell->FindDeep("text_Count")) count->SetActive(false);
            AppUtils::LocSetFont(_textRewardAmount, n > 1 ? ShopDataUtils::CountText(_data->ItemKey, n) : "");
        }
        const int limit = _data->GetPurchasableCount();
        // A limit of -1 means the row can be bought without end, so the lines around the remaining
        // count are hidden and no purchase count is looked up.
        if (limit == -1) {
            for (const Ref<Label>& text : {_textRemainCount1, _textRemainCount2}) {
                AppUtils::LocFormat(text, "UIShop_ItemLeft", 0);
            }
            for (const Ref<Node>& line : _goLines) SetShown(line, false);
            return;
        }
        // The lines have to be switched back on here, since the same slot may have shown an
        // unlimited row before.
        for (const Ref<Node>& line : _goLines) SetShown(line, true);
        const int bought = _lobbyEventLocal->GetPurchaseCount(eventKey, _data->Key);
        // With a limit of 3, the third purchase makes this true. Reset type 1 uses the first label
        // and starts waiting for the next day; any other type uses the second label and has no
        // countdown.
        if (bought >= limit) {
            if (_data->GetPurchaseResetType() == 1) StartResetCountdown();
            AppUtils::LocFormat(_data->GetPurchaseResetType() == 1 ? _textRemainCount1 : _textRemainCount2,
                                "UIShop_ItemLeft", 0);
            return;
        }
        // With a limit of 5 and 2 bought, both labels get 3.
        for (const Ref<Label>& text : {_textRemainCount1, _textRemainCount2}) {
            AppUtils::LocFormat(text, "UIShop_ItemLeft", limit - bought);
        }
    }

private:
    void Bind(Refs& refs) override {
        ORVALE_REFS(refs, _cell, _textRemainCount1, _textRemainCount2);
        ORVALE_OPTIONAL_REFS(refs, _goPremiums, _goNormals, _goLines, _textRewardAmount);
    }

    // A hidden slot stops ticking. The next SetView starts the countdown again if the row is still
    // sold out.
    void OnDisable() override { _countdown.Clear(); }

    // Applies the stored flag: the two lists of nodes are opposites, so one is on whenever the
    // other is off.
    void SetPremium() {
        for (const Ref<Node>& node : _goPremiums) SetShown(node, _isPremium);
        for (const Ref<Node>& node : _goNormals) SetShown(node, !_isPremium);
    }

    /// A daily row sold out today may be bought again from midnight after its last reset.
    void StartResetCountdown() {
        const auto record = _lobbyEventLocal->GetLobbyEventData(_eventKey);
        // Without a record the current game time stands in for the last reset, which makes the
        // target the coming midnight.
        const DateTime latest = record ? record->GetLatestResetTime(_data->Key) : AppUtils::GetGameTime();
        // Date() cuts the time of day: a last reset at 15:30 on the 3rd gives 00:00 on the 4th.
        const DateTime next = latest.Date().AddDays(1);
        // The target is captured once, while the time left is worked out anew from the game clock
        // at each tick. The subscription belongs to _countdown, so clearing that ends it.
        TimeUtil::IntervalRemainTime().Subscribe(_countdown,
                                                 [this, next] { SetResetTimer(next - AppUtils::GetGameTime()); });
    }

public:
    /// Once the day has turned, the purchase count has restarted and the slot is shown afresh.
    void SetResetTimer(TimeSpan remain) {
        // The cast drops the fraction of a second, so 0.9 seconds left already counts as zero and
        // redraws the slot.
        if (static_cast<int64_t>(remain.TotalSeconds()) <= 0) SetData();
    }

private:
    Ref<Node> _cell;
    std::vector<Ref<Node>> _goPremiums, _goNormals, _goLines;
    Ref<Label> _textRemainCount1, _textRemainCount2, _textRewardAmount;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    // Empty until the first SetView.
    std::optional<DataLobbyEventShop> _data;
    std::string _eventKey;
    bool _isPremium = false;
    // Separate from the component's own lifetime, so the countdown can be ended and restarted
    // without touching anything else.
    Lifetime _countdown{this};
};

ORVALE_COMPONENT(SummerFlashShopItemView)

// The group's shop.

/// One line of the group's grid: three cells, empty ones blank.
class SummerCalenderShopRowView final : public Component {
public:
    void SetView(const std::vector<std::optional<DataLobbyEventShop>>& datas) {
        for (size_t i = 0; i < _cells.size(); ++i) {
            // The size test must come first, as a line may hold fewer entries than there are
            // cells. An entry inside the line can be empty too.
            const bool filled = i < datas.size() && datas[i];
            // Grid rows are recycled, so each cell is switched on or off explicitly; otherwise a
            // short line would still show goods of the line drawn here before.
            _cells[i]->SetActive(filled);
            if (filled) ShowLobbyEventShopCell(*_cells[i], *datas[i]);
        }
    }

private:
    void Bind(Refs& refs) override { refs("_cells", _cells); }

    std::vector<Ref<Node>> _cells;
};

ORVALE_COMPONENT(SummerCalenderShopRowView)

/// The goods of the expanded group, in a recycling grid of three a line, bought with the season's points.
class SummerCalenderShopView final : public Component {
public:
    // The view that purchases are sent to by TrySummerCalendarPurchase. It isn't owned here:
    // Construct and Initialize set it, and OnDestroy clears it.
    static inline SummerCalenderShopView* Instance = nullptr;

    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        Instance = this;
        _userData = &userData;
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        _lobbyEventManager = &lobbyEventManager;
        _lobbyEventStr = EnumName(_lobbyEvent);
        // Each new day picks the rows again, but only into _customList. The lines and the grid on
        // screen stay as they are until ResetList and ReloadData run.
        TimeUtil::IntervalDay().Subscribe(this, [this] { SetDatas(); });
    }

    // Must run before a group is shown: it supplies the popup, and the event name under which
    // rows, purchase records and points are looked up.
    void Initialize(SummerCalendarPopup& parent, LobbyEvent lobbyEvent) {
        // Takes the slot again at each full show, so that with several such views alive the one
        // shown last receives the purchases.
        Instance = this;
        _parent = &parent;
        _lobbyEvent = lobbyEvent;
        _lobbyEventStr = EnumName(lobbyEvent);
    }

    // The group key has to be stored before ResetList, which compares it with the group loaded
    // last. The empty key makes ReloadData look for the first row still for sale.
    void SetView(const std::string& groupKey) {
        _beforeShopKey.clear();
        _groupKey = groupKey;
        ResetList();
        ReloadData({});
    }

    // Notes the time and the group together with the rows chosen for them; CheckNeedReload
    // compares against both.
    void SetDatas() {
        _lastestLoadTime = AppUtils::GetGameTime();
        _lastestGroupKey = _groupKey;
        _customList = SummerShopRows(*_lobbyEventManager, _lobbyEventStr, _groupKey, _lastestLoadTime);
    }

    // The rows are picked again on the first load, on another group or on a later calendar day.
    // Rows loaded at 23:50 are stale at 00:10, while a second look at the same group on the same
    // day reuses them.
    bool CheckNeedReload() const {
        if (_lastestLoadTime.Date() < AppUtils::GetGameTime().Date() || _lastestGroupKey.empty()) return true;
        return _lastestGroupKey != _groupKey;
    }

    void ResetList() {
        if (CheckNeedReload()) SetDatas();
        // The lines are laid out again even when the rows were reused, so every call starts from
        // fresh entries.
        _datas = SummerShopLines(_customList, rowCount);
    }

    /// Reloads the grid and puts the line of `key` (or of the first row still for sale) at the top.
    void ReloadData(const std::string& key) {
        // The grid's unit is a line, not a single product: each recycled cell is a
        // SummerCalenderShopRowView that gets one entry of _datas.
        SetLobbyEventShopGrid(*_scroller, _datas, cellViewRow, [](Node& cell, const LobbyEventShopLine& line) {
            if (const auto row = cell.GetComponent<SummerCalenderShopRowView>()) row->SetView(line);
        });
        // The list starts at the top and stays there if no target is found below, for example when
        // everything in the group is sold out.
        _scroller->Reload(0);
        std::string target = key;
        if (target.empty()) {
            for (const auto& line : _datas) {
                for (const auto& cell : line) {
                    // The loops don't break; the target.empty() test keeps the first match while
                    // they run to the end. Blank entries and entries without a key are passed
                    // over.
                    if (target.empty() && cell && !cell->Key.empty() && !IsSoldOut(*cell)) target = cell->Key;
                }
            }
        }
        if (!target.empty()) _scroller->JumpTo(GetDataIndex(target));
    }

    // Gives the number of the line holding the row, not of the row itself, because that is what
    // JumpTo needs in a grid whose entries are lines.
    int GetDataIndex(const std::string& shopKey) const { return LobbyEventShopLineOf(_datas, shopKey); }

    /// The length of every line of the grid together, with the list's own spacing and padding.
    float ListLength() const { return _scroller->Content()->Size().y; }

    void TryPurchase(const std::string& key, const std::string& spriteName, Vec2 from);
    /// Spends the points of a bought row.
    void UseCurrencies(const std::string& shopKey, int cost) {
        _lobbyEventManager->UseEventPoint(_lobbyEventStr, cost, shopKey, EventPointSpentCategory::Buy_Item);
    }

    const std::vector<std::vector<std::optional<DataLobbyEventShop>>>& Lines() const { return _datas; }

private:
    void Bind(Refs& refs) override { ORVALE_REFS(refs, cellViewRow, _scroller, _lobbyEvent); }

    void OnDestroy() override {
        // Another view may have taken the slot since, and destroying this one must not cut that
        // one off.
        if (Instance == this) Instance = nullptr;
    }

    // A row counts as for sale when there is no record of it, when it was never bought or when its
    // limit is -1. With a limit of 2, one purchase gives false and two give true.
    bool IsSoldOut(const DataLobbyEventShop& data) const {
        const auto record = _lobbyEventLocal->GetLobbyEventData(_lobbyEventStr);
        if (!record || !record->IsPurchased(data.Key) || data.GetPurchasableCount() == -1) return false;
        return record->GetPurchaseCount(data.Key) >= data.GetPurchasableCount();
    }

    Prefab cellViewRow;
    Ref<RecycleList> _scroller;
    UserData* _userData = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    std::vector<std::vector<std::optional<DataLobbyEventShop>>> _datas;
    // Borrowed pointers to the controller's rows, in contrast to _datas, which holds entries of
    // its own.
    std::vector<const LobbyEventShopDesign*> _customList;
    SummerCalendarPopup* _parent = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Summer_0;
    std::string _lobbyEventStr, _groupKey, _beforeShopKey, _lastestGroupKey;
    // The number of goods in one line, not the number of lines. It has to agree with the cells in
    // the row template, since SummerCalenderShopRowView doesn't draw entries beyond its cells.
    int rowCount = 3;
    DateTime _lastestLoadTime;
};

ORVALE_COMPONENT(SummerCalenderShopView)

// The tiles.

/// The flash shop's tile: a tap slides the flash shop in.
class SummerCalendarShopItemView final : public Component {
public:
    void Construct() {
        if (_btnTouch) ReactiveAssistant::OnClickSoundAsObservable(_btnTouch).Subscribe(this, [this] { OnTouched(); });
    }
    // Until the popup is set here, OnTouched ignores taps.
    void SetView(SummerCalendarPopup& popup) { _uiViewSummerCalendar = &popup; }
    void OnTouched();

    // Undoes whatever a tween left behind, whether the tile was last shrinking or expanding.
    void SetDefault() {
        _tweenGroup->SetAlpha(1);
        _tweenGroup->SetScale(1);
        GetNode()->SetHeight(CollapsedHeight);
    }
    // Used while a group's shop opens: at v = 0.5 the tile is half faded and 85 high. The scale is
    // set back to 1 because SetExpandTweenValue may have left it larger.
    void SetShrinkTweenValue(float v) {
        _tweenGroup->SetAlpha(1 - v);
        _tweenGroup->SetScale(1);
        GetNode()->SetHeight(CollapsedHeight - CollapsedHeight * v);
    }
    // Used while the flash shop itself opens: the tile fades while growing by a tenth, so at v =
    // 0.5 it has alpha 0.5 and scale 1.05.
    void SetExpandTweenValue(float v) {
        _tweenGroup->SetAlpha(1 - v);
        _tweenGroup->SetScale(1 + 0.1f * v);
        // The panel's head takes the tile's place as it slides in.
        GetNode()->SetHeight(CollapsedHeight - CollapsedHeight * v);
    }

    static constexpr float CollapsedHeight = 170;

private:
    void Bind(Refs& refs) override {
        refs("_tweenGroup", _tweenGroup);
        refs.Optional("_btnTouch", _btnTouch);
    }

    Ref<Node> _tweenGroup;
    Ref<Button> _btnTouch;
    SummerCalendarPopup* _uiViewSummerCalendar = nullptr;
};

ORVALE_COMPONENT(SummerCalendarShopItemView)

/// One group's tile: its picture, name and state, and its progress towards the group's reward levels. An open
/// group's tile expands into the group's shop.
class SummerCalendarItemView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        _questLocal = userData.Quest.get();
        _lobbyEventManager = &lobbyEventManager;
        if (_btnTouch) ReactiveAssistant::OnClickSoundAsObservable(_btnTouch).Subscribe(this, [this] { OnTouched(); });
    }

    void SetView(LobbyEvent lobbyEvent, SummerCalendarPopup& popup, const LobbyEventCalendarItemData& data) {
        _lobbyEvent = lobbyEvent;
        _uiViewSummerCalendar = &popup;
        // The data must be stored before SetShopGroupView, which reads the group key from it.
        _dataLobbyEventCalendarItem = data;
        SetShopGroupView();
    }

    // Draws the tile from the group's current state. StartUnlockFXAsync calls it again halfway
    // through its animation, so it must be fit to run repeatedly.
    void SetShopGroupView() {
        const std::string eventKey = EnumName(_lobbyEvent);
        const std::string& key = GetGroupKey();
        const auto groups = _lobbyEventLocal->GetShopGroups(eventKey);
        // A group with no local entry leaves the tile as it was.
        if (!groups || !groups->Contains(key)) return;
        // The picture's name is built from event and group: event Summer_0 with group 3 gives
        // summer_calendar_Summer_0_3.
        const std::string picture = "summer_calendar_" + eventKey + "_" + key;
        for (const Ref<Sprite>& image : {_image, _image_locked}) {
            if (image) image->SetSprite(picture);
        }
        _banner->SetSprite(picture);
        AppUtils::LocFormat(_textTitle, "AreaName_Summer" + key);
        AppUtils::LocFormat(_textAreaName, "AreaDesc_Summer" + key);
        const auto state = _lobbyEventManager->GetProgressType(eventKey, key);
        // An unexpected state is only logged. SetProgressObjects then gives the tile its locked
        // look, as it does for everything but Progress.
        if (state == LobbyEventController::ProgressType::None) {
            AppUtils::Error("Event:" + eventKey + ", group:" + key + " progress is strange");
        }
        SetProgressObjects(state);
        SetUnlockInfo();
        if (_sliderLobbyEventShop) SetLobbyEventShopSlider(*_sliderLobbyEventShop, _lobbyEvent, key);
    }

    void SetProgressObjects(LobbyEventController::ProgressType state) {
        // All three lists are hidden before one is shown, so a node that is in two of them still
        // ends up visible.
        for (auto* list : {&_goProgress, &_goLock, &_goComplete}) {
            for (const Ref<Node>& node : *list) SetShown(node, false);
        }
        if (state != LobbyEventController::ProgressType::Progress) {
            for (const Ref<Node>& node : _goLock) SetShown(node, true);
            return;
        }
        const auto [bought, needed] =
            _lobbyEventManager->GetShopRewardLevelCurrent(EnumName(_lobbyEvent), GetGroupKey());
        // Reaching the number needed counts as complete: 2 of 3 shows the progress nodes, 3 of 3
        // the complete ones.
        for (const Ref<Node>& node : bought < needed ? _goProgress : _goComplete) SetShown(node, true);
    }

    // Finds the name of the group listed just before this one, for the message shown when a locked
    // tile is tapped. It depends on the order of GetShopGroupList.
    void SetUnlockInfo() {
        const auto rows = _lobbyEventManager->GetShopGroupList(EnumName(_lobbyEvent));
        const auto found = std::ranges::find_if(rows, [&](const auto* row) { return row->GroupKey == GetGroupKey(); });
        beforeAreaName.clear();
        // The first group has none before it, so the name stays empty. The test against begin()
        // also keeps found - 1 inside the list.
        if (found != rows.end() && found != rows.begin()) {
            beforeAreaName = AppUtils::LocFormat("NameKey_" + (*(found - 1))->GroupKey);
        }
    }

    void OnTouched();

    Task<> StartUnlockFXAsync() {
        const std::string eventKey = EnumName(_lobbyEvent);
        // The tile is put back to its locked look first, so the change to the open look can be
        // seen at the peak of the animation.
        SetProgressObjects(LobbyEventController::ProgressType::Locked);
        // Recorded before the first wait, so it doesn't depend on the animation reaching its end.
        _lobbyEventLocal->SetShopGroupOpened(eventKey, GetGroupKey(), 2);
        // _image is optional while _banner must be bound, so there is a node to animate either
        // way.
        const Ref<Node> animated = (_image ? _image : _banner)->GetNode();
        animated->SetScale(1);
        // A scale tween still running from before would pull against the new one.
        Tweens::Kill(animated);
        co_await Tweens::Scale(animated, 1.2f, 0.25f);
        // The tile grows to 1.2 in a quarter of a second, takes its real look at full size, then
        // shrinks back in another quarter.
        SetShopGroupView();
        co_await Tweens::Scale(animated, 1.f, 0.25f);
    }

    const std::string& GetGroupKey() const { return _dataLobbyEventCalendarItem.key; }
    const LobbyEventCalendarItemData& GetCalendarData() const { return _dataLobbyEventCalendarItem; }
    Ref<Sprite> Banner() const { return _banner; }
    std::string TitleString() const { return _textTitle->Text(); }
    void SetTimerText(const std::string& text) {
        if (_textTimer) AppUtils::LocSetFont(_textTimer, text);
    }

    // The opened tile grows a little instead of folding: at v = 0.5 it is 246 high, the arrow is
    // turned by -45 and the complete mark has moved by -20.
    void SetExpandTweenValue(float v) {
        if (_rectComplete) _rectComplete->SetAnchoredPosition({0, -40 * v});
        GetNode()->SetHeight(CollapsedHeight + 60 * v);
        _btnProgress->SetRotation(-90 * v);
    }
    // At v = 0 this gives the same 216 as SetExpandTweenValue, so either one brings a tile back to
    // its resting height.
    void SetShrinkTweenValue(float v) { GetNode()->SetHeight(CollapsedHeight - CollapsedHeight * v); }

    // The tile's height in its template, which it folds to and grows from.
    static constexpr float CollapsedHeight = 216;

private:
    void Bind(Refs& refs) override {
        ORVALE_REFS(refs, _tweenGroup, _textTitle, _textAreaName, _btnProgress, _banner);
        ORVALE_OPTIONAL_REFS(refs, _image, _image_locked, _btnTouch, _goProgress, _goLock, _goComplete,
                             _sliderLobbyEventShop, _rectComplete, _textTimer);
    }

    void Toast(const std::string& text) { BubbleupNoticeView::Toast(text); }

    Ref<Node> _tweenGroup, _btnProgress, _sliderLobbyEventShop, _rectComplete;
    Ref<Sprite> _image, _image_locked, _banner;
    Ref<Label> _textTitle, _textAreaName, _textTimer;
    Ref<Button> _btnTouch;
    std::vector<Ref<Node>> _goProgress, _goLock, _goComplete;
    SummerCalendarPopup* _uiViewSummerCalendar = nullptr;
    LobbyEventCalendarItemData _dataLobbyEventCalendarItem;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    QuestLocal* _questLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Summer_0;
    std::string beforeAreaName;
};

ORVALE_COMPONENT(SummerCalendarItemView)

// The popup.

class SummerCalendarPopup final : public LobbyEventCalendarPopup {
public:
    // List shows the tiles, Detail one group's expanded shop and Shop the flash shop. None lasts
    // until SetDefaultView first runs. The state changes when an animation starts, not when it
    // ends.
    enum class State { None = 0, List = 1, Detail = 2, Shop = 3 };

    void Show(bool instantAction = false, const ViewArgs& args = {}) override { ShowAsync(instantAction, args); }

    // Jumps to the plain list without animating. Running tweens are stopped first, or their next
    // step would overwrite the values set here.
    void SetDefaultView() {
        StopAllTweens();
        _btnBackGroup->SetAlpha(0);
        SetDetailViewTweenValue(0);
        SetShopViewTweenValue(0);
        _scrollRect->SetEnabled(true);
        _shop->SetActive(false);
        for (const auto& tile : _uiItemSummerCalendars) tile->SetExpandTweenValue(0);
        _uiItemSummerCalendarShop->SetDefault();
        _state = State::List;
    }

    void SetListView() {
        // The state is tested before the timer because CheckAndSetTweenTimer also starts the lock;
        // a call that has nothing to close must not use it up.
        if (_state == State::List || !CheckAndSetTweenTimer()) return;
        StopAllTweens();
        _scrollRect->SetEnabled(true);
        // Closing plays the opening backwards, from 1 to 0, through the same function. _state must
        // still hold the old view here, so it is changed only afterwards.
        if (_state == State::Shop) {
            _tweenList.push_back(
                Tween::Value(this, 1.f, 0.f, _tweenDuration, [this](float v) { SetShopViewTweenValue(v); }));
        } else if (_state == State::Detail) {
            _tweenList.push_back(
                Tween::Value(this, 1.f, 0.f, _tweenDuration, [this](float v) { SetDetailViewTweenValue(v); }));
        }
        _state = State::List;
        _rectDecoratShop->SetActive(false);
        if (_tweenDecoratShop) _tweenDecoratShop->SetAlpha(0);
    }

    void SetDetailView(SummerCalendarItemView& target) {
        // A second tap while a group is open folds it again.
        if (_state == State::Detail) return SetListView();
        if (!CheckAndSetTweenTimer()) return;
        StopAllTweens();
        // Set before the tween starts, because SetDetailViewTweenValue uses it to tell the growing
        // tile from those that shrink.
        _expandDetailTarget = &target;
        // Places the shop directly after the tapped tile in the list, so the goods unfold beneath
        // it.
        _shop->GetNode()->SetSiblingIndex(target.GetNode()->SiblingIndex() + 1);
        _shop->SetActive(true);
        // The grid is filled before the tween, since GroupShopHeight reads the length of the list
        // at each step.
        _shop->SetView(target.GetGroupKey());
        // The outer list is held at the top while a group is open; the goods have a scroller of
        // their own. SetListView and SetDefaultView turn it on again.
        _scrollRect->SetEnabled(false);
        _scrollRect->SetScrollPosition(0);
        _tweenList.push_back(
            Tween::Value(this, 0.f, 1.f, _tweenDuration, [this](float v) { SetDetailViewTweenValue(v); }));
        _state = State::Detail;
        // The header borrows the tile's picture and title, because the tile itself is hidden once
        // the animation reaches 1.
        _imageDecoratShop->SetSprite(target.Banner()->SpriteName());
        AppUtils::LocSetFont(_txtDecoratShop, target.TitleString());
        _rectDecoratShop->SetActive(true);
        if (_tweenDecoratShop) _tweenDecoratShop->SetAlpha(1);
        OnSetCurrentSelectSliderInfo(target.GetCalendarData());
    }

    void OnSetCurrentSelectSliderInfo(const LobbyEventCalendarItemData& data) {
        if (_currentSelectSlider) SetLobbyEventShopSlider(*_currentSelectSlider, _lobbyEvent, data.key);
    }

    void SetShopView(SummerCalendarShopItemView& target) {
        if (!CheckAndSetTweenTimer()) return;
        StopAllTweens();
        RefreshFlashShop();
        _expandShopTarget = &target;
        // Measured once before anything moves. SetShopViewTweenValue closes the mask by a share of
        // this height, and without a mask the value is 0.
        _sizeCalendarList = _maskCalendar ? _maskCalendar->Size().y : 0;
        // The dummy is an empty place in the list right after the tile. It grows with the tween
        // and makes room for the card, which slides separately.
        _rectFlashShopDummy->SetSiblingIndex(target.GetNode()->SiblingIndex() + 1);
        _tweenList.push_back(
            Tween::Value(this, 0.f, 1.f, _tweenDuration, [this](float v) { SetShopViewTweenValue(v); }));
        _state = State::Shop;
    }

    std::vector<const LobbyEventShopDesign*> GetFlashShopDatas() const {
        return SummerFlashShopRows(*_lobbyEventManager, _lobbyEventStr, AppUtils::GetGameTime());
    }

    /// Fills the flash shop's slots with today's rows; the first three have the premium look.
    void RefreshFlashShop() {
        const auto rows = GetFlashShopDatas();
        // Slots without a row are switched off, and rows beyond the last slot aren't shown.
        for (size_t i = 0; i < _uiItemFlashShops.size(); ++i) {
            const bool shown = i < rows.size();
            _uiItemFlashShops[i]->SetActive(shown);
            if (!shown) continue;
            _uiItemFlashShops[i]->SetPremium(i < 3);
            _uiItemFlashShops[i]->SetView(_lobbyEventStr, DataLobbyEventShop(*rows[i]));
        }
    }

    // Draws the whole transition for one v, where 0 is the list and 1 the open group. It keeps no
    // progress of its own, so the same steps serve for opening, closing and resetting.
    void SetDetailViewTweenValue(float v) {
        _btnBackGroup->SetAlpha(v);
        SetTopBoard(v);
        if (_botBannerBoard) _botBannerBoard->SetHeight(BannerBoardHeight - BannerBoardHeight * v);
        // The goods wait for the first 30 percent while the other tiles begin to fold, then grow
        // to full height: at v = 0.65 a shop of 640 is 320 high.
        _rectSummerShopList->SetHeight(v < 0.3f ? 0 : GroupShopHeight() * (v - 0.3f) / 0.7f);
        for (const auto& tile : _uiItemSummerCalendars) {
            if (tile.Get() != _expandDetailTarget) tile->SetShrinkTweenValue(v);
            // At 1 all group tiles are hidden, the opened one included, and the header takes over.
            // A tile without a key was never given a group; skipping it keeps the way back from
            // switching it on.
            if (!tile->GetGroupKey().empty()) SetShown(tile->GetNode(), v < 1);
        }
        SetShown(_midCalendarObj, v < 1);
        SetShown(_rectDecoratShop, v >= 1);
        _uiItemSummerCalendarShop->SetShrinkTweenValue(v);
        SetShown(_uiItemSummerCalendarShop->GetNode(), v < 1);
        if (_expandDetailTarget) _expandDetailTarget->SetExpandTweenValue(v);
    }

    // The counterpart of SetDetailViewTweenValue for the flash shop, again with 0 for the list and
    // 1 for open. Here every group tile shrinks, since none of them is the one being opened.
    void SetShopViewTweenValue(float v) {
        _btnBackGroup->SetAlpha(v);
        SetTopBoard(v);
        // The tiles fold up under the flash shop: the mask closes over them from below as they shrink.
        if (_maskCalendar) _maskCalendar->SetClipInsets({.bottom = _sizeCalendarList * v});
        if (_tweenGroupFlashShopTop) _tweenGroupFlashShopTop->SetAlpha(v);
        SetShown(_goFlashShop, v > 0);
        SetShown(_rectFlashShopDummy, v > 0);
        // The flash shop's card is as tall as today's offers make it.
        const float flashShopHeight = _rectFlashShop->Size().y;
        _rectFlashShopDummy->SetHeight(flashShopHeight * v);
        // The card starts 10 beyond its own height and ends at 0. With a height of 500 it is
        // offset by 510 at v = 0 and by 255 at v = 0.5, when the dummy is 250 high.
        _rectFlashShop->SetAnchoredPosition({0, (1 - v) * (flashShopHeight + 10)});
        for (const auto& tile : _uiItemSummerCalendars) {
            tile->SetShrinkTweenValue(v);
            // Shrunk to nothing, a tile leaves the list.
            if (!tile->GetGroupKey().empty()) SetShown(tile->GetNode(), v < 1);
        }
        if (_expandShopTarget) _expandShopTarget->SetExpandTweenValue(v);
    }

    State GetState() const { return _state; }

protected:
    void Bind(Refs& refs) override {
        LobbyEventCalendarPopup::Bind(refs);
        ORVALE_REFS(refs, _shop, _uiItemSummerCalendarShop, _uiItemSummerCalendars, _uiItemFlashShops, _topValueBoard,
                    _topValueBoardText, _btnBackGroup, _rectSummerShopList, _scrollRect, _rectFlashShopDummy,
                    _rectFlashShop, _rectDecoratShop, _imageDecoratShop, _txtDecoratShop, Text_EventPoint);
        ORVALE_OPTIONAL_REFS(refs, _banner, _botBannerBoard, _maskCalendar, _textTimer, _topValueBoardPoint,
                             _goFlashShop, _tweenGroupFlashShopTop, _midCalendarObj, _tweenDecoratShop,
                             _currentSelectSlider, Btn_InfoSummer, Btn_HideFlashShop, Btn_HideDecoratShop);
    }

    void OnStartShow() override {
        LobbyEventCalendarPopup::OnStartShow();
        _userData->FirstViewTime.Set("SummerCalendar", AppUtils::GetGameTime());
    }

    void OnFinishedShow() override {
        LobbyEventCalendarPopup::OnFinishedShow();
        // Skipped when the popup was shown with the keep argument, so a group that was open stays
        // open.
        if (_setDefaultViewCheck) SetDefaultView();
        if (_banner) _banner->SetView(_lobbyEvent);
    }

    // The tween callbacks capture this popup, so they are stopped as soon as it is hidden.
    void OnDisable() override { StopAllTweens(); }

    void SetRemainTime(TimeSpan remain) override {
        LobbyEventCalendarPopup::SetRemainTime(remain);
        const std::string text = RemainText();
        for (const auto& tile : _uiItemSummerCalendars) tile->SetTimerText(text);
        if (_textTimer) AppUtils::LocSetFont(_textTimer, text);
    }

    void SetItems() override {
        std::vector<LobbyEventCalendarItemData> datas;
        for (const LobbyEventShopDesign* row : GetAvailableDatas()) datas.emplace_back(*row);
        // Tiles beyond the available groups are switched off, and groups beyond the last tile get
        // none.
        for (size_t i = 0; i < _uiItemSummerCalendars.size(); ++i) {
            const bool shown = i < datas.size();
            _uiItemSummerCalendars[i]->SetActive(shown);
            if (shown) _uiItemSummerCalendars[i]->SetView(_lobbyEvent, *this, datas[i]);
        }
        _uiItemSummerCalendarShop->SetView(*this);
        _uiItemSummerCalendarShop->SetActive(true);
    }

private:
    static constexpr float MaxShopListHeight = 640, BannerBoardHeight = 220;

    /// The group's goods take the room of their lines, two at the most before they scroll.
    float GroupShopHeight() const { return std::min(MaxShopListHeight, _shop->ListLength()); }

    // The arguments are taken by value because a coroutine can go on after its caller has
    // returned, when a reference might no longer be valid.
    Task<> ShowAsync(bool instantAction, ViewArgs args) {
        // A true first argument brings the popup back as it was left: no reset, no refill of the
        // tiles and no unlock animation.
        if (const auto keep = ArgAt<bool>(args); keep && *keep) {
            LobbyEventCalendarPopup::Show(instantAction, args);
            _setDefaultViewCheck = false;
            co_return;
        }
        _setDefaultViewCheck = true;
        // These subscriptions last as long as the popup, which can be shown many times. Without
        // the flag each full show would add another handler to every button.
        if (!isInitialized) {
            _lobbyEventLocal->GetEventPoint(_lobbyEventStr).Subscribe(this, [this](int value) {
                AppUtils::LocSetFont(Text_EventPoint, std::to_string(value));
            });
            if (Btn_InfoSummer) {
                ReactiveAssistant::OnClickSoundAsObservable(Btn_InfoSummer).Subscribe(this, [] {
                    UIViewController::ShowView(ViewDB::TutorialSummerPoint);
                });
            }
            for (const Ref<Button>& back : {Btn_HideFlashShop, Btn_HideDecoratShop}) {
                if (back) ReactiveAssistant::OnClickSoundAsObservable(back).Subscribe(this, [this] { SetListView(); });
            }
            isInitialized = true;
        }
        SetDefaultView();
        // Comes after the reset, because SetDefaultView switches on any tile that still holds a
        // group key from an earlier show; here the surplus ones go off again.
        SetItems();
        // Read once before the loop, since StartUnlockFXAsync marks groups as opened while the
        // loop is running.
        const auto keys = _lobbyEventManager->GetNeedToOpenFXShopGroups(_lobbyEvent);
        for (const auto& tile : _uiItemSummerCalendars) {
            if (!tile->GetGroupKey().empty() && std::ranges::find(keys, tile->GetGroupKey()) != keys.end()) {
                // Not awaited, so several tiles can animate at the same time and the popup's own
                // show goes on meanwhile.
                tile->StartUnlockFXAsync();
            }
        }
        if (_banner) _banner->SetView(_lobbyEvent);
        // Done on each full show, so the shop view has the popup and the event before a tile can
        // be tapped.
        _shop->Initialize(*this, _lobbyEvent);
        LobbyEventCalendarPopup::Show(instantAction, args);
        co_await _lobbyEventManager->TryShowShopGroupOpenFX(_lobbyEvent, false);
    }

    // Shared by both transitions. At v = 0.5 the board is 170 high, the caption half faded and the
    // balance moved by 10.
    void SetTopBoard(float v) {
        _topValueBoard->SetHeight(TopBoardHeight - 40 * v);
        _topValueBoardText->SetAlpha(1 - v);
        // The balance rises into the caption's place.
        if (_topValueBoardPoint) _topValueBoardPoint->SetAnchoredPosition({0, 20 * v});
    }

    // Tests and takes the lock in one step, so it should be called only when an animation is about
    // to start. A start at 10.0 refuses further ones until 10.5.
    bool CheckAndSetTweenTimer() {
        // The device's clock, not the game's: a change of the clock for the season must not unlock the guard.
        const double now = Clock::RealTime();
        if (_tweenEnableTime > now) return false;
        _tweenEnableTime = now + _tweenDuration;
        return true;
    }

    // Runs before each new tween, so that two of them never drive the same heights and alphas.
    void StopAllTweens() {
        for (const Tween& tween : _tweenList) tween.Kill();
        _tweenList.clear();
    }

    std::string RemainText() const;

    static constexpr float TopBoardHeight = 190;

    Ref<SummerCalenderShopView> _shop;
    Ref<SummerCalendarShopItemView> _uiItemSummerCalendarShop;
    std::vector<Ref<SummerCalendarItemView>> _uiItemSummerCalendars;
    std::vector<Ref<SummerFlashShopItemView>> _uiItemFlashShops;
    Ref<Node> _topValueBoard, _topValueBoardText, _btnBackGroup, _rectSummerShopList, _rectFlashShopDummy,
        _rectFlashShop, _rectDecoratShop;
    Ref<Node> _topValueBoardPoint, _goFlashShop, _tweenGroupFlashShopTop, _midCalendarObj, _tweenDecoratShop,
        _currentSelectSlider;
    Ref<ScrollView> _scrollRect;
    Ref<SummerCalendarBannerScrollerView> _banner;
    Ref<Node> _botBannerBoard, _maskCalendar;
    float _sizeCalendarList = 0;
    Ref<Sprite> _imageDecoratShop;
    Ref<Label> _txtDecoratShop, _textTimer, Text_EventPoint;
    Ref<Button> Btn_InfoSummer, Btn_HideFlashShop, Btn_HideDecoratShop;
    bool isInitialized = false;
    std::vector<Tween> _tweenList;
    float _tweenDuration = 0.5f;
    // Starts below any real time, so the first tap is accepted.
    double _tweenEnableTime = -1;
    State _state = State::None;
    // Both targets are borrowed, null until the first opening, and kept after closing, because the
    // closing tween still has to move the tile it started from.
    SummerCalendarItemView* _expandDetailTarget = nullptr;
    SummerCalendarShopItemView* _expandShopTarget = nullptr;
    bool _setDefaultViewCheck = false;

    friend class SummerCalenderShopView;
};

ORVALE_COMPONENT(SummerCalendarPopup)

void SummerCalendarShopItemView::OnTouched() {
    if (_uiViewSummerCalendar) _uiViewSummerCalendar->SetShopView(*this);
}

void SummerCalendarItemView::OnTouched() {
    const std::string eventKey = EnumName(_lobbyEvent);
    const std::string& key = GetGroupKey();
    // The state is asked for at the tap, not remembered from the last drawing, so a group that has
    // opened since then expands at once.
    switch (_lobbyEventManager->GetProgressType(eventKey, key)) {
        case LobbyEventController::ProgressType::Progress:
            if (_uiViewSummerCalendar) _uiViewSummerCalendar->SetDetailView(*this);
            break;
        case LobbyEventController::ProgressType::UpdatePreview:
            Toast(AppUtils::LocFormat("Tooltip_UpdateScheduled"));
            break;
        case LobbyEventController::ProgressType::OpenScheduled: {
            const auto group = _lobbyEventLocal->GetShopGroupData(eventKey, key);
            // Without local data for the group the message is shown with an empty date.
            Toast(AppUtils::LocFormat("Tooltip_OpenScheduledOn", group ? LobbyEventMonthDay(group->OpenTime) : ""));
            break;
        }
        case LobbyEventController::ProgressType::Locked: {
            const auto* header = _lobbyEventManager->GetShopGroupData(eventKey, key);
            // A missing header or an empty quest list counts as done. The message then names the
            // group before this one, whose goods have to be bought; otherwise it asks for the area
            // to be cleared.
            const bool questsDone = !header || std::ranges::all_of(header->NeedCompleteQuest, [this](int quest) {
                return _questLocal->Completed.Contains(quest);
            });
            Toast(questsDone ? AppUtils::LocFormat("Tooltip_BuyTargetEventShop", beforeAreaName)
                             : AppUtils::LocFormat("Tooltip_HaveToClearArea", AppUtils::LocFormat("NameKey_" + key)));
            break;
        }
        case LobbyEventController::ProgressType::None: break;
    }
}

void SummerCalenderShopView::TryPurchase(const std::string& key, const std::string& spriteName, Vec2 from) {
    const LobbyEventShopPurchase purchase{
        .EventKey = _lobbyEventStr,
        .RowKey = key,
        .LackText = AppUtils::LocFormat("Season_23_FlowerNotEnough"),
        .StepAside =
            [this, key] {
                // The key is captured by value, as the callbacks hold it apart from the caller's
                // string.
                _beforeShopKey = key;
                if (_parent) _parent->Hide(false);
            },
        .Fly =
            [spriteName, from] {
                if (!spriteName.empty()) GetEffectController::Get(spriteName, from);
            },
        .Spend = [this](const std::string& row, int cost) { UseCurrencies(row, cost); },
    };
    // Only a purchase that Make reports as done goes on to redraw the shop.
    if (!purchase.Make(*_lobbyEventManager, *_lobbyEventLocal, *_userData)) return;
    ResetList();
    // Passing the key keeps the bought row's line at the top; an empty key would jump to the first
    // row still for sale.
    ReloadData(key);
    // The flash shop's slots belong to the popup, not to this grid, so their remaining counts are
    // refreshed separately, and only while they are open.
    if (_parent && _parent->GetState() == SummerCalendarPopup::State::Shop) _parent->RefreshFlashShop();
}

// The result tells whether a shop view was there to take the request, not whether the purchase
// succeeded.
bool TrySummerCalendarPurchase(const std::string& key, const std::string& spriteName, Vec2 from) {
    if (!SummerCalenderShopView::Instance) return false;
    SummerCalenderShopView::Instance->TryPurchase(key, spriteName, from);
    return true;
}

std::string SummerCalendarPopup::RemainText() const {
    const DateTime end = GetEndTime(), now = AppUtils::GetGameTime();
    // With no end time, or one already past, now is used for both, so the text is made for zero
    // time left and not for a negative span.
    return GetLobbyEventRemainText(end.IsSet() && end > now ? end : now, now).text;
}

}  // namespace orvale
