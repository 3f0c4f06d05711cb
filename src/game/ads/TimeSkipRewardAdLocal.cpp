/*
 * Clears the ad counts of waits and of bubbles separately, each stamped with the day of its own
 * reset, so loading again on the same day keeps what was counted.
 */
#include "game/ads/TimeSkipRewardAdLocal.h"

#include "game/foundation/TimeUtil.h"

namespace orvale {

void TimeSkipRewardAdLocal::OnLoaded() {
    const int today = TimeUtil::Now().DayOfYear();
    if (DayOfYear.Value() != today) {
        Reset();
    }
    if (BubbleDayOfYear.Value() != today) {
        BubbleReset();
    }
}

void TimeSkipRewardAdLocal::Reset() {
    DayOfYear.SetValue(TimeUtil::Now().DayOfYear());
    // So far back that no delay counted from it can still be running.
    LastWatchTime.SetValue(DateTime::MinValue());
    WatchCnt.SetValue(0);
}

void TimeSkipRewardAdLocal::BubbleReset() {
    BubbleDayOfYear.SetValue(TimeUtil::Now().DayOfYear());
    BubbleLastWatchTime.SetValue(DateTime::MinValue());
    BubbleWatchCnt.SetValue(0);
}

}  // namespace orvale
