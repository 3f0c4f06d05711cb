/*
 * Sells a season's rows for its points in a grid of lines that are recycled while scrolling. The
 * popup picks the rows on sale, sorts them, cuts them into lines and gives the lines to the list,
 * whose line views fill their cells from pools owned by the popup. A tap goes from the cell back
 * to the popup, except in Summer and Spring, where the cell calls the calendar's purchase
 * directly. After a purchase the popup sorts and lays out again. A separate slider shows progress
 * towards the reward levels, per group or for the whole season.
 */
#include "game/lobby_event/views/LobbyEventShopPopup.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/shop/LobbyEventChangeObjectPopup.h"
#include "game/lobby_event/shop/LobbyEventShopPurchase.h"
#include "game/lobby_event/summer/SummerCalendar.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopDataUtils.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {

// Drops rows with a negative index, then sorts three times, the weakest criterion first, since a
// stable sort keeps the former order among equals. Buyable rows end up first, unlocked ones first
// within those, and the index settles the rest. Take A (index 1, not buyable), B (2, buyable but
// locked) and C (3, buyable and open): the passes give A B C, then A C B, then C B A.
std::vector<const LobbyEventShopDesign*> SortLobbyEventShopRows(LobbyEventController& events,
                                                                const std::string& eventKey,
                                                                std::vector<const LobbyEventShopDesign*> rows) {
    std::erase_if(rows, [](const LobbyEventShopDesign* row) { return row->Index < 0; });
    std::ranges::stable_sort(rows, {}, [](const LobbyEventShopDesign* row) { return row->Index; });
    std::ranges::stable_sort(
        rows, {}, [&](const LobbyEventShopDesign* row) { return events.IsShopItemLocked(eventKey, row->Key); });
    std::ranges::stable_sort(
        rows, {}, [&](const LobbyEventShopDesign* row) { return !events.IsShopItemPurchasable(eventKey, row->Key); });
    return rows;
}

// Opens a new line whenever the last one is full, then pads the last with empty cells: seven rows
// at three a line make 3, 3 and 1 plus two empty cells. No rows give no lines. perLine must be at
// least 1.
std::vector<LobbyEventShopLine> LayOutLobbyEventShopLines(const std::vector<const LobbyEventShopDesign*>& rows,
                                                          int perLine) {
    std::vector<LobbyEventShopLine> lines;
    for (const LobbyEventShopDesign* row : rows) {
        if (lines.empty() || static_cast<int>(lines.back().size()) >= perLine) lines.emplace_back();
        lines.back().emplace_back(DataLobbyEventShop(*row));
    }
    if (!lines.empty()) lines.back().resize(perLine);
    return lines;
}

int LobbyEventShopLineOf(const std::vector<LobbyEventShopLine>& lines, const std::string& shopKey) {
    if (shopKey.empty()) return 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const auto& cell : lines[i]) {
            if (cell && cell->Key == shopKey) return static_cast<int>(i);
        }
    }
    return 0;
}

// The list keeps a reference to `lines`, not a copy, so the vector must live as long as the list
// uses this source. The popup passes its member _datas for that reason. A change in the lines
// shows in the cells only after the list is reloaded or refreshed.
void SetLobbyEventShopGrid(RecycleList& list, const std::vector<LobbyEventShopLine>& lines, Prefab row,
                           std::function<void(Node& cell, const LobbyEventShopLine& line)> fill) {
    list.SetSource({.count = [&lines] { return static_cast<int>(lines.size()); },
                    .prefab = [row](int) { return row; },
                    .size = {},
                    .bind =
                        [&lines, fill](Node& cell, int index) {
                            cell.SetName("LobbyEventShopItemView_" + std::to_string(index));
                            fill(cell, lines[index]);
                        }});
}

// The cells.

