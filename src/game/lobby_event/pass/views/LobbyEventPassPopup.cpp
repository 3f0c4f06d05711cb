// The pass popup of a lobby event: its list of steps, and the guide that pays out a pass after its event.
#include "engine/core/Clock.h"
#include "game/city/SceneGame.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/pass/views/LobbyEventPassViews.h"
#include "game/lobby_event/pass/views/PassPurchaseAfterEvent.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

// Shows an event's pass as a scrolling ladder of steps and plays the payout of rewards still owed.
// The popup hands its key to the list and widgets on Show, and when opened with a guide type it
// collects the unreceived rewards and starts the guide once the show has finished. The guide's
// button calls back into the popup through IUIViewEventPassTutorial, which plays the effects row
// by row over the cells in view. The popup and the guide each keep a guide type: the popup's
// decides whether it may close, the guide's decides what its button does.
constexpr double ClickThrottle = 0.25;
constexpr float GuideTypingSpeed = 30;
constexpr float BottomJumpSeconds = 1;
// The first two are waited inside a row and RowGap after it. A row with a free reward takes 0.1 +
// 0.1 = 0.2, with or without a VIP one; a row with only a VIP reward takes 0.125 + 0.1 = 0.225.
constexpr double FreeThenVipGap = 0.1, VipOnlyGap = 0.125, RowGap = 0.1;

// Free and VIP rewards of a step are separate entries: with only (3, true) in the list, step 3
// holds a VIP reward and no free one.
bool Holds(const PassRewards& rewards, int step, bool isVip) {
    return std::ranges::count(rewards, std::pair{step, isVip}) > 0;
}

}  // namespace

ORVALE_COMPONENT(EventPassDefaultItemView)
ORVALE_COMPONENT(EventPassItemView)
ORVALE_COMPONENT(LobbyEventPassScrollerItemController)
ORVALE_COMPONENT(LobbyEventPassGuideView)
ORVALE_COMPONENT(LobbyEventPassPopup)

// A step's row.

void EventPassItemView::Bind(Refs& refs) {
    refs("rewardVip", _rewardVip);
    refs("rewardFree", _rewardFree);
    refs.Optional("stepLevelIcon", _stepLevelIcon);
    refs.Optional("stepBG", _stepBG);
}

void EventPassItemView::SetData(const LobbyEventSeasonPassDesign* row, ISeasonStepScrollerViewController* controller) {
    // Stored even when null, so a cell given no row reports step -1 from GetStep. The widgets then
    // keep what they showed before.
    _data = row;
    _controller = controller;
    if (!row) return;
    _rewardVip->Init(controller);
    _rewardFree->Init(controller);
    _rewardVip->SetData(row->DataKey, row->Step, true);
    _rewardFree->SetData(row->DataKey, row->Step, false);
    if (_stepLevelIcon) _stepLevelIcon->SetData(row->DataKey, row->Step);
    if (_stepBG) _stepBG->SetData(row->DataKey, row->Step);
}

void EventPassItemView::RefreshCellView() { SetData(_data, _controller); }

// Takes its own copy of the list, since the coroutine runs on across a delay during which the
// caller's list may change.
Task<> EventPassItemView::GetEffectAsync(PassRewards rewards) {
    const int step = GetStep();
    const bool free = Holds(rewards, step, false), vip = Holds(rewards, step, true);
    if (free) {
        _rewardFree->GetEffect();
        co_await Delay(FreeThenVipGap);
        // The scene can go away during the delay, so this is checked before the VIP widget is
        // touched.
        if (!SceneGame::Exist()) co_return;
        if (vip) _rewardVip->GetEffect();
    } else if (vip) {
        _rewardVip->GetEffect();
        co_await Delay(VipOnlyGap);
    }
}

// The list.

void LobbyEventPassScrollerItemController::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
}

void LobbyEventPassScrollerItemController::Bind(Refs& refs) {
    _scroller = GetComponent<RecycleList>();
    refs("templateFirst", _templateFirst);
    refs("templateSecond", _templateSecond);
    refs("templateStep", _template);
    refs("templateFinal", _templateFinal);
    refs("cellHeight", _cellViewSize);
}

void LobbyEventPassScrollerItemController::Awake() {
    // The callbacks read _datas at the time they are called, so it is enough for ReloadData to
    // change _datas and reload the list.
    _scroller->SetSource({
        .count = [this] { return GetNumberOfCells(); },
        .prefab = [this](int index) { return TemplateFor(index); },
        .size = [this](int index) { return GetCellViewSize(index); },
        .bind = [this](Node& cell, int index) { GetCellView(cell, index); },
    });
}

