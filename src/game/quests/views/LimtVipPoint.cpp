/*
 * A countdown label beside a point bonus, with a tip that a tap opens or closes. Init may be
 * called repeatedly, and the tip's timer runs apart from the countdown.
 */
#include "game/quests/views/LimtVipPoint.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/quests/QuestMessages.h"

namespace orvale {
namespace {

constexpr double TipsDuration = 3;

}  // namespace

ORVALE_COMPONENT(LimtVipPoint)

void LimtVipPoint::Bind(Refs& refs) {
    refs("vipTime", _vipTime);
    refs("vipPoint", _vipPoint);
    refs("tips", _tips);
}

void LimtVipPoint::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
        _tips->SetActive(!_tips->ActiveSelf());
        // Drops the timer of an earlier tap. With taps at 0, 1 and 2 seconds, the tip would
        // otherwise close at 3 instead of 5.
        _tipsShown.Clear();
        Clock::After(_tipsShown, TipsDuration, [this] { _tips->SetActive(false); });
    });
}

void LimtVipPoint::Init(bool show, int second, int point) {
    _countdown.Clear();
    SetActive(show);
    if (!show) return;

    _vipPoint->SetText(Format("+{0}", point));
    ShowTime(second);
    // By the calendar, so that it stays right across a pause.
    Clock::Interval(1).Subscribe(_countdown, [this, end = TimeUtil::Now().AddSeconds(second)] {
        const double left = (end - TimeUtil::Now()).TotalSeconds();
        // Rounded because ticks can come slightly late: 58.98 seconds left reads 59, not 58.
        if (left > 0) return ShowTime(static_cast<int>(std::lround(left)));
        _countdown.Clear();
        MessageBus::Publish(LimitVipPointChange{});
    });
}

void LimtVipPoint::ShowTime(int second) {
    _vipTime->SetText(AppUtils::GetDuration_Min_Sec(static_cast<float>(second)));
}

}  // namespace orvale
