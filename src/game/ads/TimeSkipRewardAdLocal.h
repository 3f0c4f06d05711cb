#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

namespace orvale {

/// Today's ads that skipped a wait, and those that freed a bubble.
struct TimeSkipRewardAdLocal {
    ReactiveProperty<int> DayOfYear;
    ReactiveProperty<DateTime> LastWatchTime;
    ReactiveProperty<int> WatchCnt;
    ReactiveProperty<int> BubbleDayOfYear;
    ReactiveProperty<DateTime> BubbleLastWatchTime;
    ReactiveProperty<int> BubbleWatchCnt;
    ORVALE_FIELDS(DayOfYear, LastWatchTime, WatchCnt, BubbleDayOfYear, BubbleLastWatchTime, BubbleWatchCnt)

    /// Resets each half that belongs to another day.
    void OnLoaded();
    void Reset();
    void BubbleReset();
};

}  // namespace orvale