/// One row of a season's shop in its grid: its icon, name, count and price, and its purchased and locked marks.
class LobbyEventShopItemView : public Component {
public:
    // The season's name is taken from _lobbyEvent, which Bind fills, so binding must come first.
    // The cell may be reused for many rows, but the click is subscribed only here, once for each
    // Construct.
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        _questLocal = userData.Quest.get();
        _lobbyEventManager = &lobbyEventManager;
        _lobbyEventStr = EnumName(_lobbyEvent);
        if (btn_Purchase) {
            ReactiveAssistant::OnClickSoundAsObservable(btn_Purchase).Subscribe(this, [this] {
                OnTryPurchaseButtonClicked();
            });
        }
    }

    const std::string& LobbyEventStr() const { return _lobbyEventStr; }
    const std::optional<DataLobbyEventShop>& Data() const { return _data; }

    // `shop` is null for a cell shown outside the popup; a tap there can buy only in Summer or
    // Spring. Without data the cell becomes an empty filler that keeps its place in the line.
    void SetView(std::optional<DataLobbyEventShop> data, LobbyEventShopPopup* shop) {
        _shop = shop;
        _data = std::move(data);
        GetNode()->SetName(_data ? _data->Key : std::string("emptyCell"));
        _data ? SetData() : SetDummy();
    }

    // True only when the row is used up: with a limit of 3, two purchases give false and the third
    // gives true. A limit of -1 means unlimited, so such a row never counts as purchased.
    bool IsPurchased() const {
        const auto record = _lobbyEventLocal->GetLobbyEventData(_lobbyEventStr);
        if (!record || !_data || !record->IsPurchased(_data->Key) || _data->GetPurchasableCount() == -1) return false;
        return record->GetPurchaseCount(_data->Key) >= _data->GetPurchasableCount();
    }
    // Reads _data unchecked, so it must not be asked of an empty cell; one unfinished quest is
    // enough to lock the row.
    bool NeedToCompleteQuests() const {
        return std::ranges::any_of(_data->NeedCompleteQuest(),
                                   [this](int quest) { return !_questLocal->Completed.Contains(quest); });
    }
    // Without a record for the season nothing counts as bought, so a row with any needed item
    // stays locked; a row that needs none is free of this condition.
    bool NeedToPurchaseItems() const {
        const auto record = _lobbyEventLocal->GetLobbyEventData(_lobbyEventStr);
        return std::ranges::any_of(_data->NeedPurchaseItems(),
                                   [&](const std::string& key) { return !record || !record->IsPurchased(key); });
    }
    bool IsLocked() const { return NeedToCompleteQuests() || NeedToPurchaseItems(); }

    void SetPurchased(bool on) {
        go_Purchased->SetActive(on);
        go_Price->SetActive(true);
    }
    /// The lock wins over the purchased mark.
    void SetLock(bool on) {
        // Turning the lock off leaves the purchased mark alone, so SetPurchased has to run before
        // this.
        if (go_Locked) go_Locked->SetActive(on);
        if (!on) return;
        go_Price->SetActive(true);
        go_Purchased->SetActive(false);
    }
    /// When a daily row may be bought again; never for the others.
    DateTime GetResetTime() const {
        // Reset type 1 is the daily one. The time is midnight after the latest reset: a reset at
        // 15:20 on the 4th gives 00:00 on the 5th. Without a season record the present moment
        // stands in for the latest reset.
        if (!_data || _data->GetPurchaseResetType() != 1) return DateTime::MaxValue();
        const auto record = _lobbyEventLocal->GetLobbyEventData(_lobbyEventStr);
        const DateTime latest = record ? record->GetLatestResetTime(_data->Key) : AppUtils::GetGameTime();
        return latest.Date().AddDays(1);
    }

    /// False, with a toast that says why, for a locked row.
    bool TryPurchase() const {
        const char* reason = nullptr;
        // Quests are checked before needed purchases, so a row that lacks both explains only the
        // quests. The wording depends on the row: the front gate has its own text, and the other
        // rows differ by whether they carry an item.
        if (NeedToCompleteQuests()) {
            reason = _data->Key == "Summer_0_FrontGate_Main" ? "LobbyObjectShop_NeedToCompleteQuests_SummerGate"
                     : _data->ItemKey.empty()                ? "LobbyObjectShop_NeedToCompleteQuests"
                                                             : "LobbyObjectShop_NeedToCompleteQuestsItems";
        } else if (NeedToPurchaseItems()) {
            reason = "LobbyObjectShop_NeedToPurchaseItems";
        }
        if (reason) BubbleupNoticeView::Toast(AppUtils::LocFormat(reason));
        return !reason;
    }

