/*
 * Fills the season quest popup: a recycled list with the next step's needs on top and the quests
 * below, each row bound from one entry of the list's data. Opening the popup refreshes the list,
 * which rebuilds that data from the two controllers and then has the scroller bind its cells
 * again. Handing in a quest goes from the row to the quest controller and back to the list for
 * another refresh. Cells are reused for other entries, so a row sets all its visible parts on each
 * bind and its click handlers read the entry it holds at that moment.
 */
#include "game/season/season_pass/views/SeasonQuestViews.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/base/Localization.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/QuestData.h"
#include "game/quests/views/QuestRowViews.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
/// The pictures that coins and season experience fly as.
constexpr ItemType CoinFlight = ItemType::Gold_01;
constexpr ItemType SeasonXpFlight = ItemType::jijie_muban_jingyanzhi_05;

// Fills the need slots from the front. All are hidden first because a reused row may still show
// the needs of its last entry. With three slots, two needs leave the third hidden, and of four
// needs the last is not shown.
void ShowNeeds(const std::vector<Ref<QuestScrollerRowCellItemItemInfoView>>& views, const std::vector<QuestItem>& items,
               const QuestDesign* quest) {
    for (const auto& view : views) view->SetActive(false);
    for (size_t i = 0; i < items.size() && i < views.size(); ++i) {
        views[i]->SetActive(true);
        views[i]->SetData(items[i], quest);
    }
}

/// What the row asks for in words: "Bring: Holly Wreath ×2, Candle ×1", each need with its count.
std::string TaskText(const std::vector<QuestItem>& items) {
    std::string list;
    for (const QuestItem& item : items) {
        // Skipped before the separator is added, so a need without an item leaves no stray comma
        // in the text.
        if (item.Type == ItemType::None) continue;
        if (!list.empty()) list += ", ";
        list += Localization::Get(DataItem::GetNameLocKey(item.Type)) + " ×" + std::to_string(item.Goal);
    }
    return list;
}

void OpenStepPopup() {
    if (const auto popup = SeasonStepPopup::Get()) popup->ShowReloaded(true);
}

}  // namespace

ORVALE_COMPONENT(SeasonQuestStepSeasonExpSliderView)
ORVALE_COMPONENT(SeasonQuestScrollerItemController)
ORVALE_COMPONENT(SeasonQuestScrollerCellItemRewardViewItemView)
ORVALE_COMPONENT(SeasonQuestScrollerCellItemView)
ORVALE_COMPONENT(SeasonQuestStepScrollerCellItemView)
ORVALE_COMPONENT(SeasonQuestPopup)

// The bar toward a step.

void SeasonQuestStepSeasonExpSliderView::Bind(Refs& refs) {
    refs("textGoalSteps", _textGoalSteps);
    refs("textExp", _textExp);
    refs("textComplete", _textComplete);
    refs("goComplete", _goComplete);
    refs("bar", _bar);
    refs("slider", _slider);
}

void SeasonQuestStepSeasonExpSliderView::Awake() {
    // The slider only displays progress, so the player must not be able to drag it.
    _slider->SetInteractable(false);
    _slider->SetValue(0);
}

// Measures progress from the start of the current step, not from zero. If the current step begins
// at 100, the target needs 150 and the player has 130, the bar stands at 30 / 50 = 0.6 and reads
// "30/50".
void SeasonQuestStepSeasonExpSliderView::SetData(int targetStep) {
    const SeasonPassStepDesign* target = SeasonPassStepData::GetData(targetStep);
    // For a step without a design the bar keeps whatever it showed before.
    if (!target) return;
    const int exp = _seasonPassManager->CurrentExp().Value();
    const SeasonPassStepDesign& current = SeasonPassStepData::GetDataByExp(exp);
    for (const Ref<Label>& text : _textGoalSteps) text->SetText(targetStep);
    // Steps are compared here, not experience, so a target at or below the current step counts as
    // reached and gets a full bar without numbers.
    const bool reached = current.Step >= target->Step;
    _goComplete->SetActive(reached);
    _textComplete->SetActive(reached);
    if (reached) {
        _slider->SetValue(1);
        _textExp->SetText("");
        _bar->SetActive(false);
        return;
    }
    // If the target lies several steps ahead, the span covers all of them. A span of zero or less
    // gives a full bar instead of a division by zero.
    const int span = target->NeedXP - current.NeedXP;
    _slider->SetValue(span > 0 ? static_cast<float>(exp - current.NeedXP) / static_cast<float>(span) : 1);
    _textExp->SetText(Format("{0}/{1}", exp - current.NeedXP, span));
    _bar->SetActive(true);
}

// The list.

void SeasonQuestScrollerItemController::Construct(SeasonPassQuestController& quests, SeasonPassStepController& steps) {
    _quests = &quests;
    _seasonPassStepManager = &steps;
    // Only marks the list. The next Refresh then does a full Reload, once, instead of keeping the
    // position. The mark starts out true, so the first Refresh does the same.
    quests.CompleteCount().Changes().Subscribe(this, [this] { _resetPosition = true; });
}

