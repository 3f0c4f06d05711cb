// The mini pass: the compact layout of a lobby event's pass, with its bars and the button that collects the next
// reward.
#include "game/lobby_event/pass/views/MiniPassViews.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/MessageBus.h"
#include "game/city/SceneGame.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/shop/PurchasedMsg.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float SliderSeconds = 0.5f;
// Pauses in seconds after a row's collect effect, used by GetEffectAsync. They stagger the rows:
// ten free rewards in turn take about one second.
constexpr double FreeGap = 0.1, VipGap = 0.125;

using Row = LobbyEventSeasonPassDesign;

// A span below 1 counts as finished and gives 1.0, which also avoids dividing by zero. The result
// isn't clamped, so 130 of 100 gives 1.3 and callers must limit it.
float Part(int shown, int span) { return span >= 1 ? static_cast<float>(shown) / static_cast<float>(span) : 1.0f; }

// Only the fill is clamped; the numbers for the text pass through unchanged. With 30 shown of 120,
// the fill is 0.25 and the text numbers are 30 and 120.
MiniPassProgress::Bar BarOf(int shown, int span) {
    return {.Value = Clamp01(Part(shown, span)), .Shown = shown, .Span = span, .HasText = true};
}

// The key is copied into the returned function but the controller is held by reference, so the
// function must not outlive it. The callers in this file use it within a single call.
std::function<bool(int, bool)> ClaimableIn(SeasonPassController& season, const std::string& key) {
    return [&season, key](int step, bool isVip) { return season.CanGetReward(key, step, isVip, true); };
}

}  // namespace

ORVALE_COMPONENT(MiniPassRewardView)
ORVALE_COMPONENT(MiniPassItemView)
ORVALE_COMPONENT(NextRewardMiniPassItemView)
ORVALE_COMPONENT(LevelRewardMiniPassItemView)
ORVALE_COMPONENT(MiniPassStepScrollerViewController)
ORVALE_COMPONENT(MiniPassSliderView)
ORVALE_COMPONENT(MiniPassReceiveNextButton)
ORVALE_COMPONENT(PassStepEffectText)
ORVALE_COMPONENT(ScalerPassStepEffectView)
ORVALE_COMPONENT(MiniPassPopup)
ORVALE_COMPONENT(LobbyEventMiniPassPopup)

// The arithmetic of the bars.

MiniPassProgress::Bar MiniPassProgress::Step(const std::string& key, int exp, int targetStep, bool fromZero) {
    const Row& cur = LobbyEventPassStepData::GetDataByExp(key, exp);
    // A targetStep of -1 stands for the step after the reached one; another value names a fixed
    // step.
    const int t = targetStep == -1 ? cur.Step + 1 : targetStep;
    const Row* tgt = LobbyEventPassStepData::GetData(key, t);
    // Without a row for the target, as on the last step, the current row stands in for it. The
    // span is then zero, which Part turns into a full bar.
    if (!tgt) tgt = LobbyEventPassStepData::GetData(key, cur.Step);
    if (!tgt) return {};
    const int base = fromZero ? 0 : cur.NeedXP;
    return BarOf(exp - base, tgt->NeedXP - cur.NeedXP);
}

// Each step takes an equal share of the bar, whatever XP it needs. With 10 steps, step 3 reached
// and half of the next one earned, the fill is 0.3 + 0.05 = 0.35. The text instead counts total XP
// against the last row's NeedXP.
MiniPassProgress::Bar MiniPassProgress::Full(const std::string& key, int exp) {
    const Row& cur = LobbyEventPassStepData::GetDataByExp(key, exp);
    const Row* next = LobbyEventPassStepData::GetData(key, cur.Step + 1);
    // On the last step the span becomes zero and part is 1, so the sum passes 1 and the clamp
    // below brings it back to a full bar.
    if (!next) next = &cur;
    const Row& max = LobbyEventPassStepData::GetMaxData(key);
    const float part = Part(exp - cur.NeedXP, next->NeedXP - cur.NeedXP);
    // At least 1, so that a table whose last step is 0 doesn't divide by zero.
    const float steps = static_cast<float>(std::max(1, max.Step));
    const float value = static_cast<float>(cur.Step) / steps + part / steps;
    return {.Value = Clamp01(value), .Shown = exp, .Span = max.NeedXP, .HasText = true};
}