private:
    void Bind(Refs& refs) override {
        ORVALE_REFS(refs, img_Object, img_Item, text_Name, text_Count, text_Cost, go_Price, go_Purchased, _lobbyEvent,
                    BG);
        ORVALE_OPTIONAL_REFS(refs, btn_Purchase, go_Locked, listHideObjects);
    }

    // Hides the parts but not the cell's own node, so that an empty cell still takes up its width
    // in the line.
    void SetDummy() {
        for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{
                 BG->GetNode(), img_Item->GetNode(), img_Object->GetNode(), text_Name->GetNode(), text_Cost->GetNode(),
                 text_Count->GetNode(), go_Price, go_Purchased}) {
            node->SetActive(false);
        }
        if (go_Locked) go_Locked->SetActive(false);
        for (const Ref<Node>& node : listHideObjects) node->SetActive(false);
    }

    void SetData() {
        BG->SetActive(true);
        // Both pictures go off first, because a reused cell may have shown the other kind for its
        // former row.
        img_Item->SetActive(false);
        img_Object->SetActive(false);
        // The chosen picture is remembered, since a purchase later takes its sprite and position
        // for the flying effect.
        _imgTarget = _data->GetItemRewardViewType() == ItemRewardViewType::LobbyObject ? img_Object : img_Item;
        _imgTarget->SetSprite(_data->GetSprite());
        _imgTarget->SetActive(true);
        AppUtils::LocFormat(text_Name, _data->GetNameKey());
        text_Name->SetActive(true);
        text_Cost->SetActive(true);
        // A free tutorial row shows the "free" text in place of its cost, whatever the balance.
        // The guiding hand appears only while the row can really be taken.
        if (_lobbyEventManager->IsFreeTutorialShopItem(_data->Key)) {
            if (_lobbyEventManager->IsShopItemPurchasable(_lobbyEventStr, _data->Key) && !IsLocked()) {
                // At its price, so that the hand can stand on the cell's own picture rather than on its neighbours.
                const Ref<Node> price = GetNode()->FindDeep("go_Price");
                GuideHandClick::Spawn(price ? price : Ref<Node>(GetNode()));
            }
            AppUtils::LocFormat(text_Cost, "Text_Free");
        } else {
            // A balance equal to the cost is enough: 50 points for a cost of 50 gives white
            // outlined text, while 49 gives brown text without an outline.
            const bool enough = _lobbyEventLocal->GetEventPoint(_lobbyEventStr).Value() >= _data->Cost;
            text_Cost->SetOutline(enough ? 4 : 0);
            text_Cost->SetColor(enough ? Color::Rgb(0xffffff) : Color::Rgb(0x9b4a00));
            AppUtils::LocSetFont(text_Cost, std::to_string(_data->Cost));
        }
        text_Count->SetActive(_data->ItemCount > 0);
        AppUtils::LocSetFont(text_Count, ShopDataUtils::CountText(_data->ItemKey, _data->ItemCount));
        // The purchased mark is set first and the lock second, because the lock may have to take
        // the mark away again.
        SetPurchased(IsPurchased());
        SetLock(IsLocked());
        GetNode()->Set("dimmed", IsLocked() || IsPurchased());
        for (const Ref<Node>& node : listHideObjects) node->SetActive(true);
    }

    // An empty cell ignores taps. Each path asks TryPurchase first, so a locked row ends in a
    // toast and nothing is spent.
    void OnTryPurchaseButtonClicked() {
        if (!_data) return;
        // Summer and Spring buy through the calendar's shop and do not need the popup, so this
        // branch comes before the test of _shop.
        if (_lobbyEvent == LobbyEvent::Summer_0 || _lobbyEvent == LobbyEvent::Spring_0) {
            if (!TryPurchase()) return;
            TrySummerCalendarPurchase(_data->Key, _imgTarget ? _imgTarget->SpriteName() : std::string(),
                                      _imgTarget ? _imgTarget->GetNode()->Position() : Vec2{});
            return;
        }
        if (!_shop || !TryPurchase()) return;
        // The hand is taken away as soon as a tap gets this far, whether or not the purchase then
        // succeeds.
        GuideHandClick::Despawn();
        if (_shop) _shop->TryPurcahse(_data->Key, _imgTarget);
    }

    Ref<Button> btn_Purchase;
    Ref<Sprite> img_Object, img_Item, BG;
    Ref<Label> text_Name, text_Count, text_Cost;
    Ref<Node> go_Price, go_Purchased, go_Locked;
    std::vector<Ref<Node>> listHideObjects;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    std::optional<DataLobbyEventShop> _data;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    QuestLocal* _questLocal = nullptr;
    LobbyEventShopPopup* _shop = nullptr;
    Ref<Sprite> _imgTarget;
    std::string _lobbyEventStr;
};

