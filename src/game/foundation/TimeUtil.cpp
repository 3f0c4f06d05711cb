/*
 * Reads clocks, tests date ranges, drives periodic signals and turns remaining times into text.
 * The day and hour signals poll a reading each second and pass on its changes; they and the second
 * signal live in one SharedStreams, whereas each count-down runs its own timer. Two Unix
 * conversions exist side by side: ToEpochSeconds takes the date's digits as UTC, while
 * DateTimeAssistant converts to UTC first.
 */
#include "game/foundation/TimeUtil.h"

#include "engine/base/RunInstance.h"
#include "game/foundation/AppUtils.h"

#include <cmath>

namespace orvale {
namespace {

Stream<> EverySecond(TimeKind kind = TimeKind::Scaled) { return Clock::Interval(1, kind); }

/// Signals when a polled reading differs from the last one, beginning with the present one.
Stream<> ChangesOf(DateTime (*read)()) {
    // The reading taken now is the baseline: it lets the first tick notice a change, and Skip(1)
    // keeps it from being signalled itself.
    return EverySecond().Select(read).StartWith(read()).DistinctUntilChanged().Skip(1).AsUnit().Share();
}

DateTime CurrentHour() {
    const DateTime now = TimeUtil::Now();
    return now.Date().AddHours(now.Hour());
}

struct SharedStreams {
    Stream<> day = ChangesOf(DateTime::Today);
    Stream<> hour = ChangesOf(CurrentHour);
    Stream<> second = EverySecond().StartWith().Share();
};

TimeSpan SinceEpoch(DateTime date) { return date.ToUniversalTime() - TimeUtil::Epoch; }

}  // namespace

namespace TimeUtil {

DateTime Now() { return DateTime::Now(); }

// 20240315 becomes 15 March 2024; 20241301 has no such month and gives the minimum.
DateTime ParseIntToDateTime(int date) {
    return DateTime::TryParseExact(std::to_string(date), "yyyyMMdd").value_or(DateTime::MinValue());
}

bool IsInside(DateTime date, DateTime min, DateTime max) { return min <= date && date <= max; }

bool IsCollapsed(DateTime aStart, DateTime aEnd, DateTime bStart, DateTime bEnd) {
    // The last two tests catch a first range inside the second: for 5 to 6 and 1 to 10, neither 1
    // nor 10 lies in the first, but 5 lies in the second.
    return IsInside(bStart, aStart, aEnd) || IsInside(bEnd, aStart, aEnd) || IsInside(aStart, bStart, bEnd) ||
           IsInside(aEnd, bStart, bEnd);
}

bool IsCollapsedAny(DateTime start, DateTime end, const std::vector<DateTime>& startList,
                    const std::vector<DateTime>& endList) {
    for (size_t i = 0; i < startList.size() && i < endList.size(); ++i) {
        if (IsCollapsed(start, end, startList[i], endList[i])) {
            return true;
        }
    }
    return false;
}

int64_t GetEpochTimestamp() { return ToEpochSeconds(DateTime::UtcNow()); }

int64_t ToEpochSeconds(DateTime timestamp) { return DateTimeOffset(timestamp, TimeSpan::Zero()).ToUnixTimeSeconds(); }

Stream<> IntervalDay() { return RunInstance<SharedStreams>().day; }

Stream<> IntervalHour() { return RunInstance<SharedStreams>().hour; }

Stream<> IntervalRemainTime() { return RunInstance<SharedStreams>().second.StartWith(); }

Stream<int> CountDown(int countTime, bool ignoreTimeScale) {
    // Each subscriber gets a counter of its own. From 3 it yields 3, 2, 1; the 0 ends the stream,
    // and a start of 0 or less ends it without a value.
    return Stream<int>::Defer([=] {
        return EverySecond(ignoreTimeScale ? TimeKind::Real : TimeKind::Scaled)
            .StartWith()
            .Select([left = countTime]() mutable { return left--; })
            .TakeWhile([](int left) { return left > 0; });
    });
}

std::string ToDayTimeString(TimeSpan time) {
    const auto minutes = static_cast<int>(time.TotalMinutes());
    if (minutes >= 1) {
        return AppUtils::GetTwoDuration_Min(static_cast<float>(minutes));
    }
    // 59.4 seconds left has 59 whole seconds and shows 60; half a second, or a time already past,
    // shows 1.
    return AppUtils::LocFormat("DurationInfo_Seconds", std::max(time, TimeSpan::Zero()).Seconds() + 1);
}

namespace {

/// The unit texts of every duration the game shows, so that one span reads the same on every screen: "1d 5h".
std::string Units(std::initializer_list<std::pair<const char*, int64_t>> parts) {
    std::vector<std::string> texts;
    for (const auto& [term, count] : parts) texts.push_back(AppUtils::LocFormat(term, count));
    return Strings::Join(texts, " ");
}

constexpr const char* Days = "DurationInfo_Days";
constexpr const char* Hours = "DurationInfo_Hours";
constexpr const char* Minutes = "DurationInfo_Minutes";
constexpr const char* Seconds = "DurationInfo_Seconds";

}  // namespace

std::string ToTimeString(TimeSpan time) {
    if (time <= TimeSpan::Zero()) {
        return Units({{Seconds, 0}});
    }
    if (time.TotalDays() >= 1) {
        // Hours() starts again at 24, so 30 hours need TotalHours() to read 30 and not 6.
        return Units(
            {{Hours, static_cast<int64_t>(time.TotalHours())}, {Minutes, time.Minutes()}, {Seconds, time.Seconds()}});
    }
    if (time.TotalHours() >= 1) {
        // Below a day, zero units are dropped from the end only: 2 h 0 min 5 s keeps its 0
        // minutes, 2 h exactly shows hours alone.
        if (time.Seconds() != 0)
            return Units({{Hours, time.Hours()}, {Minutes, time.Minutes()}, {Seconds, time.Seconds()}});
        if (time.Minutes() != 0) return Units({{Hours, time.Hours()}, {Minutes, time.Minutes()}});
        return Units({{Hours, time.Hours()}});
    }
    if (time.TotalMinutes() >= 1) {
        if (time.Seconds() != 0) return Units({{Minutes, time.Minutes()}, {Seconds, time.Seconds()}});
        return Units({{Minutes, time.Minutes()}});
    }
    return Units({{Seconds, time.Seconds()}});
}

std::string ToDayHourTimeString(TimeSpan time) {
    if (time.TotalDays() >= 1) {
        return Units({{Days, time.Days()}, {Hours, time.Hours()}});
    }
    // Less than an hour, even zero, shows as 1 hour.
    return Units({{Hours, time.TotalHours() < 1 ? 1 : time.Hours()}});
}

}  // namespace TimeUtil

int64_t DateTimeAssistant::ToUnixTime(DateTime date) { return std::llrint(SinceEpoch(date).TotalSeconds()); }

int64_t DateTimeAssistant::ToUnixTimeMilliseconds(DateTime date) {
    return std::llrint(SinceEpoch(date).TotalMilliseconds());
}

// Takes milliseconds, so a result of ToUnixTime, in seconds, must be multiplied by 1000 first.
DateTime DateTimeAssistant::UnixTimeToDateTime(int64_t milliseconds) {
    return DateTimeOffset::FromUnixTimeMilliseconds(milliseconds).LocalDateTime();
}

}  // namespace orvale