Prefab LobbyEventPassScrollerItemController::TemplateFor(int dataIndex) const {
    // The order of these tests matters in a short list: with a header and one step, index 1 is
    // also the last but still gets the second template. With five steps there are six entries, and
    // index 5 gets the final one.
    if (dataIndex == 0) return _templateFirst;
    if (dataIndex == 1) return _templateSecond;
    if (dataIndex == GetDataCount() - 1) return _templateFinal;
    return _template;
}

void LobbyEventPassScrollerItemController::GetCellView(Node& cell, int dataIndex) {
    // The lookup by base type finds header cells as well as step rows; the base SetData does
    // nothing, so the header's null row is harmless there.
    if (const auto view = cell.GetComponent<EventPassDefaultItemView>()) view->SetData(_datas[dataIndex], this);
}

void LobbyEventPassScrollerItemController::ReloadData(float ratio) {
    _datas.clear();
    _datas.push_back(nullptr);
    for (const LobbyEventSeasonPassDesign* row : LobbyEventPassStepData::GetAllData(_dataKey)) _datas.push_back(row);
    // The null header sorts as -1 and so stays at index 0. With steps 1, 2, 3 and so on, a step's
    // number is then also its row index, which Reload and MoveToStep rely on when they pass a step
    // as an index.
    std::ranges::stable_sort(_datas,
                             [](const auto* a, const auto* b) { return (a ? a->Step : -1) < (b ? b->Step : -1); });
    // PositionAfter adds a whole cell, so a target near the end can come out above 1 and is cut
    // back to the list's end.
    _scroller->Reload(std::clamp(ratio, 0.0f, 1.0f));
}

float LobbyEventPassScrollerItemController::PositionAfter(int index) const {
    const int last = std::max(0, _scroller->Count() - 1);
    // An index outside the list is pulled to its nearest end. If row 3 begins at 360 and a cell is
    // 120 high, the result for 3 is 480.
    return _scroller->CellPosition(std::clamp(index, 0, last)) + _cellViewSize;
}

void LobbyEventPassScrollerItemController::Reload() {
    const auto data = _lobbyEventLocal->GetLobbyEventData(_dataKey);
    // A size above zero means the list already has an extent, so the target can be given as a
    // ratio of it: 480 of 1200 gives 0.4. The size test also guards the division.
    if (const float size = _scroller->ScrollSize(); size > 0) {
        if (!data) return AppUtils::Error("LobbyEventPassScroller " + _dataKey + " data is null!");
        const int reached = data->GetRewardPassStep();
        // Compares against the rows loaded before this reload. When the last step is reached, size
        // / size gives 1, the very end of the list.
        const bool atLast = !_datas.empty() && _datas.back() && _datas.back()->Step == reached;
        ReloadData((atLast ? size : PositionAfter(reached)) / size);
    } else {
        // The list is filled before the record is checked, so the steps appear at the top even
        // without one.
        ReloadData(0);
        if (!data) return AppUtils::Error("LobbyEventPassScroller " + _dataKey + " data is null!");
        ReloadThenScroll(data->GetRewardPassStep());
    }
}

void LobbyEventPassScrollerItemController::ReloadCurrent() {
    // Keeps the player's place across the reload: position 300 of 1200 goes back in as 0.25. A
    // list without a size has no place to keep and gets the full Reload.
    if (const float size = _scroller->ScrollSize(); size > 0) return ReloadData(_scroller->ScrollPosition() / size);
    Reload();
}

Task<> LobbyEventPassScrollerItemController::ReloadThenScroll(int index) {
    ReloadData(0);
    // The jump waits for the end of the frame so the reloaded list can be laid out before
    // positions are read from it.
    co_await EndOfFrame();
    _scroller->SetScrollPosition(PositionAfter(index));
}

void LobbyEventPassScrollerItemController::Refresh() {
    if (_datas.empty()) return Reload();
    // Rebinds only the active cells and leaves _datas and the scroll position alone; an empty list
    // needs the full Reload above.
    _scroller->RefreshActiveCells();
}

void LobbyEventPassScrollerItemController::MoveToStep(int step, float seconds, bool forceReload) {
    if (!_scroller) return;
    if (_datas.empty() || forceReload) {
        // This path ignores seconds and lands at the end of the step's row without animation,
        // while JumpTo below aims at the row itself.
        ReloadThenScroll(step);
    } else if (_scroller->Count() > 0) {
        _scroller->JumpTo(step, std::max(0.0f, seconds), 0, Ease::InOutQuart);
    }
}

void LobbyEventPassScrollerItemController::MoveToBottom() {
    if (_scroller) _scroller->JumpTo(_scroller->Count() - 1, BottomJumpSeconds, 0, Ease::InOutQuart);
}

