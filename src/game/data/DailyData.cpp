/*
 * Decides by game time whether a day, a week or some minutes have passed since a stamp, and renews
 * the stamp when they have. The counters check this on each read, so they reset lazily, with no
 * timer.
 */
#include "game/data/DailyData.h"

#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

// An unset stamp counts as old, so the first check is always due.
bool IsFromEarlierDay(DateTime stamp) { return !stamp.IsSet() || AppUtils::GetFlooredDiffDays(stamp) >= 1; }

bool IsFromEarlierWeek(DateTime stamp) { return !stamp.IsSet() || AppUtils::GetFlooredDiffWeeks(stamp) >= 1; }

bool RestampIf(bool due, DateTime& stamp, DateTime& previous) {
    // Copied before the stamp is overwritten, and also when nothing is due, so the caller gets the
    // old value either way.
    previous = stamp;
    if (due) {
        stamp = AppUtils::GetGameTime();
    }
    return due;
}

}  // namespace

bool DailyData::TryChangeDay(DateTime& date) { return RestampIf(IsFromEarlierDay(DailyTime), DailyTime, date); }

bool DailyData::TryChangeWeek(DateTime& date) { return RestampIf(IsFromEarlierWeek(DailyTime), DailyTime, date); }

bool DailyData::TryChangeMin(int min, DateTime& date) {
    const bool due = !DailyTime.IsSet() || (AppUtils::GetGameTime() - DailyTime).TotalMinutes() >= min;
    return RestampIf(due, DailyTime, date);
}

int DailyDataLocal::AddDailyCount() {
    // Reading through GetDailyCount resets a stale count first: yesterday's 4 becomes 0, and this
    // returns 1.
    DailyCount = GetDailyCount() + 1;
    return DailyCount;
}

int DailyDataLocal::GetDailyCount() {
    if (IsNeedToChange()) {
        DailyCount = 0;
        DailyTime = AppUtils::GetGameTime();
    }
    return DailyCount;
}

bool DailyDataLocal::IsNeedToChange() const { return IsFromEarlierDay(DailyTime); }

int WeeklyDataLocal::AddWeeklyCount() {
    WeeklyCount = GetWeeklyCount() + 1;
    return WeeklyCount;
}

int WeeklyDataLocal::GetWeeklyCount() {
    // Going by the stamp's week, a count of 6 left from last week reads as 0, and the next add
    // gives 1.
    if (IsFromEarlierWeek(WeeklyTime)) {
        WeeklyCount = 0;
        WeeklyTime = AppUtils::GetGameTime();
    }
    return WeeklyCount;
}

}  // namespace orvale