/// A line of the grid. It keeps its cells by row key, so that a row that stays in the line keeps its cell.
class LobbyEventShopRowItemView final : public Component {
public:
    // Keeps its own copy of the line, because the despawn and spawn steps compare the new rows
    // with the cells still held from the former line.
    void SetView(const LobbyEventShopLine& datas, LobbyEventShopPopup& shop) {
        _datas = datas;
        _shop = &shop;
        RefreshCellView();
    }

    // The order matters: cells of rows that have left go back to the pool first, so that
    // SpawnItems can take them out again for the new rows.
    void RefreshCellView() {
        DespawnItems();
        SpawnItems();
    }

    // The name serves both as the template to spawn and as the key of the pool, so seasons that
    // share a template share their cells too. An unlisted season is logged and gets Halloween's
    // cell.
    std::string GetItemTemplate() const {
        switch (_lobbyEvent) {
            case LobbyEvent::Halloween_0: return "HalloweenShopItemView";
            case LobbyEvent::Christmas_0: return "UIItemChristmasShop";
            case LobbyEvent::Spring_0:
            case LobbyEvent::Summer_0: return "UIItemSummerShop";
            default:
                AppUtils::Error("LobbyEventShopRowItemView: no cell for the season " + EnumName(_lobbyEvent));
                return "HalloweenShopItemView";
        }
    }

private:
    void Bind(Refs& refs) override { refs("_lobbyEvent", _lobbyEvent); }

    // The pools belong to the popup and are made on first use, so a cell given up by one line can
    // be taken by another. SetView must have set _shop by then.
    NodePool& Pool() {
        const std::string name = GetItemTemplate();
        auto found = _shop->_cellPools.find(name);
        if (found == _shop->_cellPools.end()) found = _shop->_cellPools.emplace(name, NodePool(name)).first;
        return found->second;
    }

    void DespawnItems() {
        for (auto it = shopItems.begin(); it != shopItems.end();) {
            // A cell stays if its row is still somewhere in the new line, even at another place;
            // SpawnItems puts the order right.
            const bool kept =
                std::ranges::any_of(_datas, [&](const auto& cell) { return cell && cell->Key == it->first; });
            if (kept) {
                ++it;
                continue;
            }
            if (it->second) Pool().Despawn(it->second->GetNode());
            // erase returns the next entry, which is why the loop advances by hand and not in its
            // header.
            it = shopItems.erase(it);
        }
        // Clears the children that shopItems does not hold. Empty cells are among them, since they
        // are never stored there and would otherwise pile up with each refresh.
        const auto children = GetNode()->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const auto cell = (*child)->GetComponent<LobbyEventShopItemView>();
            const bool stored =
                cell && std::ranges::any_of(shopItems, [&](const auto& item) { return item.second == cell; });
            if (!stored) Pool().Despawn(*child);
        }
    }

    void SpawnItems() {
        // Shows at most three cells, even if the line should hold more.
        const size_t count = std::min<size_t>(_datas.size(), 3);
        for (size_t i = 0; i < count; ++i) {
            const auto& data = _datas[i];
            Ref<LobbyEventShopItemView> cell;
            // A row that stayed gets its own cell back and only has its view set again; the
            // others, and the empty places, take a cell from the pool.
            if (data && shopItems.contains(data->Key)) cell = shopItems[data->Key];
            if (!cell) cell = Pool().Spawn<LobbyEventShopItemView>(GetNode());
            if (!cell) continue;
            if (data) shopItems[data->Key] = cell;
            cell->SetView(data, _shop);
            cell->SetActive(true);
        }
        // Kept and new cells are mixed among the children by now. Walking from the last row to the
        // first and moving each to the front restores the order: for A, B, C the moves put C, then
        // B, then A in front, which leaves A B C. Empty cells are not moved and so end up behind.
        for (auto data = _datas.rbegin(); data != _datas.rend(); ++data) {
            if (*data && shopItems.contains((*data)->Key)) shopItems[(*data)->Key]->GetNode()->SetAsFirstSibling();
        }
    }

    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    std::map<std::string, Ref<LobbyEventShopItemView>> shopItems;
    LobbyEventShopLine _datas;
    LobbyEventShopPopup* _shop = nullptr;
};

ORVALE_COMPONENT(LobbyEventShopItemView)
ORVALE_COMPONENT(LobbyEventShopRowItemView)

// The slider.