std::vector<Ref<EventPassItemView>> LobbyEventPassScrollerItemController::ShownRows() const {
    std::vector<Ref<EventPassItemView>> rows;
    if (!_scroller) return rows;
    for (const Ref<Node>& cell : _scroller->ActiveCells()) {
        if (!cell || !cell->ActiveInHierarchy()) continue;
        // Cells without an EventPassItemView, such as a plain header, are left out.
        if (const auto row = cell->GetComponent<EventPassItemView>()) rows.push_back(row);
    }
    // The payout plays in this order, so the rows are put in step order whatever order the list
    // keeps its cells in.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->GetStep() < b->GetStep(); });
    return rows;
}

// The guide.

void LobbyEventPassGuideView::Construct(UserData& userData, LobbyEventController& lobbyEventManager,
                                        GetEffectController&, UIViewController&) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
}

void LobbyEventPassGuideView::Bind(Refs& refs) {
    refs("textDesc", _textDesc);
    refs("btnReceiveAll", _btnReceiveAll);
    _btnReceiveAll->OnClick().Subscribe(this, [this] { OnReceiveAllButtonClicked(); });
}

void LobbyEventPassGuideView::SetButton(bool onOff) { _btnReceiveAll->SetActive(onOff); }

void LobbyEventPassGuideView::SetView(SeasonStepGuideViewType type, const PassRewards& rewards) {
    using enum SeasonStepGuideViewType;
    _stepTutorialType = type;
    SetActive(true);
    SetButton(true);
    // SetObject must have supplied the host before this; the popup does so in Construct.
    const std::string& key = _uiViewEventPassTutorial->GetKey();
    const int reached = _lobbyEventLocal->TryAddLobbyEventData(key).GetRewardPassStep();
    const int max = LobbyEventPassStepData::GetMaxStep(key);
    switch (type) {
        case None: return;
        case AlreadyPurchased: return SetText("UISeasonStep_TutorialAlreadyPurchased");
        case AfterPurchase: return SetText("UISeasonStep_TutorialAfterPurchase");
        case AfterEvent:
            // Rewards still owed come first. With none owed and a top step of 30, a player at 12
            // gets the after-event text and one at 30 the purchase recommendation.
            if (!rewards.empty()) return SetText("UISeasonStep_TutorialReceiveAll");
            return SetText(reached < max ? "UISeasonStep_TutorialAfterEvent"
                                         : "UISeasonStep_TutorialPurchaseRecommendation");
    }
}

void LobbyEventPassGuideView::SetText(const std::string& key) {
    if (!_textWriter) _textWriter.emplace();
    _textWriter->StartWriter(_textDesc, AppUtils::LocFormat(key), GuideTypingSpeed);
}

Task<> LobbyEventPassGuideView::OnReceiveAllButtonClicked() {
    using enum SeasonStepGuideViewType;
    IUIViewEventPassTutorial* host = _uiViewEventPassTutorial;
    // Key, reached step and type are copied before the panel hides and the effects run, so the
    // code after the waits still deals with the pass that was tapped.
    const std::string key = host->GetKey();
    const int reached = _lobbyEventLocal->TryAddLobbyEventData(key).GetRewardPassStep();
    const SeasonStepGuideViewType type = _stepTutorialType;
    SetActive(false);
    if (type == AfterEvent) {
        if (_lobbyEventManager->IsVip(key)) {
            // A VIP owner gets a second hint first. SetView brings the panel back with the new
            // type, so the next tap skips this block and goes on to the payout.
            SetView(AlreadyPurchased, {});
            co_return;
        }
        // With no step reached there is no purchase offer, but the host still has to run its
        // payout, because that is what lets the popup close again.
        if (reached < 1) {
            co_await host->StartReceiveAllRewardsFX();
            co_return;
        }
    }
    if (type == AfterPurchase) GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    co_await host->StartReceiveAllRewardsFX();
    // VIP is asked again because it may have changed during the effects.
    if (type == AfterEvent && !_lobbyEventManager->IsVip(key) && reached > 0) {
        // Set before the view opens, since the purchase popup reads the mark in its Show to choose
        // its panel.
        PassPurchaseAfterEvent::Set(key);
        UIViewController::ShowView(EventPassPurchaseViewName(key));
    }
}

// The popup.

void LobbyEventPassPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("lobbyEventPassScroller", lobbyEventPassScroller);
    refs("buttonBottom", _buttonBottom);
    refs("buttonHides", _buttonHides);
    refs("lobbyEventPassTutorial", _lobbyEventPassTutorial);
    refs.Optional("textRemainTime", _textRemainTime);
}