// Searches upwards, so the lowest step with something to collect wins, and within a step the VIP
// reward comes before the free one. If step 2 has both waiting on a VIP pass, the result is {2,
// true}, and once that is taken {2, false}. Without a VIP pass the VIP side isn't asked about.
// Returns nullopt when nothing is waiting.
std::optional<std::pair<int, bool>> MiniPassProgress::NextToCollect(const std::string& key, int exp, bool passIsVip,
                                                                    const std::function<bool(int, bool)>& claimable) {
    const Row& next = LobbyEventPassStepData::GetNextDataByExp(key, exp);
    for (int step = 1; step <= next.Step; ++step) {
        if (passIsVip && claimable(step, true)) return std::pair{step, true};
        if (claimable(step, false)) return std::pair{step, false};
    }
    return std::nullopt;
}

// Shows progress to the earliest reward still waiting, or to the next step when none is. With step
// 1 at 100 XP, step 2 at 250, 400 points and step 2's reward the first waiting, base is step 1 and
// the target step 2. The span is 150 and the 300 points past base are cut to 150, giving a full
// bar and "150 / 150".
MiniPassProgress::Bar MiniPassProgress::NextReward(const std::string& key, int exp, int targetStep, bool,
                                                   const std::function<bool(int, bool)>& claimable) {
    const Row& next = LobbyEventPassStepData::GetNextDataByExp(key, exp);
    int found = -1;
    for (int step = 1; step <= next.Step && found < 0; ++step) {
        if (claimable(step, true) || claimable(step, false)) found = step;
    }
    const Row* base = nullptr;
    if (found >= 0) {
        // The bar starts at the row before the waiting step, so that with the default target it
        // ends at the waiting step itself. If there is no earlier row, the waiting step's own row
        // becomes the start.
        base = LobbyEventPassStepData::GetData(key, found - 1);
        if (!base) base = LobbyEventPassStepData::GetData(key, found);
    } else {
        base = &LobbyEventPassStepData::GetDataByExp(key, exp);
    }
    if (!base) return {};
    // As in Step, -1 asks for the row after base and another value is a fixed target.
    const Row* tgt = LobbyEventPassStepData::GetData(key, targetStep == -1 ? base->Step + 1 : targetStep);
    if (!tgt) {
        // On the last step the bar spans the last step.
        const int last = base->Step;
        // Stepping back one row keeps a real span to show. With the last two rows at 400 and 600
        // XP and 700 points, the span is 200 and the count stops at 200. A table without both rows
        // gives an empty Bar.
        base = LobbyEventPassStepData::GetData(key, last - 1);
        tgt = LobbyEventPassStepData::GetData(key, last);
        if (!base || !tgt) return {};
    }
    // A reached reward still waiting fills its step, and so does the count: the points past it belong to the steps
    // after, so the count stops at the step's span rather than reading more than the bar can hold.
    const int span = tgt->NeedXP - base->NeedXP;
    // With a span below 1 the count is left uncut, because cutting it to zero or less would lose
    // the number; the fill is full either way through Part.
    return BarOf(span >= 1 ? std::min(exp - base->NeedXP, span) : exp - base->NeedXP, span);
}

// A row.

void MiniPassItemView::Construct(LobbyEventController& lobbyEventManager, SeasonPassController& seasonPassManager,
                                 UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _seasonPassManager = &seasonPassManager;
    _userData = &userData;
    // Comes last because the InitializeInject of the derived rows sets up handlers that read
    // _seasonPassManager.
    InitializeInject();
}

// Either reward view may be absent from a layout, which is why the methods below test both
// pointers before use.
void MiniPassItemView::Bind(Refs& refs) {
    refs("index", index);
    refs.Optional("miniPassReward", miniPassReward);
    refs.Optional("miniPassRewardVip", miniPassRewardVip);
}

// Fills both sides of a list row. The row data is kept by pointer and not copied, so it must stay
// valid for as long as Reload may use it. A null row clears _data but leaves the reward views
// showing what they had.
void MiniPassItemView::SetData(const LobbyEventSeasonPassDesign* row, ISeasonStepScrollerViewController* controller) {
    _data = row;
    _controller = controller;
    if (!row) return;
    if (miniPassReward) {
        miniPassReward->Init(controller);
        miniPassReward->SetData(row->DataKey, row->Step, false);
    }
    if (miniPassRewardVip) {
        miniPassRewardVip->Init(controller);
        miniPassRewardVip->SetData(row->DataKey, row->Step, true);
    }
}

