#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Stream.h"

#include <vector>

namespace orvale {

/// Local time, date ranges, count-downs and the texts of remaining times.
namespace TimeUtil {

constexpr DateTime Epoch = DateTime::UnixEpoch();

DateTime Now();
/// Reads yyyyMMdd; the minimum date-time when the number is no date.
DateTime ParseIntToDateTime(int date);

/// Ranges include both ends.
bool IsInside(DateTime date, DateTime min, DateTime max);
bool IsCollapsed(DateTime aStart, DateTime aEnd, DateTime bStart, DateTime bEnd);
bool IsCollapsedAny(DateTime start, DateTime end, const std::vector<DateTime>& startList,
                    const std::vector<DateTime>& endList);

int64_t GetEpochTimestamp();
/// Counts a local time as if it were UTC.
int64_t ToEpochSeconds(DateTime timestamp);

/// A signal within a second after each local midnight, and after each full hour.
Stream<Unit> IntervalDay();
Stream<Unit> IntervalHour();
/// A signal at once and then every second, with all subscribers in step.
Stream<Unit> IntervalRemainTime();
/// countTime, ..., 1, one value a second and the first at once; completes a second after the 1.
Stream<int> CountDown(int countTime, bool ignoreTimeScale);

/// Localised: the two largest units, or in the last minute the seconds from 60 down to 1.
std::string ToDayTimeString(TimeSpan time);
/// "02h 05m 09s"
std::string ToTimeString(TimeSpan time);
/// "01d 05h"
std::string ToDayHourTimeString(TimeSpan time);

}  // namespace TimeUtil

/// Unix time. A date that is not UTC is read as local.
namespace DateTimeAssistant {

int64_t ToUnixTime(DateTime date);
int64_t ToUnixTimeMilliseconds(DateTime date);
DateTime UnixTimeToDateTime(int64_t milliseconds);

}  // namespace DateTimeAssistant

/// A stopwatch that counts the steps of a long sequence. It writes nothing.
struct DeltaTimeLogger {
    explicit DeltaTimeLogger(std::string name) : title(std::move(name)) {}

    void Check(std::string_view) {
        check = TimeUtil::Now();
        ++checkCount;
    }

    std::string title;
    DateTime start = TimeUtil::Now();
    DateTime check = start;
    int checkCount = 0;
};

}  // namespace orvale
