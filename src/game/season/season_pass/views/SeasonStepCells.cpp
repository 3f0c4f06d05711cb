/*
 * Draws the rows of the season step list and the mission shown on the step to be unlocked next. A
 * row passes its step and the list's controller down to its reward and mission views, and the
 * mission asks the step controller for the state and needs that decide what it shows. Unlocking
 * runs the other way: the mission tells the step controller, then has the list reload and scroll
 * on. Views are reused for other steps, so a bind has to stop old fades and reset what it shows.
 */
#include "engine/anim/Tweens.h"
#include "game/board/MergeBoardController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/views/ItemWidgets.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/SeasonPassSteps.h"
#include "game/season/season_pass/views/SeasonQuestViews.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
// Seconds a row waits while its rewards fly: the first after a free reward, the second when only
// the VIP reward is owed.
constexpr double FreeThenVipGap = 0.1, VipOnlyGap = 0.125;
constexpr float FadeInSeconds = 0.3f, FadeOutSeconds = 1;
constexpr float UnlockScrollSeconds = 1;

// Each owed reward is a pair of step and VIP flag, so the free and the VIP reward of one step are
// looked up separately.
bool Holds(const StepRewards& owed, int step, bool isVip) {
    return std::ranges::count(owed, std::pair{step, isVip}) > 0;
}

}  // namespace

ORVALE_COMPONENT(SeasonStepCellView)
ORVALE_COMPONENT(SeasonStepRewardView)
ORVALE_COMPONENT(SeasonStepLevelIconView)
ORVALE_COMPONENT(SeasonStepBGView)
ORVALE_COMPONENT(SeasonStepCellBaseView)
ORVALE_COMPONENT(SeasonStepCellMissionView)
ORVALE_COMPONENT(SeasonStepMissionView)
ORVALE_COMPONENT(SeasonStepMissionViewNeedLevelView)
ORVALE_COMPONENT(SeasonStepMissionViewNeedItemView)

// A step's row.

void SeasonStepCellBaseView::Bind(Refs& refs) {
    refs("rewardVip", _rewardVip);
    refs("rewardFree", _rewardFree);
    refs.Optional("mission", _mission);
    refs.Optional("stepLevelIcon", _stepLevelIcon);
    refs.Optional("stepBG", _stepBG);
}

void SeasonStepCellBaseView::SetData(const SeasonPassStepDesign* data, ISeasonStepScrollerViewController* controller) {
    _data = data;
    _controller = controller;
    // Without data the row keeps its former content, and only the stored pointers change.
    if (!data) return;
    // Init comes before SetData so that the reward views have their controller when the step
    // arrives.
    _rewardVip->Init(controller);
    _rewardFree->Init(controller);
    _rewardVip->SetData(data->Step, true);
    _rewardFree->SetData(data->Step, false);
    if (_mission) {
        _mission->Init(controller);
        _mission->SetData(data->Step);
    }
    if (_stepLevelIcon) _stepLevelIcon->SetData(data->Step);
    if (_stepBG) _stepBG->SetData(data->Step);
}

// Plays the row's owed rewards and finishes after a short gap, so a caller that awaits row after
// row gets them staggered. With both owed, the free one plays at 0 s and the VIP one at 0.1 s,
// when the task ends. A free one alone still waits 0.1 s, a VIP one alone 0.125 s, and a row with
// nothing owed does not wait.
Task<> SeasonStepCellBaseView::GetEffectAsync(StepRewards unreceived) {
    const int step = GetStep();
    const bool free = Holds(unreceived, step, false), vip = Holds(unreceived, step, true);
    if (free) {
        _rewardFree->GetEffect();
        co_await Delay(FreeThenVipGap);
        if (vip) _rewardVip->GetEffect();
    } else if (vip) {
        _rewardVip->GetEffect();
        co_await Delay(VipOnlyGap);
    }
}

void SeasonStepCellMissionView::SetData(const SeasonPassStepDesign* data,
                                        ISeasonStepScrollerViewController* controller) {
    _data = data;
    _controller = controller;
    if (!data || !_mission) return;
    _mission->Init(controller);
    _mission->SetData(data->Step);
}

// The mission.

void SeasonStepMissionView::Construct(SeasonPassController& season, SeasonPassStepController& steps,
                                      IMergeBoardController& boards) {
    _seasonPassManager = &season;
    _seasonPassStepManager = &steps;
    _boards = &boards;
}

void SeasonStepMissionView::Bind(Refs& refs) {
    refs("buttonUnlock", _buttonUnlock);
    refs("buttonPlay", _buttonPlay);
    refs("buttonLock", _buttonLock);
    refs("needLevel", _needLevel);
    refs("needItems", _needItems);
}

void SeasonStepMissionView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonUnlock, ClickThrottle).Subscribe(this, [this] { TryUnlock(); });
    ReactiveAssistant::OnClickSoundAsObservable(_buttonPlay, ClickThrottle).Subscribe(this, [this] { Play(); });
}