/// How far a shop group, or a season's whole shop, is towards its reward levels: a bar, one mark a level.
class SliderLobbyEventShopView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        _defaultSize = {100, 100};
        _maxLevelSize = {116, 136};
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        _lobbyEventManager = &lobbyEventManager;
        _lobbyEventStr = EnumName(_lobbyEventType);
        // Draws at once here, because an OnEnable that came before Construct returns early without
        // the controller.
        if (_updateOnEnable) SetSlider();
    }

    // Only stores the group; the bar and marks change with the next SetSlider or UpdateSlider.
    void SetGroup(std::string group) { _groupKey = std::move(group); }
    void SetSlider(LobbyEvent lobbyEventType) {
        _lobbyEventType = lobbyEventType;
        _lobbyEventStr = EnumName(lobbyEventType);
        SetSlider();
    }

    void SetSlider() {
        const auto slider = GetComponent<Slider>();
        // Also covers a call from OnEnable before Construct has run, when there is no controller
        // yet.
        if (!slider || !_lobbyEventManager || _lobbyEventStr.empty()) return;
        // A group that rewards no purchases has nothing to count: no "0/0" bar.
        GetNode()->SetActive(_lobbyEventManager->GetShopRewardMaxLevel(_lobbyEventStr, _groupKey) > 0);
        slider->SetValueWithoutNotify(_lobbyEventManager->GetShopRewardLevelRatio(_lobbyEventStr, _groupKey));
        for (const Ref<Node>& effect : _goEffectList) effect->SetActive(false);
        SetText();
        SetRewardImages();
        const int level = _lobbyEventManager->GetCurrentShopRewardLevel(_lobbyEventStr, _groupKey);
        // Runs after SetRewardImages, which loads the _rewardDatas that SetRewardOnOff reads. The
        // index counts from 0, so at level 2 marks 0 and 1 are on and the rest are off.
        for (size_t i = 0; i < _goRewardOnList.size(); ++i) SetRewardOnOff(i, static_cast<int>(i) < level);
    }

    /// Runs the bar up to the progress now, and flashes the marks it reaches.
    void UpdateSlider() {
        const auto slider = GetComponent<Slider>();
        if (!slider) return;
        for (const Ref<Node>& effect : _goEffectList) effect->SetActive(false);
        // Stops a run still in progress, so two animations do not pull the bar to different
        // values.
        _tween.Clear();
        Tween::Value(_tween, slider->GetValue(), _lobbyEventManager->GetShopRewardLevelRatio(_lobbyEventStr, _groupKey),
                     0.6f, [slider](float value) { slider->SetValueWithoutNotify(value); })
            .OnComplete([this] {
                // The level is read when the run ends, not when it starts, so the marks match the
                // progress at that moment.
                const int level = _lobbyEventManager->GetCurrentShopRewardLevel(_lobbyEventStr, _groupKey);
                for (size_t i = 0; i < _goRewardOnList.size(); ++i) {
                    const bool reached = static_cast<int>(i) < level;
                    // Only a mark that was off until now flashes. The test must come before
                    // SetRewardOnOff, which turns the mark on and would hide the difference.
                    if (reached && !_goRewardOnList[i]->ActiveSelf() && i < _goEffectList.size()) {
                        _goEffectList[i]->SetActive(true);
                    }
                    SetRewardOnOff(i, reached);
                }
            });
    }