// Shows one reward only: the chosen side is filled and made active, the other is hidden. The
// next-reward and level-reward rows use this form, which leaves _controller alone.
void MiniPassItemView::SetData(const LobbyEventSeasonPassDesign* row, bool isVip) {
    _data = row;
    if (!row) return;
    if (!isVip && miniPassReward) miniPassReward->SetData(row->DataKey, row->Step, false);
    if (isVip && miniPassRewardVip) miniPassRewardVip->SetData(row->DataKey, row->Step, true);
    if (miniPassReward) miniPassReward->SetActive(!isVip);
    if (miniPassRewardVip) miniPassRewardVip->SetActive(isVip);
}

// Sends the same key and step again so that the reward views can pick up a changed state. A row
// that was never given data, or was given null, reports an error and stops here.
void MiniPassItemView::Reload() {
    if (!_data) return AppUtils::Error("Reload Error");
    if (miniPassReward) miniPassReward->SetData(_data->DataKey, _data->Step, false);
    if (miniPassRewardVip) miniPassRewardVip->SetData(_data->DataKey, _data->Step, true);
}

// The list is taken by value because this is a coroutine: its own copy stays alive across the
// waits, whatever the caller does with the original.
Task<> MiniPassItemView::GetEffectAsync(PassRewards unreceived) {
    const int step = GetStep();
    const auto holds = [&](bool isVip) { return std::ranges::count(unreceived, std::pair{step, isVip}) > 0; };
    // At most one effect plays per call. If both rewards of the step are in the list, the free one
    // is chosen; the VIP one plays when the free one isn't listed or has no view. A row with
    // neither returns without a pause.
    if (holds(false) && miniPassReward) {
        miniPassReward->GetEffect();
        co_await Delay(FreeGap);
    } else if (holds(true) && miniPassRewardVip) {
        miniPassRewardVip->GetEffect();
        co_await Delay(VipGap);
    }
}

// Redraws on three events, because each can change the pick: XP can reach a step, a purchase can
// turn the pass VIP, and a claim moves on to the next reward.
void NextRewardMiniPassItemView::InitializeInject() {
    _dataKey.Subscribe(this, [this](const std::string& key) {
        // Drops the subscriptions for the previous key first, so that its changes no longer redraw
        // this row.
        _following.Clear();
        if (key.empty() || !_seasonPassManager->GetPassEXP(key)) return;
        AnyOf(_seasonPassManager->GetPassEXP(key)->AsUnit(), MessageBus::Receive<PurchasedMsg>().AsUnit(),
              *_seasonPassManager->GetObservablePassReceived(key))
            .Subscribe(_following, [this] { Show(); });
    });
}

// Shows the reward to collect now. When none is waiting, it previews the row that GetNextDataByExp
// gives for the current XP, on the VIP side for a VIP pass and otherwise on the free side.
void NextRewardMiniPassItemView::Show() {
    const std::string& key = _dataKey.Value();
    const int exp = _seasonPassManager->GetPassEXP(key)->Value();
    const bool vip = _seasonPassManager->IsPassVip(key);
    if (const auto pick = MiniPassProgress::NextToCollect(key, exp, vip, ClaimableIn(*_seasonPassManager, key))) {
        SetData(LobbyEventPassStepData::GetData(key, pick->first), pick->second);
    } else {
        SetData(&LobbyEventPassStepData::GetNextDataByExp(key, exp), vip);
    }
}

void LevelRewardMiniPassItemView::Bind(Refs& refs) {
    MiniPassItemView::Bind(refs);
    std::string key;
    refs("dataKey", key);
    // A key written in the layout lets this row work without its owner calling SetKey. An empty
    // one leaves _dataKey untouched.
    if (!key.empty()) _dataKey = key;
}

// XP alone triggers the redraw, since Show picks its step from XP and claims play no part in it.
// The VIP state is read at that moment.
void LevelRewardMiniPassItemView::InitializeInject() {
    _dataKey.Subscribe(this, [this](const std::string& key) {
        _following.Clear();
        if (key.empty() || !_seasonPassManager->GetPassEXP(key)) return;
        _seasonPassManager->GetPassEXP(key)->AsUnit().Subscribe(_following, [this] { Show(); });
    });
}