void LobbyEventPassPopup::Construct(LobbyEventController& lobbyEventManager) {
    _lobbyEventManager = &lobbyEventManager;
    _tutorialType = SeasonStepGuideViewType::None;
    ReactiveAssistant::OnClickSoundAsObservable(_buttonBottom, ClickThrottle).Subscribe(this, [this] {
        lobbyEventPassScroller->MoveToBottom();
    });
    for (const Ref<Button>& button : _buttonHides) {
        ReactiveAssistant::OnClickSoundAsObservable(button, ClickThrottle).Subscribe(this, [this] {
            // While the after-event guide is pending, CanHide refuses and the tap does nothing;
            // the end of StartReceiveAllRewardsFX lifts this.
            if (CanHide()) Hide(false);
        });
    }
    _lobbyEventPassTutorial->SetObject(this);
    TimeUtil::IntervalRemainTime().Subscribe(this, [this] { ShowRemainTime(); });
}

void LobbyEventPassPopup::ShowRemainTime() {
    // The timer ticks from Construct on, so this also skips the time before a first key has
    // arrived.
    if (!_textRemainTime || _lobbyEventStr.empty() || !GetNode()->ActiveInHierarchy()) return;
    const DateTime end = _lobbyEventManager->TryGetEventEndTime(_lobbyEventStr);
    const DateTime now = AppUtils::GetGameTime();
    AppUtils::LocSetFont(_textRemainTime, GetLobbyEventRemainText(end.IsSet() ? end : now, now).text);
}

void LobbyEventPassPopup::Show(bool instantAction, const ViewArgs& args) {
    if (!setList) {
        _activeByLobbyEventPassPurchases = GetComponentsInChildren<OnOffyLobbyEventPassPurchased>(true);
        _sliderLobbyEventPasses = GetComponentsInChildren<LobbyEventPassSliderView>(true);
        _isVipViews = GetComponentsInChildren<LobbyEventPassIsVipView>(true);
        setList = true;
    }
    if (const std::optional<std::string> key = ArgAt<std::string>(args)) {
        _lobbyEventStr = *key;
        _lobbyEventManager->IsAlreadyAcceptReward(*key, 0, false);  // creates the record that the widgets read
        lobbyEventPassScroller->SetKey(*key);
        for (const auto& view : _activeByLobbyEventPassPurchases) view->SetData(*key);
        for (const auto& slider : _sliderLobbyEventPasses) slider->SetKey(*key);
        // A key without a guide type resets the guide to None, while a show without a key keeps
        // both the earlier key and type.
        _tutorialType = ArgAt<SeasonStepGuideViewType>(args, 1).value_or(SeasonStepGuideViewType::None);
    }
    // Runs even when no key came, because these marks do not follow a purchase by themselves.
    for (const auto& view : _isVipViews) view->SetData(_lobbyEventStr);
    BasePopup::Show(instantAction, args);
    ShowRemainTime();
    lobbyEventPassScroller->Reload();
}

void LobbyEventPassPopup::OnFinishedShow() {
    BasePopup::OnFinishedShow();
    if (_tutorialType == SeasonStepGuideViewType::None) return;
    // Collected before TryStartPastPassRewards, so the guide and the effects work from what was
    // owed ahead of that call.
    SetUnreceivedRewards();
    _lobbyEventManager->TryStartPastPassRewards(_lobbyEventStr);
    _lobbyEventPassTutorial->SetView(_tutorialType, _getAllUnreceived);
}

void LobbyEventPassPopup::SetUnreceivedRewards() {
    PassRewards pending = _lobbyEventManager->GetAllUnreceivedPassRewards(_lobbyEventStr);
    // An empty answer keeps the earlier list, so rewards still waiting for their effects are not
    // lost when this runs again.
    if (!pending.empty()) _getAllUnreceived = std::move(pending);
}

Task<> LobbyEventPassPopup::StartReceiveAllRewardsFX() {
    std::vector<Ref<EventPassItemView>> rows;
    for (const Ref<EventPassItemView>& row : lobbyEventPassScroller->ShownRows()) {
        const int step = row->GetStep();
        // Only rows in view with something owed take part; steps scrolled out of view play no
        // effect, though their entries are cleared below as well.
        if (Holds(_getAllUnreceived, step, false) || Holds(_getAllUnreceived, step, true)) rows.push_back(row);
    }
    const PassRewards rewards = _getAllUnreceived;
    for (const Ref<EventPassItemView>& row : rows) {
        // A row or the scene can vanish during the waits. Breaking out, rather than returning,
        // still reaches the cleanup below.
        if (!row || !SceneGame::Exist()) break;
        co_await row->GetEffectAsync(rewards);
        co_await Delay(RowGap);
    }
    _getAllUnreceived.clear();
    // Back to None, CanHide allows closing again. An AfterPurchase guide never blocked closing and
    // keeps its type.
    if (_tutorialType == SeasonStepGuideViewType::AfterEvent) _tutorialType = SeasonStepGuideViewType::None;
}

}  // namespace orvale
