// The event's point multiplier, stretched by ads, and the badges of what an action earns.
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/MessageBus.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventMessages.h"

#include <cmath>

namespace orvale {
namespace {

// FreePlus counts as running even though an ad can still stretch it; Free does not, since there
// the multiplier is only on offer.
bool IsRunning(MultipleType type) { return type == MultipleType::FreePlus || type == MultipleType::Full; }

// A missing or unknown name yields the fallback. The callers pass their current field, so its
// default of Halloween_0 stays in place.
LobbyEvent EventNamed(Refs& refs, LobbyEvent fallback) {
    std::string name;
    refs("lobbyEvent", name);
    return EnumFromName<LobbyEvent>(name).value_or(fallback);
}

// The key is captured by value because the filter lives on in the stream after this call has
// returned.
Stream<MultipleTimeUpdateMsg> MultipleUpdates(const std::string& key) {
    return MessageBus::Receive<MultipleTimeUpdateMsg>().Where(
        [key](const MultipleTimeUpdateMsg& msg) { return msg.EventKey == key; });
}

}  // namespace

ORVALE_COMPONENT(MultipleEventPointView)
ORVALE_COMPONENT(CanMultipleEventPointView)
ORVALE_COMPONENT(CanEarnEventPointView)
ORVALE_COMPONENT(CanEarnEventPointsObjView)

std::string LobbyEventMultipleText(float multipleValue) {
    // The tolerance absorbs float noise just above a whole number: 2.0004 is written without
    // decimals, while 1.5 differs from 1 by 0.5 and keeps one.
    const bool whole = std::abs(multipleValue - std::trunc(multipleValue)) < 0.001f;
    return "x" + AppUtils::LocNumber(multipleValue, whole ? "N0" : "N1");
}

std::string LobbyEventMultipleRemainText(TimeSpan left) {
    const int64_t seconds = static_cast<int64_t>(std::trunc(left.TotalSeconds()));
    // Part seconds are dropped and hours never roll over into days: 125.9 s gives "02:05", 3725 s
    // gives "1:02:05" and 90000 s gives "25:00:00".
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (hours >= 1) return Format("{0}:{1:D2}:{2:D2}", hours, minutes, rest);
    return Format("{0:D2}:{1:D2}", minutes, rest);
}

DateTime ExtendedMultipleEndTime(DateTime end, DateTime now, int added, int max) {
    // An unset or past end counts from now, so time already run out does not eat into the
    // extension. With added 30 and max 60, an expired end becomes 30 minutes from now, one 20
    // minutes ahead becomes 50, and one 50 minutes ahead would reach 80 and is cut to 60.
    if (!end.IsSet() || end < now) end = now;
    end = end.AddMinutes(added);
    const DateTime cap = now.AddMinutes(max);
    return end > cap ? cap : end;
}

// The multiplier.

void MultipleEventPointView::Bind(Refs& refs) {
    _lobbyEvent = EventNamed(refs, _lobbyEvent);
    refs("btnFree", _btnFree);
    refs("goRemainTime", _goRemainTime);
    refs("textFree", _textFree);
    refs("textRemainTime", _textRemainTime);
    refs("textMultiple", _textMultiple);
}

void MultipleEventPointView::Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _lobbyEventManager = &lobbyEventManager;
    // The enum's name is the key for the design row, the stored end time and the messages, so it
    // has to be set before anything below uses it.
    _lobbyEventStr = std::string(EnumName(_lobbyEvent));
    if (const auto* row = Design::Find<LobbyEventDesign>(_lobbyEventStr)) {
        _textMultiple->SetText(LobbyEventMultipleText(row->MultipleValue));
        _addedMultipleMinutes = row->AddedMultipleTime;
        _maxMultipleMinutes = row->MaxMultipleTime;
    }
    SetActive();
    // This fills _endTime and _multipleType, which ShowRemainTime reads, so it has to come first.
    SetView();
    ShowRemainTime();
    // The countdown redraws on each interval tick and after an ad, but only while the multiplier
    // runs. Messages with FromTimer set are left out because ShowRemainTime publishes those itself
    // and would otherwise be called again from its own message.
    AnyOf(
        TimeUtil::IntervalRemainTime(),
        MultipleUpdates(_lobbyEventStr).Where([](const MultipleTimeUpdateMsg& msg) { return !msg.FromTimer; }).AsUnit())
        .Where([this] { return IsRunning(_multipleType); })
        .Subscribe(this, [this] { ShowRemainTime(); });
    TimeUtil::IntervalDay().Subscribe(this, [this] { SetActive(); });
    MultipleUpdates(_lobbyEventStr).Subscribe(this, [this] { SetView(); });
    _btnFree->OnClick().Subscribe(this, [this] { OnClickFree(); });
}