void LevelRewardMiniPassItemView::Show() {
    const std::string& key = _dataKey.Value();
    const int exp = _seasonPassManager->GetPassEXP(key)->Value();
    SetData(&LobbyEventPassStepData::GetNextDataByExp(key, exp), _seasonPassManager->IsPassVip(key));
}

// The rows.

void MiniPassStepScrollerViewController::Bind(Refs& refs) { refs("uiItemMiniPassList", _uiItemMiniPassList); }

// Rows are matched by the index set in the layout, not by their position in _uiItemMiniPassList.
// With 5 data rows, a view with index 5 or above is skipped and keeps its earlier content.
void MiniPassStepScrollerViewController::SetData(const std::vector<const LobbyEventSeasonPassDesign*>& rows) {
    for (const Ref<MiniPassItemView>& row : _uiItemMiniPassList) {
        if (row && row->Index() >= 0 && row->Index() < static_cast<int>(rows.size()))
            row->SetData(rows[row->Index()], this);
    }
}

// Reload reports an error for a row without data, so SetData should have filled the rows before
// this is called.
void MiniPassStepScrollerViewController::Refresh() {
    for (const Ref<MiniPassItemView>& row : _uiItemMiniPassList)
        if (row) row->Reload();
}

// The bar.

void MiniPassSliderView::Construct(UserData& userData, SeasonPassController& seasonPassManager) {
    _userData = &userData;
    _seasonPassManager = &seasonPassManager;
    // Relies on Bind having found the slider. Starting at the minimum makes the first Apply slide
    // up from empty.
    _slider->SetValue(_slider->MinValue());
}

// As with the other bar, a slider on the own node comes before the "bar" reference. _targetStep
// takes -1 for the next step, as the arithmetic above expects.
void MiniPassSliderView::Bind(Refs& refs) {
    _slider = GetComponent<Slider>();
    if (!_slider) refs("bar", _slider);
    refs("passSliderType", _passSliderType);
    refs.Optional("textExp", _textExp);
    refs.Optional("levelIcon", _lobbyEventPassLevelIcon);
    refs("isCurrentLevel", _isCurrentLevel);
    refs("targetStep", _targetStep);
    refs("showMaxEXP", _showMaxEXP);
}

void MiniPassSliderView::Start() {
    // Its step icon is ready only once the whole tree has been injected.
    _dataKey.Subscribe(this, [this](const std::string& key) { Follow(key); });
}

// A key for which the controller has no XP value is ignored, and Show counts on that check when it
// reads the XP without one of its own.
void MiniPassSliderView::Follow(const std::string& key) {
    if (key.empty() || !_seasonPassManager->GetPassEXP(key)) return;
    LobbyEventData& data = _userData->LobbyEventLocal->TryAddLobbyEventData(key);
    if (_lobbyEventPassLevelIcon) {
        data.GetCurrentRewardStep().Subscribe(
            this, [this, key](int step) { _lobbyEventPassLevelIcon->SetData(key, _isCurrentLevel ? step : step + 1); });
    }
    // Only this type depends on what has been claimed, so it also listens to purchases and claims.
    // The other types are worked out from XP alone.
    if (_passSliderType == PassSliderType::NextReward) {
        AnyOf(data.EventPoint.AsUnit(), MessageBus::Receive<PurchasedMsg>().AsUnit(),
              *_seasonPassManager->GetObservablePassReceived(key))
            .Subscribe(this, [this, key] { Show(key); });
    } else {
        data.EventPoint.AsUnit().Subscribe(this, [this, key] { Show(key); });
    }
}

// Works out the bar afresh from the current XP each time. _showMaxEXP reaches only the Default
// type, where it makes the shown count start from zero; _targetStep is not used by Full.
void MiniPassSliderView::Show(const std::string& key) {
    const int exp = _seasonPassManager->GetPassEXP(key)->Value();
    switch (_passSliderType) {
        case PassSliderType::Default: return Apply(MiniPassProgress::Step(key, exp, _targetStep, _showMaxEXP));
        case PassSliderType::Full: return Apply(MiniPassProgress::Full(key, exp));
        case PassSliderType::NextReward:
            return Apply(MiniPassProgress::NextReward(key, exp, _targetStep, _seasonPassManager->IsPassVip(key),
                                                      ClaimableIn(*_seasonPassManager, key)));
    }
}

