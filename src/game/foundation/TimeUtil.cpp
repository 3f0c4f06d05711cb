#include "game/foundation/TimeUtil.h"

#include "engine/base/RunInstance.h"
#include "game/foundation/AppUtils.h"

#include <cmath>

namespace orvale {
namespace {

Stream<> EverySecond(TimeKind kind = TimeKind::Scaled) { return Clock::Interval(1, kind); }

/// Signals when a polled reading differs from the last one, beginning with the present one.
Stream<> ChangesOf(DateTime (*read)()) {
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

DateTime ParseIntToDateTime(int date) {
    return DateTime::TryParseExact(std::to_string(date), "yyyyMMdd").value_or(DateTime::MinValue());
}

bool IsInside(DateTime date, DateTime min, DateTime max) { return min <= date && date <= max; }

bool IsCollapsed(DateTime aStart, DateTime aEnd, DateTime bStart, DateTime bEnd) {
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
    return AppUtils::LocFormat("DurationInfo_Seconds", std::max(time, TimeSpan::Zero()).Seconds() + 1);
}

std::string ToTimeString(TimeSpan time) {
    if (time <= TimeSpan::Zero()) {
        return "00s";
    }
    if (time.TotalDays() >= 1) {
        return Format("{0:D2}h {1:mm}m {1:ss}s", static_cast<int>(time.TotalHours()), time);
    }
    if (time.TotalHours() >= 1) {
        return time.ToString(time.Seconds() != 0 ? "hh'h 'mm'm 'ss's'" : time.Minutes() != 0 ? "hh'h 'mm'm'" : "hh'h'");
    }
    if (time.TotalMinutes() >= 1) {
        return time.ToString(time.Seconds() != 0 ? "mm'm 'ss's'" : "mm'm'");
    }
    return time.ToString("ss's'");
}

std::string ToDayHourTimeString(TimeSpan time) {
    if (time.TotalDays() >= 1) {
        return time.ToString("dd'd 'hh'h'");
    }
    return time.TotalHours() < 1 ? "01h" : time.ToString("hh'h'");
}

}  // namespace TimeUtil

int64_t DateTimeAssistant::ToUnixTime(DateTime date) { return std::llrint(SinceEpoch(date).TotalSeconds()); }

int64_t DateTimeAssistant::ToUnixTimeMilliseconds(DateTime date) {
    return std::llrint(SinceEpoch(date).TotalMilliseconds());
}

DateTime DateTimeAssistant::UnixTimeToDateTime(int64_t milliseconds) {
    return DateTimeOffset::FromUnixTimeMilliseconds(milliseconds).LocalDateTime();
}

}  // namespace orvale