void MultipleEventPointView::SetActive() { Component::SetActive(_lobbyEventManager->CanMultiplePoint(_lobbyEventStr)); }

void MultipleEventPointView::SetView() {
    // The call writes the end time into its second argument, so state and deadline are refreshed
    // together. In FreePlus both the ad button and the countdown are visible; in Full only the
    // countdown is, and in Free only the button.
    _multipleType = _lobbyEventManager->GetCurrentMultipleType(_lobbyEventStr, _endTime);
    if (_multipleType == MultipleType::FreePlus) _textFree->SetText("1/2");
    if (_multipleType == MultipleType::Free) _textFree->SetText("2/2");
    _btnFree->SetActive(_multipleType == MultipleType::Free || _multipleType == MultipleType::FreePlus);
    _goRemainTime->SetActive(IsRunning(_multipleType));
}

void MultipleEventPointView::ShowRemainTime() {
    const TimeSpan left = _endTime - AppUtils::GetGameTime();
    // Less than one whole second counts as over: 0.9 s truncates to 0. The state is then read
    // again and the other views of this event are told, marked as coming from the timer.
    if (std::trunc(left.TotalSeconds()) >= 1) {
        _textRemainTime->SetText(LobbyEventMultipleRemainText(left));
    } else {
        SetView();
        MessageBus::Publish(MultipleTimeUpdateMsg{_lobbyEventStr, true});
    }
    // One more extension fits under the cap again.
    if (_multipleType == MultipleType::Full && left.TotalSeconds() / 60 < _maxMultipleMinutes - _addedMultipleMinutes)
        SetView();
}

Task<> MultipleEventPointView::OnClickFree() {
    // Without a completed ad nothing is logged, stored or published.
    if (!co_await AdsController::Instance().AsyncShowRewardAd(RewardAdsType::Event_HappyHour)) co_return;
    AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(RewardAdsType::Event_HappyHour, "", 0);
    const DateTime now = AppUtils::GetGameTime();
    // The extension starts from the stored end rather than this view's copy, and it is stored
    // before the message goes out, so listeners that read the state again find the new end.
    _lobbyEventLocal->SetMultipleEndTime(
        _lobbyEventStr, ExtendedMultipleEndTime(_lobbyEventLocal->GetMultipleEndTime(_lobbyEventStr), now,
                                                _addedMultipleMinutes, _maxMultipleMinutes));
    MessageBus::Publish(MultipleTimeUpdateMsg{_lobbyEventStr, false});
}

// The mark.

void CanMultipleEventPointView::Bind(Refs& refs) {
    _lobbyEvent = EventNamed(refs, _lobbyEvent);
    refs("goList", _goList);
    refs.Optional("textMultiple", _textMultiple);
    refs("isSelfActiveDisabled", _isSelfActiveDisabled);
}

void CanMultipleEventPointView::Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventStr = std::string(EnumName(_lobbyEvent));
    if (const auto* row = Design::Find<LobbyEventDesign>(_lobbyEventStr)) {
        for (const Ref<Label>& text : _textMultiple) text->SetText(LobbyEventMultipleText(row->MultipleValue));
    }
    SetView();
    MultipleUpdates(_lobbyEventStr).Subscribe(this, [this] { SetView(); });
    // With the flag set, this view never touches its own visibility and leaves it to whoever owns
    // the node; SetActive checks the flag as well because it can be called from outside.
    if (!_isSelfActiveDisabled) {
        SetActive();
        TimeUtil::IntervalDay().Subscribe(this, [this] { SetActive(); });
    }
}

void CanMultipleEventPointView::SetView() {
    _multipleType = _lobbyEventManager->GetCurrentMultipleType(_lobbyEventStr, _endTime);
    // The first object needs Free exactly, so in a state such as Cant both objects are hidden.
    // Either slot may be absent or null.
    if (!_goList.empty() && _goList[0]) _goList[0]->SetActive(_multipleType == MultipleType::Free);
    if (_goList.size() > 1 && _goList[1]) _goList[1]->SetActive(IsRunning(_multipleType));
}

void CanMultipleEventPointView::SetActive() {
    // Callers may get here before Construct has supplied the controller and the key.
    if (!_lobbyEventManager || _lobbyEventStr.empty() || _isSelfActiveDisabled) return;
    Component::SetActive(_lobbyEventManager->CanMultiplePoint(_lobbyEventStr));
}

// The badge.