void MiniPassSliderView::Apply(const MiniPassProgress::Bar& bar) {
    // Stops the earlier slide, or two would pull the same bar towards different values when XP
    // changes twice in quick succession.
    Tween::KillAll(_slider);
    const float target = _slider->MinValue() + bar.Value * (_slider->MaxValue() - _slider->MinValue());
    Tweens::Slide(_slider, target, SliderSeconds);
    if (_textExp) _textExp->SetText(bar.HasText ? Format("{0} / {1}", bar.Shown, bar.Span) : std::string());
}

// The receive-next button.

void MiniPassReceiveNextButton::Construct(UserData& userData, SeasonPassController& seasonPassManager) {
    _userData = &userData;
    _seasonPassManager = &seasonPassManager;
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), ClickThrottle).Subscribe(this, [this] {
        OnClicked();
    });
    _dataKey.Subscribe(this, [this](const std::string& key) {
        if (key.empty() || !_seasonPassManager->GetPassEXP(key)) return;
        // The button's choice rests on XP, VIP state and claims, so a change in any of them runs
        // the search again.
        AnyOf(_seasonPassManager->GetPassEXP(key)->AsUnit(), MessageBus::Receive<PurchasedMsg>().AsUnit(),
              *_seasonPassManager->GetObservablePassReceived(key))
            .Subscribe(this, [this] { UpdateView(); });
    });
}

// Does nothing for an empty key or one without an XP value, leaving the button as it was.
void MiniPassReceiveNextButton::UpdateView() {
    const std::string& key = _dataKey.Value();
    if (const ReactiveInt* exp = key.empty() ? nullptr : _seasonPassManager->GetPassEXP(key))
        SetButtonData(key, exp->Value());
}

// Keeps the found reward in _data and _isVip for OnClicked to use, and hides the button when
// nothing can be collected.
void MiniPassReceiveNextButton::SetButtonData(const std::string& key, int exp) {
    const auto pick = MiniPassProgress::NextToCollect(key, exp, _seasonPassManager->IsPassVip(key),
                                                      ClaimableIn(*_seasonPassManager, key));
    // The pointer refers to a row of the step table. If the table has no row for the picked step,
    // it is null and the button hides as well.
    _data = pick ? LobbyEventPassStepData::GetData(key, pick->first) : nullptr;
    _isVip = pick && pick->second;
    SetActive(_data != nullptr);
}

// Checks the stored reward again before accepting it, as the state may have moved on since the
// last UpdateView. The step must be in the Unlock state, and a VIP reward also needs a VIP pass.
void MiniPassReceiveNextButton::OnClicked() {
    const std::string& key = _dataKey.Value();
    if (!_data || !_seasonPassManager->CanGetReward(key, _data->Step, _isVip, true)) return;
    if (_seasonPassManager->GetStepState(key, _data->Step) != SeasonPassStepState::Unlock) return;
    if (_isVip && !_seasonPassManager->IsPassVip(key)) return;
    // After a successful claim the button turns to the next waiting reward or hides itself. A
    // refused claim leaves it unchanged.
    if (_seasonPassManager->AcceptReward(key, _data->Step, _isVip)) UpdateView();
}

// The step labels and markers.

void PassStepEffectView::Construct(UserData&, SeasonPassController& seasonPassManager) {
    _seasonPassManager = &seasonPassManager;
    _dataKey.Subscribe(this, [this](const std::string& key) {
        // GetPassEXP can give null, in which case nothing is followed and the view keeps its look.
        ReactiveInt* exp = key.empty() ? nullptr : _seasonPassManager->GetPassEXP(key);
        if (!exp) return;
        exp->Subscribe(this, [this, key](int value) { SetExp(key, value); });
    });
}

void PassStepEffectView::Bind(Refs& refs) { refs("currentStep", _currentStep); }

// Turns XP into the reached step and leaves the drawing to the derived class's ShowReached, so a
// new kind of marker needs only that method and its own Bind.
void PassStepEffectView::SetExp(const std::string& key, int exp) {
    ShowReached(LobbyEventPassStepData::GetDataByExp(key, exp).Step);
}

