/*
 * Holds a length of time as one 64-bit count, from which parts, totals, comparisons and arithmetic
 * are computed. The factories that take a double, and the product with a factor, go through
 * Scaled, which rounds and bounds the result. FromTicks, sums, differences and negation work on
 * the count directly, so callers must keep those within 64 bits. Hours, Minutes and the like give
 * what is left after the larger units, while the totals give the whole span as a fraction of one
 * unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvale {

/// A signed length of time in 100 ns ticks. Whole parts are truncated toward zero.
class TimeSpan {
public:
    // The units are int64_t because a day has 864'000'000'000 ticks, far beyond a 32-bit int.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // The parts may exceed their usual range or be negative: (0, 90, 0) is an hour and a half.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromDays(double days) { return Scaled(days, TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return Scaled(hours, TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Scaled(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Scaled(seconds, TicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(double ms) { return Scaled(ms, TicksPerMillisecond); }

    /// Reads "[-][d.]hh:mm:ss[.fffffff]". Throws FormatError.
    static TimeSpan Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder keep the sign, so a span of -90 minutes has Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    /// The absolute value.
    constexpr TimeSpan Duration() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }

    /// The pattern knows d, h, m, s and f runs, 'quoted' text and \ escapes. Without one, the
    /// form that Parse reads.
    std::string ToString(std::string_view pattern = {}) const;

    // Being defaulted, this supplies == as well; both compare the ticks alone.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator*(double factor) const { return Scaled(factor, _ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Scaled(double count, int64_t unit) {
        constexpr double Limit = 4e18;  // Longer than the calendar, and safe to add to any date.
        const double ticks = count * static_cast<double>(unit);
        // The order of the tests matters for NaN, which fails both and ends at -Limit, so the cast
        // below always gets a value that int64_t can hold.
        const double bounded = ticks > Limit ? Limit : ticks >= -Limit ? ticks : -Limit;
        // The cast cuts toward zero, so half a tick is added away from zero first. Three ticks
        // times 0.5 is 1.5 and becomes 2; minus three ticks becomes -2.
        return TimeSpan(static_cast<int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
    }

    constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    int64_t _ticks = 0;
};

}  // namespace orvale