void CanEarnEventPointView::Bind(Refs& refs) {
    _lobbyEvent = EventNamed(refs, _lobbyEvent);
    refs("textPoint", Text_Point);
    refs.Optional("goMultiple", Go_Multiple);
    refs.Optional("textMultiples", Text_Multiples);
    std::string earnType;
    refs("lobbyEventEarnType", earnType);
    if (const auto type = EnumFromName<LobbyEventEarnType>(earnType)) _lobbyEventEarnType = *type;
}

void CanEarnEventPointView::Construct(LobbyEventController& lobbyEventManager) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventStr = std::string(EnumName(_lobbyEvent));
    const auto* row = Design::Find<LobbyEventDesign>(_lobbyEventStr);
    // Leaving here keeps _connected false, so no point text is ever written, and none of the
    // subscriptions below are made.
    if (!row) return AppUtils::Error("Failed to connect " + _lobbyEventStr + " from CanEarnEventPointView!");
    _connected = true;
    _multipleValue = row->MultipleValue;
    _pass = row->EventType == LobbyEventType::EventPass;
    if (const Ref<Node> parent = GetNode()->Parent()) {
        // A holder on the direct parent overrides the kind read in Bind. This has to precede the
        // subscription below, which is made for one fixed kind.
        if (const auto holder = parent->GetComponent<CanEarnEventPointsObjView>())
            _lobbyEventEarnType = holder->lobbyEventEarnType;
    }
    Show(Earns());
    lobbyEventManager.ObservableCanEarnEventPoint(_lobbyEvent, _lobbyEventEarnType).Subscribe(this, [this] {
        Show(Earns());
    });
    SetMultiple();
    MultipleUpdates(_lobbyEventStr).Subscribe(this, [this] { SetMultiple(); });
}

void CanEarnEventPointView::CheckEnable() {
    // Points may arrive before Construct. They are kept, and Construct shows them once the
    // controller is there.
    if (!_lobbyEventManager) return;
    Show(Earns());
}

bool CanEarnEventPointView::Earns() const {
    // A badge that its screen has not yet given the action's points would show a figure that nobody counted.
    return _pointGiven && _point >= 1 && _lobbyEventManager &&
           _lobbyEventManager->CanEarnEventPoint(_lobbyEventStr, _lobbyEventEarnType);
}

void CanEarnEventPointView::SetText(int point) {
    // Both fields are set before CheckEnable because Earns reads them; 0 points hide the badge.
    _point = point;
    _pointGiven = true;
    CheckEnable();
    ShowPointText();
    SetMultiple();
}

void CanEarnEventPointView::SetApplyMultiple(bool applyMultiple) {
    _applyMultiple = applyMultiple;
    SetMultiple();
}

void CanEarnEventPointView::Show(bool shown) {
    // Visibility changes first, since ShowPointText writes nothing while the node is inactive.
    Component::SetActive(shown);
    ShowPointText();
}

void CanEarnEventPointView::ShowPointText() {
    // A board makes dozens of badges at once, most of them hidden, and a holder gives each its points as it fills: a
    // text is laid out only once it can be seen, and only once its points are known and its season read.
    if (!_pointGiven || !_connected || !ActiveSelf()) return;
    std::string text = Format(_pass ? "+{0}" : "x{0}", _point);
    // The last text survives hiding, so showing the badge again with the same points costs no new
    // layout.
    if (text == _pointText) return;
    AppUtils::LocSetFont(Text_Point, text);
    _pointText = std::move(text);
}

void CanEarnEventPointView::SetMultiple() {
    if (!Go_Multiple) return;
    if (_applyMultiple && _lobbyEventManager) {
        DateTime end;
        // A factor of 1 never shows the mark, even while the multiplier runs. The end time is
        // required by the call but not used here.
        _isMultipleTime =
            _multipleValue > 1 && IsRunning(_lobbyEventManager->GetCurrentMultipleType(_lobbyEventStr, end));
        Go_Multiple->SetActive(_isMultipleTime);
        // The factor is written only where it is shown.
        if (_isMultipleTime)
            for (const Ref<Label>& text : Text_Multiples) text->SetText(LobbyEventMultipleText(_multipleValue));
    } else {
        Go_Multiple->SetActive(false);
    }
}

void CanEarnEventPointsObjView::Bind(Refs& refs) {
    std::string earnType;
    refs("lobbyEventEarnType", earnType);
    // Badges directly under this node copy the kind in their Construct, so a change made after
    // that does not reach them.
    if (const auto type = EnumFromName<LobbyEventEarnType>(earnType)) lobbyEventEarnType = *type;
    refs.Optional("canEarnEventPoints", CanEarnEventPoints);
}

}  // namespace orvale
