#pragma once

#include "engine/base/TimeSpan.h"

#include <optional>

namespace orvale {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock moment in 100 ns ticks since 0001-01-01. Arithmetic and comparison ignore the kind
/// and know no daylight saving. The default, MinValue, stands for "not set".
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Clamps to the years 1 to 9999, so arithmetic on MinValue stays "not set".
    static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime result;
        result._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        result._kind = kind;
        return result;
    }

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(EpochTicks, DateTimeKind::Utc); }

    /// Readings of the Calendar.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    /// ISO 8601, with "T" or a blank before the time. A text with an offset gives local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// The pattern knows yyyy, MM, dd, HH, mm and ss; anything else must match as it stands.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// These two throw FormatError.
    static DateTime Parse(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr bool IsSet() const { return _ticks != 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr orvale::DayOfWeek DayOfWeek() const {
        return static_cast<orvale::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddTicks(int64_t ticks) const { return FromTicks(_ticks + ticks, _kind); }
    constexpr DateTime AddMilliseconds(double ms) const { return *this + TimeSpan::FromMilliseconds(ms); }
    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(12 * years); }

    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// An unspecified time is read as local by the first and as UTC by the second.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// The pattern knows y, M, d, H, h, m, s and f runs, 'quoted' text and \ escapes.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    /// With the offset for a local time, "Z" for UTC and nothing for an unspecified one.
    std::string ToIso8601() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    constexpr DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr int64_t EpochTicks = 719'162 * TimeSpan::TicksPerDay;
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// A moment together with the UTC offset of the clock that saw it. Compares by the moment.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    constexpr DateTimeOffset(orvale::DateTime clock, TimeSpan offset)
        : _clock(clock.WithKind(DateTimeKind::Unspecified)), _offset(offset) {}
    /// A time that is not UTC is read as local.
    DateTimeOffset(orvale::DateTime time);

    static constexpr DateTimeOffset MinValue() { return {}; }
    static DateTimeOffset Now() { return orvale::DateTime::Now(); }
    static DateTimeOffset UtcNow() { return orvale::DateTime::UtcNow(); }
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    constexpr orvale::DateTime DateTime() const { return _clock; }
    constexpr TimeSpan Offset() const { return _offset; }
    constexpr orvale::DateTime UtcDateTime() const { return (_clock - _offset).WithKind(DateTimeKind::Utc); }
    orvale::DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    std::string ToString() const;

    constexpr bool operator==(const DateTimeOffset& other) const { return UtcDateTime() == other.UtcDateTime(); }
    constexpr auto operator<=>(const DateTimeOffset& other) const { return UtcDateTime() <=> other.UtcDateTime(); }
    constexpr DateTimeOffset operator+(TimeSpan span) const { return {_clock + span, _offset}; }
    constexpr DateTimeOffset operator-(TimeSpan span) const { return {_clock - span, _offset}; }
    constexpr TimeSpan operator-(const DateTimeOffset& other) const { return UtcDateTime() - other.UtcDateTime(); }

private:
    orvale::DateTime _clock;
    TimeSpan _offset;
};

}  // namespace orvale