private:
    void Bind(Refs& refs) override {
        ORVALE_REFS(refs, _lobbyEventType);
        ORVALE_OPTIONAL_REFS(refs, _updateOnEnable, _goRewardOnList, _goRewardOffList, _goEffectList, _goRewardPosList,
                             _textCount, _goComplete, _groupKey);
    }

    // Puts out the flashes even without _updateOnEnable, so that an effect left active does not
    // play again when the bar returns.
    void OnEnable() override {
        if (_updateOnEnable) SetSlider();
        for (const Ref<Node>& effect : _goEffectList) effect->SetActive(false);
    }

    void SetText() {
        if (!_textCount && !_goComplete) return;
        const auto [cur, max] = _lobbyEventManager->GetShopRewardLevelCurrent(_lobbyEventStr, _groupKey);
        // At 5 of 5 the completion sign replaces the count; at 3 of 5 the count reads "3/5". A bar
        // without a completion sign keeps its count on even when full.
        if (_goComplete) _goComplete->SetActive(cur >= max);
        if (!_textCount) return;
        _textCount->SetActive(!_goComplete || cur < max);
        AppUtils::LocSetFont(_textCount, Format("{0}/{1}", cur, max));
    }

    void SetRewardImages() {
        // The two nodes mark the bar's start and end; with any other number the marks stay where
        // the template put them.
        if (_goRewardPosList.size() != 2) return;
        const int top = _lobbyEventManager->GetShopRewardMaxLevel(_lobbyEventStr, _groupKey);
        if (!_lobbyEventLocal->GetLobbyEventData(_lobbyEventStr)) return;
        _rewardDatas = _lobbyEventManager->GetShopRewardLevelDatas(_lobbyEventStr, _groupKey);
        // Also keeps the division below from a zero top level.
        if (_rewardDatas.empty() || top <= 0) return;
        const Vec2 start = _goRewardPosList[0]->Position(), end = _goRewardPosList[1]->Position();
        for (size_t i = 0; i < _goRewardOnList.size(); ++i) {
            const bool shown = i < _rewardDatas.size();
            for (auto* marks : {&_goRewardOnList, &_goRewardOffList}) {
                if (i >= marks->size()) continue;
                const Ref<Node>& mark = (*marks)[i];
                mark->SetActive(shown);
                if (!shown) continue;
                // The mark's place is its purchase count as a share of the highest level: a reward
                // at 5 purchases out of 10 stands halfway between the two end nodes.
                const float at = static_cast<float>(_rewardDatas[i]->PurchaseCount) / static_cast<float>(top);
                mark->SetPosition(start + (end - start) * at);
                // The last reward gets the larger size, and the ones before it the default.
                mark->SetSize(i + 1 == _rewardDatas.size() ? _maxLevelSize : _defaultSize);
            }
        }
    }

    // Shows one of the pair, on or off, for a level that exists. Past the end of _rewardDatas both
    // are hidden, so a template may hold more marks than the group has rewards.
    void SetRewardOnOff(size_t i, bool on) {
        const bool level = i < _rewardDatas.size();
        if (i < _goRewardOnList.size()) _goRewardOnList[i]->SetActive(on && level);
        if (i < _goRewardOffList.size()) _goRewardOffList[i]->SetActive(!on && level);
    }

    bool _updateOnEnable = false;
    LobbyEvent _lobbyEventType = LobbyEvent::Default;
    std::vector<Ref<Node>> _goRewardOnList, _goRewardOffList, _goEffectList, _goRewardPosList;
    Ref<Label> _textCount;
    Ref<Node> _goComplete;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    std::string _lobbyEventStr, _groupKey;
    Vec2 _defaultSize, _maxLevelSize;
    std::vector<const LobbyEventShopRewardDesign*> _rewardDatas;
    Lifetime _tween{this};
};

ORVALE_COMPONENT(SliderLobbyEventShopView)

void ShowLobbyEventShopCell(Node& cell, const DataLobbyEventShop& data) {
    if (const auto view = cell.GetComponent<LobbyEventShopItemView>()) view->SetView(data, nullptr);
}

// The group has to be set first, because SetSlider draws straight away with the group it finds.
void SetLobbyEventShopSlider(Node& slider, LobbyEvent lobbyEvent, const std::string& groupKey) {
    const auto view = slider.GetComponent<SliderLobbyEventShopView>();
    if (!view) return;
    view->SetGroup(groupKey);
    view->SetSlider(lobbyEvent);
}

// The popup.

void LobbyEventShopPopup::Bind(Refs& refs) {
    ORVALE_REFS(refs, Text_EventPoint, Text_RemainTime, cellViewRow, _scroller);
    ORVALE_OPTIONAL_REFS(refs, Text_Title, Text_TutorialDesc, Texts_Desc, Btn_Help, _goBGs, _goTutorial,
                         _sliderLobbyEventShop);
}

void LobbyEventShopPopup::Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
    Initialize();
    // Set before everything that follows, since the balance subscription and SetDatas both look
    // things up by this name.
    _lobbyEventStr = EnumName(_lobbyEvent);
    _userData = &userData;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal->GetEventPoint(_lobbyEventStr).Subscribe(this, [this](int value) {
        AppUtils::LocSetFont(Text_EventPoint, std::to_string(value));
    });
    if (Btn_Help)
        ReactiveAssistant::OnClickSoundAsObservable(Btn_Help).Subscribe(this, [this] { OnHelpButtonClicked(); });
    SetDatas();
    // A new day refreshes only the candidate rows. The lines on screen stay as they are until
    // ResetList lays them out.
    TimeUtil::IntervalDay().Subscribe(this, [this] { SetDatas(); });
    // The time left is counted while the shop takes points or shows.
    AnyOf(TimeUtil::IntervalRemainTime(), lobbyEventManager.ObservableCanEarnEventPoint(_lobbyEvent).AsUnit())
        .Where([this] { return CanUseEventPoint() || ActiveSelf(); })
        .Subscribe(this, [this] { ShowRemainTime(); });
}

