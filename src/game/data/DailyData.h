#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace orvale {

/// Stamps work that is done once a day, once a week or every few minutes.
struct DailyData {
    DateTime DailyTime;
    ORVALE_FIELDS(DailyTime)

    /// Each gives the previous stamp in `date`, and stamps anew when the period has passed.
    bool TryChangeDay(DateTime& date);
    bool TryChangeWeek(DateTime& date);
    bool TryChangeMin(int min, DateTime& date);
};

/// A counter that starts again each day.
struct DailyDataLocal {
    DateTime DailyTime;
    int DailyCount = 0;
    ORVALE_FIELDS(DailyTime, DailyCount)

    int AddDailyCount();
    int GetDailyCount();
    bool IsNeedToChange() const;
};

/// A counter that starts again each Monday.
struct WeeklyDataLocal {
    DateTime WeeklyTime;
    int WeeklyCount = 0;
    ORVALE_FIELDS(WeeklyTime, WeeklyCount)

    int AddWeeklyCount();
    int GetWeeklyCount();
};

}  // namespace orvale