void PassStepEffectText::Bind(Refs& refs) {
    // The base Bind reads _currentStep, which ShowReached compares against, so overrides have to
    // keep this call.
    PassStepEffectView::Bind(refs);
    refs.Optional("goAfterStep", _goAfterStep);
    refs.Optional("goCurrentStep", _goCurrentStep);
    refs.Optional("goBeforeStep", _goBeforeStep);
    refs("colAfterStep", _colAfterStep);
    refs("colCurrentStep", _colCurrentStep);
    refs("colBeforeStep", _colBeforeStep);
}

// Exactly one of the three comparisons holds, so at most one marker object is on. The objects and
// the colours use opposite naming: with _currentStep 3 and step 2 reached, _goAfterStep is shown
// while the label takes _colBeforeStep. At step 4, _goBeforeStep goes with _colAfterStep.
void PassStepEffectText::ShowReached(int reached) {
    if (_goAfterStep) _goAfterStep->SetActive(reached < _currentStep);
    if (_goCurrentStep) _goCurrentStep->SetActive(reached == _currentStep);
    if (_goBeforeStep) _goBeforeStep->SetActive(reached > _currentStep);
    // The label is looked up on the view's own node and may be missing, in which case only the
    // marker objects change.
    if (const auto text = GetComponent<Label>()) {
        text->SetColor(reached < _currentStep    ? _colBeforeStep
                       : reached == _currentStep ? _colCurrentStep
                                                 : _colAfterStep);
    }
}

void ScalerPassStepEffectView::Bind(Refs& refs) {
    PassStepEffectView::Bind(refs);
    refs("valueAfterScaler", _valueAfterScaler);
    refs("valueCurrentScaler", _valueCurrentScaler);
    refs("valueBeforeScaler", _valueBeforeScaler);
}

// Named like the colours: "after" applies once the reached step has passed this one. With
// _currentStep 3, reaching 4 gives _valueAfterScaler, 3 the current value and 2
// _valueBeforeScaler.
void ScalerPassStepEffectView::ShowReached(int reached) {
    GetNode()->SetScale(reached > _currentStep    ? _valueAfterScaler
                        : reached == _currentStep ? _valueCurrentScaler
                                                  : _valueBeforeScaler);
}

// The popup.

void MiniPassPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("miniPassStepScrollerController", _miniPassStepScrollerController);
    refs("uiItemNextReward", _uiItemNextReward);
    refs("eventPassTutorial", _eventPassTutorial);
    refs.Optional("textRemainTime", _textRemainTime);
}

void MiniPassPopup::Construct(LobbyEventController& lobbyEventManager, SeasonPassController& seasonPassManager) {
    _lobbyEventManager = &lobbyEventManager;
    _seasonPassManager = &seasonPassManager;
    _eventPassTutorial->SetObject(this);
    TimeUtil::IntervalRemainTime().Subscribe(this, [this] {
        // Skips the work while the label is missing, no key has been given yet or the popup is not
        // visible in the tree.
        if (!_textRemainTime || _dataKey.empty() || !GetNode()->ActiveInHierarchy()) return;
        const DateTime end = _lobbyEventManager->TryGetEventEndTime(_dataKey);
        const DateTime now = AppUtils::GetGameTime();
        // If the event has no end time, the current time stands in for it, so the text is made for
        // zero time left.
        AppUtils::LocSetFont(_textRemainTime, GetLobbyEventRemainText(end.IsSet() ? end : now, now).text);
    });
}

void MiniPassPopup::SetView(const std::string& dataKey) {
    std::vector<const LobbyEventSeasonPassDesign*> rows = LobbyEventPassStepData::GetAllData(dataKey);
    // The table's first row gets no line in the list, so the view with index 0 shows the second
    // row. This matches the searches above, which begin at step 1. The check is needed because
    // erasing from an empty vector is undefined.
    if (!rows.empty()) rows.erase(rows.begin());
    _miniPassStepScrollerController->SetData(rows);
    _uiItemNextReward->SetKey(dataKey);
}