// The player's own end wins, then the season's design row. If neither exists the present time is
// returned, which reads as a countdown already over.
DateTime LobbyEventShopPopup::GetEndTime() const {
    const DateTime personal = _lobbyEventManager->GetEventEndTime(_lobbyEventStr);
    if (personal.IsSet()) return personal;
    const auto row = Design::Find<LobbyEventDesign>(_lobbyEventStr);
    return row ? row->GetShopEndDate() : AppUtils::GetGameTime();
}

void LobbyEventShopPopup::ShowRemainTime() {
    const LobbyEventRemainText shown = GetLobbyEventRemainText(GetEndTime(), AppUtils::GetGameTime());
    AppUtils::LocSetFont(Text_RemainTime, shown.text);
    // Stays open past the countdown for as long as the shop still takes points.
    if (shown.over && !CanUseEventPoint() && IsShown()) Hide();
}

bool LobbyEventShopPopup::CanUseEventPoint() const { return _lobbyEventManager->CanUseEventPoint(_lobbyEventStr); }

// Collects the rows of this season and group that are on sale now and notes what they were loaded
// for, so that CheckNeedReload can compare. The rows are kept as pointers into the controller's
// list, which must outlive them.
void LobbyEventShopPopup::SetDatas() {
    const DateTime now = AppUtils::GetGameTime();
    _lastestLoadTime = now;
    _lastestGroupKey = _groupKey;
    _loaded = true;
    _customList.clear();
    for (const LobbyEventShopDesign& row : _lobbyEventManager->GetShopList()) {
        if (row.LobbyEvent != _lobbyEventStr) continue;
        // Without a group only ungrouped rows are taken, not the rows of every group; with one,
        // the group must match exactly.
        if (_groupKey.empty() ? !row.GroupKey.empty() : row.GroupKey != _groupKey) continue;
        // A row without dates of its own is on sale for the whole shop.
        if ((row.StartDate != 0 && row.GetStartDate() > now) || (row.EndDate != 0 && row.GetEndDate() < now)) continue;
        _customList.push_back(&row);
    }
}

// Loaded rows hold for one calendar day and one group: a list loaded at 23:50 and opened again at
// 00:10 is read anew.
bool LobbyEventShopPopup::CheckNeedReload() const {
    return !_loaded || _lastestGroupKey != _groupKey || _lastestLoadTime.Date() != AppUtils::GetGameTime().Date();
}

// Sorts and lays out on each call, even when the rows are not read again, because purchases and
// finished quests change the order within a day.
void LobbyEventShopPopup::ResetList() {
    if (CheckNeedReload()) SetDatas();
    _customList = SortLobbyEventShopRows(*_lobbyEventManager, _lobbyEventStr, _customList);
    _datas = LayOutLobbyEventShopLines(_customList, rowCount);
}

void LobbyEventShopPopup::TryShowAsync(bool init, std::string groupKey) {
    // A first opening forgets the row last handled and takes the given group. With `init` false
    // both are kept, so a return from a purchase finds the same group and its place in the grid.
    if (init) {
        _beforeShopKey.clear();
        _groupKey = groupKey;
    }
    if (_sliderLobbyEventShop) {
        _sliderLobbyEventShop->SetGroup(_groupKey);
        // The bar hides itself while it has no group with reward levels, and a hidden bar is never enabled again:
        // it is set for the group here.
        _sliderLobbyEventShop->SetSlider();
    }
    // Uses the argument and not _groupKey, so a return without a group leaves the title and
    // descriptions as they stand.
    if (Text_Title && !groupKey.empty()) {
        AppUtils::LocFormat(Text_Title, "Tooltip_DecorateTarget", AppUtils::LocFormat("NameKey_" + groupKey));
        for (const Ref<Label>& desc : Texts_Desc) AppUtils::LocFormat(desc, "popup_WinterShop_Desc_" + groupKey);
    }
    Show(false);
}