void SeasonQuestScrollerItemController::Bind(Refs& refs) {
    _scroller = GetComponent<RecycleList>();
    refs("questCell", _questCell);
    refs("stepCell", _stepCell);
    refs("rowHeight", _rowHeight);
    refs("emptyState", _emptyState);
}

void SeasonQuestScrollerItemController::Awake() {
    // These callbacks read _datas by index at the time the scroller asks, so each Rebuild has to
    // be followed by a reload, or the scroller could ask for an index that is gone.
    _scroller->SetSource({
        .count = [this] { return GetNumberOfCells(); },
        .prefab =
            [this](int index) {
                // This choice has to agree with GetCellView, which expects the step view on the
                // step cell and the quest view on the quest cell.
                return std::dynamic_pointer_cast<SeasonQuestProgressUnlockStep>(_datas[index]) ? _stepCell : _questCell;
            },
        .size = [this](int index) { return GetCellViewSize(index); },
        .bind = [this](Node& cell, int index) { GetCellView(cell, index); },
    });
}

int SeasonQuestScrollerItemController::GetNumberOfCells() const { return static_cast<int>(_datas.size()); }

float SeasonQuestScrollerItemController::GetCellViewSize(int) const { return _rowHeight; }

void SeasonQuestScrollerItemController::GetCellView(Node& cell, int index) {
    if (auto step = std::dynamic_pointer_cast<SeasonQuestProgressUnlockStep>(_datas[index])) {
        cell.GetComponent<SeasonQuestStepScrollerCellItemView>()->SetData(std::move(step), *this);
    } else if (auto quest = std::dynamic_pointer_cast<SeasonQuestProgress>(_datas[index])) {
        cell.GetComponent<SeasonQuestScrollerCellItemView>()->SetData(std::move(quest), *this);
    }
}

// The step's entry goes in front when there is one, and the quests follow in the order the
// controller sorted them. The empty state shows only when both sources gave nothing.
void SeasonQuestScrollerItemController::Rebuild() {
    _datas.clear();
    if (auto step = _seasonPassStepManager->GetProgresses()) _datas.push_back(std::move(step));
    for (auto& quest : _quests->GetSortProgresses()) _datas.push_back(std::move(quest));
    _emptyState->SetActive(_datas.empty());
}

// Keeps the scroll position unless a reset is pending. Reload below drops it in any case; both
// clear the mark, so one completed quest resets the list once.
void SeasonQuestScrollerItemController::Refresh() {
    Rebuild();
    _resetPosition ? _scroller->Reload() : _scroller->ReloadKeepingPosition();
    _resetPosition = false;
}

void SeasonQuestScrollerItemController::Reload() {
    Rebuild();
    _scroller->Reload();
    _resetPosition = false;
}

// A reward slot.

void SeasonQuestScrollerCellItemRewardViewItemView::Bind(Refs& refs) {
    refs("type", _type);
    refs("icon", _icon);
    refs.Optional("value", _value);
}

// Also switches the slot on, since the row hides all its slots before it hands out rewards.
void SeasonQuestScrollerCellItemRewardViewItemView::SetAmount(int amount) {
    SetActive(true);
    if (_value) _value->SetText(amount);
}

void SeasonQuestScrollerCellItemRewardViewItemView::SetItem(ItemType type) {
    SetActive(true);
    _itemType = type;
    AtlasConfig::SetItemIcon(type, _icon);
}

void SeasonQuestScrollerCellItemRewardViewItemView::PlayFly() {
    // Slots that the row left hidden stop here, so the caller can run through all of them without
    // checking which are in use.
    if (!GetNode()->ActiveInHierarchy()) return;
    const Vec2 from = _icon->GetNode()->Position();
    switch (_type) {
        case Type::Item:
            // The type is None until SetItem has been called, and then there is no picture to fly.
            if (_itemType != ItemType::None) GetEffectController::Get(_itemType, from, true);
            break;
        case Type::Coin: GetEffectController::Get(CoinFlight, from, false); break;
        case Type::SeasonXP: GetEffectController::Get(SeasonXpFlight, from, false); break;
    }
}

// A quest row.

void SeasonQuestScrollerCellItemView::Bind(Refs& refs) {
    refs("textDevId", _textDevId);
    refs.Optional("textTask", _textTask);
    refs("needs", _needs);
    refs("buttonComplete", _buttonComplete);
    refs("goComplete", _goComplete);
    refs("goIncomplete", _goIncomplete);
    refs("rewards", _rewards);
}

void SeasonQuestScrollerCellItemView::Awake() {
    // Subscribed once per cell, not per bind. The filter looks at the entry when the click comes,
    // so a cell that has no entry yet, or an incomplete one, ignores it.
    ReactiveAssistant::OnClickSoundAsObservable(_buttonComplete)
        .Where([this](Unit) { return _entry && _entry->IsComplete(); })
        .Subscribe(this, [this] { HandIn(); });
}