void MiniPassPopup::Show(bool instantAction, const ViewArgs& args) {
    // The child widgets are gathered once, on the first show, before the loops below hand them the
    // key. Widgets added to the tree later would not be in these lists.
    if (!setList) {
        _activeByLobbyEventPassPurchases = GetComponentsInChildren<OnOffyLobbyEventPassPurchased>(true);
        _sliderMiniPasses = GetComponentsInChildren<MiniPassSliderView>(true);
        _textPassStepEffects = GetComponentsInChildren<PassStepEffectText>(true);
        _buttonMiniPassReceiveNexts = GetComponentsInChildren<MiniPassReceiveNextButton>(true);
        _scalerPassStepEffects = GetComponentsInChildren<ScalerPassStepEffectView>(true);
        _isVipViews = GetComponentsInChildren<LobbyEventPassIsVipView>(true);
        setList = true;
    }
    // A show without a key argument skips this block, so the popup reopens on the event it had
    // before, with its subscriptions still in place.
    if (const std::optional<std::string> key = ArgAt<std::string>(args)) {
        _dataKey = *key;
        _lobbyEventManager->IsAlreadyAcceptReward(*key, 0, false);  // creates the record that the widgets read
        SetView(*key);
        for (const auto& view : _activeByLobbyEventPassPurchases) view->SetData(*key);
        for (const auto& slider : _sliderMiniPasses) slider->SetKey(*key);
        for (const auto& text : _textPassStepEffects) text->SetKey(*key);
        for (const auto& button : _buttonMiniPassReceiveNexts) button->SetKey(*key);
        for (const auto& scaler : _scalerPassStepEffects) scaler->SetKey(*key);
        // Without a second argument the guide type falls back to None, which makes OnFinishedShow
        // switch the tutorial button off.
        _tutorialType = ArgAt<SeasonStepGuideViewType>(args, 1).value_or(SeasonStepGuideViewType::None);
        // Ends the claim subscription of the previous show, so that repeated shows don't refresh
        // the rows several times per claim.
        _disposable.Clear();
        if (const auto received = _seasonPassManager->GetObservablePassReceived(*key))
            received->Subscribe(_disposable, [this] { _miniPassStepScrollerController->Refresh(); });
    }
    // Stands outside the block above because these views don't follow the VIP state themselves;
    // each show makes them read it again.
    for (const auto& view : _isVipViews) view->SetData(_dataKey);
    BasePopup::Show(instantAction, args);
    // Reads the rows' state again on each show, including one without a key, where SetView hasn't
    // run.
    _miniPassStepScrollerController->Refresh();
}

void MiniPassPopup::OnFinishedShow() {
    BasePopup::OnFinishedShow();
    if (_tutorialType == SeasonStepGuideViewType::None) {
        _eventPassTutorial->SetButton(false);
        return;
    }
    // The list is taken before TryStartPastPassRewards, so it holds what was unreceived before
    // that call. An empty result doesn't overwrite a list that is still waiting for its effects.
    PassRewards pending = _lobbyEventManager->GetAllUnreceivedPassRewards(_dataKey);
    if (!pending.empty()) _getAllUnreceived = std::move(pending);
    _lobbyEventManager->TryStartPastPassRewards(_dataKey);
    _eventPassTutorial->SetView(_tutorialType, _getAllUnreceived);
}

// Plays the collect effects row by row, each waiting for the one before. Rows that are hidden or
// have no reward in the list are left out beforehand, so they cost no pause.
Task<> MiniPassPopup::StartReceiveAllRewardsFX() {
    std::vector<Ref<MiniPassItemView>> rows;
    for (const Ref<MiniPassItemView>& row : _miniPassStepScrollerController->GetItemMiniPassList()) {
        if (!row || !row->GetNode()->ActiveInHierarchy()) continue;
        const int step = row->GetStep();
        if (std::ranges::count(_getAllUnreceived, std::pair{step, false}) ||
            std::ranges::count(_getAllUnreceived, std::pair{step, true}))
            rows.push_back(row);
    }
    // A copy for the whole run: the member could be replaced during a wait, for example by another
    // OnFinishedShow, and the rows should still work from one list.
    const PassRewards rewards = _getAllUnreceived;
    for (const Ref<MiniPassItemView>& row : rows) {
        // Each wait can last long enough for a row or the game scene to go away, so both are
        // checked again before the next effect.
        if (!row || !SceneGame::Exist()) break;
        co_await row->GetEffectAsync(rewards);
    }
    // Emptied after the run, also when the loop broke off early, so the same rewards don't play
    // again.
    _getAllUnreceived.clear();
    // An AfterEvent guide is used up by this run; other guide types keep their value.
    if (_tutorialType == SeasonStepGuideViewType::AfterEvent) _tutorialType = SeasonStepGuideViewType::None;
}

}  // namespace orvale