void LobbyEventShopPopup::OnStartShow() {
    // The lines must be ready before ReloadData hands them to the list below.
    ResetList();
    BasePopup::OnStartShow();
    ShowRemainTime();
    // The empty key makes ReloadData fall back to the row remembered in _beforeShopKey.
    ReloadData({});
}

void LobbyEventShopPopup::OnStartHide() {
    BasePopup::OnStartHide();
    // The hand was spawned by a cell and would otherwise outlast the popup it points into.
    GuideHandClick::Despawn();
}

// Gives the current lines to the list and scrolls to a row: the given key, or else the one
// remembered before stepping aside. It does not rebuild the lines, so ResetList has to come first
// after a change.
void LobbyEventShopPopup::ReloadData(const std::string& key) {
    SetTutorialView();
    GetNode()->Set("empty", _datas.empty());
    SetLobbyEventShopGrid(*_scroller, _datas, cellViewRow, [this](Node& cell, const LobbyEventShopLine& line) {
        if (const auto row = cell.GetComponent<LobbyEventShopRowItemView>()) row->SetView(line, *this);
    });
    const std::string target = key.empty() ? _beforeShopKey : key;
    _scroller->Reload(0);
    // Settles on the line of the row last handled, so that a return from its purchase finds it in view.
    if (!target.empty()) _scroller->JumpTo(GetDataIndex(target), 0, 0.5f);
}

void LobbyEventShopPopup::RefreshActiveCellViews() { _scroller->RefreshActiveCells(); }

int LobbyEventShopPopup::GetDataIndex(const std::string& shopKey) const {
    return LobbyEventShopLineOf(_datas, shopKey);
}

// The tutorial text shows while the current rows include a free tutorial row that can be bought
// and is not locked; taking that row turns it off on the next reload.
void LobbyEventShopPopup::SetTutorialView() {
    const auto found = std::ranges::find_if(_customList, [this](const LobbyEventShopDesign* row) {
        return _lobbyEventManager->IsFreeTutorialShopItem(row->Key) &&
               _lobbyEventManager->IsShopItemPurchasable(_lobbyEventStr, row->Key) &&
               !_lobbyEventManager->IsShopItemLocked(_lobbyEventStr, row->Key);
    });
    const bool tutorial = found != _customList.end();
    if (_goTutorial) _goTutorial->SetActive(tutorial);
    if (!tutorial || !Text_TutorialDesc) return;
    // The writer is made on first use and kept, so later texts go through the same one.
    if (!_textWriter) _textWriter.emplace();
    _textWriter->StartWriter(Text_TutorialDesc, AppUtils::LocFormat("UILobbyEventShop_Tutorial0_" + _lobbyEventStr),
                             30);
}

void LobbyEventShopPopup::UseCurrencies(const std::string& shopKey, int cost) {
    _lobbyEventManager->UseEventPoint(_lobbyEventStr, cost, shopKey, EventPointSpentCategory::Buy_Item);
}

// Hands the purchase its rules as callbacks and lets it call them: how to step aside, how the
// picture flies and how the points are spent. The picture is captured by value, so its reference
// holds for as long as the callbacks do.
void LobbyEventShopPopup::TryPurcahse(const std::string& key, Ref<Sprite> targetImage) {
    const LobbyEventShopPurchase purchase{
        .EventKey = _lobbyEventStr,
        .RowKey = key,
        .LackText = AppUtils::LocFormat("LobbyObjectShop_NeedMoreCurrencies",
                                        LobbyEventController::GetCurrencyName(_lobbyEvent)),
        .StepAside =
            [this, key] {
                // Remembered so that the next showing settles on this row, unless it opens with
                // `init`, which clears the key.
                _beforeShopKey = key;
                Hide(false);
            },
        .Fly =
            [targetImage] {
                if (targetImage)
                    GetEffectController::Get(targetImage->SpriteName(), targetImage->GetNode()->Position());
            },
        .Spend = [this](const std::string& row, int cost) { UseCurrencies(row, cost); },
    };
    // When nothing was bought the grid is left alone, with its scroll position.
    if (!purchase.Make(*_lobbyEventManager, *_lobbyEventLocal, *_userData)) return;
    // A bought row may now sort further back, so the lines are rebuilt before the list is sent to
    // the row's new place.
    ResetList();
    ReloadData(key);
}

}  // namespace orvale