void SeasonStepMissionView::SetData(int step) {
    // A fade left over from the node's last use would keep changing the alpha that is set below.
    Tween::KillAll(GetNode());
    _step = step;
    const SeasonPassStepState state = _seasonPassStepManager->GetStepState(step);
    // Only the current step has a mission to show; in any other state the view hides and its
    // contents stay as they were.
    const bool shown = state == SeasonPassStepState::CurrentPossibleUnlock || state == SeasonPassStepState::CurrentLock;
    SetActive(shown);
    if (!shown) return;
    GetNode()->SetAlpha(0);
    Tweens::Fade(GetNode(), 1, FadeInSeconds);

    // Exactly one of the three buttons shows: unlock when the step can be unlocked, otherwise play
    // or the locked button, depending on whether the lobby icon is shown.
    const bool canPlay = _seasonPassManager->IsShowLobbyIcon().Value();
    _buttonUnlock->SetActive(state == SeasonPassStepState::CurrentPossibleUnlock);
    _buttonPlay->SetActive(state == SeasonPassStepState::CurrentLock && canPlay);
    _buttonLock->SetActive(state == SeasonPassStepState::CurrentLock && !canPlay);
    _needLevel->SetData(step);

    for (const auto& view : _needItems) view->SetActive(false);
    const std::vector<QuestItem> needs = _seasonPassStepManager->GetNeedItemInfos(step);
    // Needs beyond the number of views are not shown.
    for (size_t i = 0; i < needs.size() && i < _needItems.size(); ++i) {
        _needItems[i]->SetActive(true);
        _needItems[i]->SetData(needs[i]);
    }
}

Task<> SeasonStepMissionView::TryUnlock() {
    if (!_seasonPassStepManager->TryUnlockStep(_step) || !_controller) co_return;
    // Held in a local because the reload may bind this cell anew before the scroll below. The
    // scroll then still goes to the list the click came from.
    ISeasonStepScrollerViewController* list = _controller;
    list->ReloadCurrent();
    co_await EndOfFrame();
    // Scrolls to the step after the one just unlocked: with step 4 unlocked the target is 5. Once
    // the last step is unlocked there is none after it, so the target stays at the maximum.
    const int target = _seasonPassStepManager->IsUnlockMaxStep() ? _seasonPassStepManager->MaxStep()
                                                                 : _seasonPassStepManager->UnlockStep().Value() + 1;
    list->MoveToStep(target, UnlockScrollSeconds, false);
}

void SeasonStepMissionView::Play() {
    // Asked again at the click, as the season's state may have changed since the button was shown.
    if (!_seasonPassManager->IsShowLobbyIcon().Value()) return;
    if (const auto popup = UIViewController::CheckView<BasePopup>(ViewDB::SeasonStep)) popup->Hide(false);
    // Copied so that the callback captures the controller and not this view, whose popup is
    // already being hidden when the transition runs.
    IMergeBoardController* boards = _boards;
    ScreenController::Instance->Transition(ScreenState::MissionGame,
                                           [boards] { boards->Init(MergeBoardIdent::Season); });
}

// Fades out from full alpha whatever the view's state was, then hides it. The fade is tied to this
// component because its end calls back into it.
void SeasonStepMissionView::CanvasOut() {
    SetActive(true);
    Tween::KillAll(GetNode());
    GetNode()->SetAlpha(1);
    Tweens::Fade(GetNode(), 0, FadeOutSeconds).OnComplete([this] { SetActive(false); }).KillWith(this);
}

void SeasonStepMissionViewNeedLevelView::Bind(Refs& refs) {
    refs.Optional("textLevel", _textLevel);
    refs("sliderSeasonExp", _sliderSeasonExp);
    refs("goCheck", _goCheck);
}

void SeasonStepMissionViewNeedLevelView::SetData(int step) {
    if (_textLevel) _textLevel->SetText(step);
    // The check mark and the bar exclude each other: a step within the reward step is ticked, a
    // later one shows how much experience is still to come.
    const bool reached = _seasonPassStepManager->RewardStep().Value() >= step;
    _goCheck->SetActive(reached);
    _sliderSeasonExp->SetData(step);
    _sliderSeasonExp->SetActive(!reached);
}

void SeasonStepMissionViewNeedItemView::Bind(Refs& refs) {
    refs("items", _items);
    refs("textCount", _textCount);
    refs("objInfo", _objInfo);
    refs("goComplete", _goComplete);
    refs("itemLevel", _itemLevel);
}

// A need of type None is a currency need: its icon is set from the currency and the goal, and the
// item level stays hidden. An open need shows its count, such as "1/3" for one of three, and a met
// one shows the complete mark instead.
void SeasonStepMissionViewNeedItemView::SetData(const QuestItem& need) {
    const bool isItem = need.Type != ItemType::None;
    for (const Ref<ItemBase>& item : _items) {
        if (isItem) item->SetItem(need.Type);
        else item->SetItem(need.Currencies, need.Goal);
    }
    _itemLevel->SetActive(isItem);
    if (isItem) _itemLevel->SetItem(need.Type);
    const bool complete = need.IsComplete();
    _goComplete->SetActive(complete);
    _objInfo->SetActive(!complete);
    _textCount->SetActive(!complete);
    if (!complete) _textCount->SetText(Format("{0}/{1}", need.Cur, need.Goal));
}

}  // namespace orvale