void SeasonQuestScrollerCellItemView::SetData(std::shared_ptr<SeasonQuestProgress> entry,
                                              SeasonQuestScrollerItemController& controller) {
    _entry = std::move(entry);
    _controller = &controller;
    const bool complete = _entry->IsComplete();
    _goComplete->SetActive(complete);
    _buttonComplete->SetActive(complete);
    _goIncomplete->SetActive(!complete);
    ShowNeeds(_needs, _entry->Items, QuestData::GetData(_entry->Id));

    for (const auto& slot : _rewards) slot->SetActive(false);
    // Finds the first slot of a kind, or an empty Ref if the row has none, in which case that
    // reward is not shown. Rewards of the same kind share this slot, so the last one's amount
    // stands.
    const auto firstOf = [this](SeasonQuestScrollerCellItemRewardViewItemView::Type type) {
        const auto slot =
            std::ranges::find_if(_rewards, [type](const auto& view) { return view->GetRewardType() == type; });
        return slot == _rewards.end() ? Ref<SeasonQuestScrollerCellItemRewardViewItemView>() : *slot;
    };
    using Type = SeasonQuestScrollerCellItemRewardViewItemView::Type;
    for (const RewardData& reward : _entry->Rewards) {
        if (reward.RewardType == RewardType::MissionGameItem) {
            // The item with how many of it: an energy reward says how much energy.
            if (const auto slot = firstOf(Type::Item)) {
                slot->SetItem(reward.Item());
                slot->SetAmount(reward.Count);
            }
        } else if (reward.RewardType == RewardType::Currency) {
            // Coins get the coin slot, and any other currency goes to the season experience slot.
            if (const auto slot = firstOf(reward.Currency() == Currencies::Coin ? Type::Coin : Type::SeasonXP))
                slot->SetAmount(reward.Count);
        }
    }
    _textDevId->SetText("");
    if (_textTask) AppUtils::LocFormat(_textTask, "UISeasonQuest_Task", TaskText(_entry->Items));
}

// A refused hand-in changes nothing in the row. After a successful one the rewards fly before the
// refresh, because PlayFly reads the slots' item, position and visibility, and the refresh may
// bind this cell to another quest.
void SeasonQuestScrollerCellItemView::HandIn() {
    if (!_controller->Quests().CompleteQuest(_entry->Id)) return;
    for (const auto& slot : _rewards) slot->PlayFly();
    _controller->Refresh();
}

// The step row.

void SeasonQuestStepScrollerCellItemView::Bind(Refs& refs) {
    refs("needs", _needs);
    refs("buttonGo", _buttonGo);
    refs("goComplete", _goComplete);
    refs("goIncomplete", _goIncomplete);
    refs("slider", _slider);
}

void SeasonQuestStepScrollerCellItemView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonGo, ClickThrottle).Subscribe(this, [this] {
        // The button is hidden while needs are open, but the click is checked against the entry
        // held now as well.
        if (!_entry || !_entry->IsComplete()) return;
        // Hiding comes first so that the step popup opened next is not hidden with the rest.
        UIViewController::Instance->HideAll();
        OpenStepPopup();
    });
}

void SeasonQuestStepScrollerCellItemView::SetData(std::shared_ptr<SeasonQuestProgressUnlockStep> entry,
                                                  SeasonQuestScrollerItemController&) {
    _entry = std::move(entry);
    // A step's needs belong to no quest, hence the null design.
    ShowNeeds(_needs, _entry->Items, nullptr);
    const bool complete = _entry->IsComplete();
    _goComplete->SetActive(complete);
    _goIncomplete->SetActive(!complete);
    // Until then the step cannot be unlocked, so the way there stays hidden.
    _buttonGo->SetActive(complete);
    _slider->SetData(_entry->NextStep);
}

// The popup.

void SeasonQuestPopup::Bind(Refs& refs) {
    refs("controller", _controller);
    refs("buttonStep", _buttonStep);
    refs("goRewardAvailable", _goRewardAvailable);
    refs("goNoReward", _goNoReward);
}

// Uses the button and, once the subscription reports, the two reward nodes, so Bind must have
// filled them before this runs.
void SeasonQuestPopup::Construct(SeasonPassStepController& steps) {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonStep, ClickThrottle).Subscribe(this, [this] {
        Hide(false);
        OpenStepPopup();
    });
    // The two nodes are always set to opposite states, so one of them shows whether or not a
    // reward is waiting.
    steps.RewardAvailable().Subscribe(this, [this](bool available) {
        _goRewardAvailable->SetActive(available);
        _goNoReward->SetActive(!available);
    });
}

// Quests and steps may have moved on while the popup was closed, so the data is rebuilt on each
// opening.
void SeasonQuestPopup::OnStartShow() {
    BasePopup::OnStartShow();
    _controller->Refresh();
}

}  // namespace orvale
