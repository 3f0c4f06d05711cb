/*
 * Gives the friend code its UTC clock helpers, random draws, number ranges and a count-down. The
 * times held by Date are static, so all callers share one copy, and the setters fill them from
 * Unix seconds. Both range types draw their random values through RangeCommon, and a Timer built
 * from a RangeF draws its length once, on construction. A Timer does not run by itself: its owner
 * must pass the elapsed seconds to Update and then ask Done or Going.
 */
#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

/// The small time and range types of the friend code: gifting periods, cool-downs and their texts.
namespace orvale::Friends {

struct Date {
    static constexpr DateTime Epoch = DateTime::UnixEpoch();

    static inline DateTime PlayerLastLoginTime;
    static inline DateTime NextDayLoginTime;
    static inline DateTime FirstChargeClaimTime;
    static inline DateTime FirstChargeDuration;
    static inline DateTime SevenDayTaskTime;

    static DateTime FromUnixTime(int64_t seconds);
    static DateTime GetUtcTimeBySeconds(int64_t seconds) { return FromUnixTime(seconds); }
    static DateTime UtcNow();
    static DateTime ServiceUtcTime() { return UtcNow(); }
    static bool IsTheSameDayWithUtc(DateTime dateTime);
    static bool IsTheSameDayWithUtc(int64_t seconds) { return IsTheSameDayWithUtc(FromUnixTime(seconds)); }
    static int64_t ServiceUtcStamp();
    static int GetRemainingSecondsByStamp(int64_t stamp);
    static int64_t GetServiceUtcStamp(double hours);
    static int64_t GetServiceUtcStamp_Minutes(double minutes);
    static int64_t GetServiceUtcStamp_Seconds(double seconds);
    static DateTime GetLocalTimeFromUtc();
    static void SetLastPlayerLoginTime(int64_t seconds);
    static void SetNextDayLoginCanClaim(int64_t seconds) { NextDayLoginTime = FromUnixTime(seconds); }
    static void SetFirstChargeClaimTime(int64_t seconds) { FirstChargeClaimTime = FromUnixTime(seconds); }
    static void SetFirstChargeDuration(int64_t seconds) { FirstChargeDuration = FromUnixTime(seconds); }
    static void SetSevenDayTaskTime(int64_t seconds) { SevenDayTaskTime = FromUnixTime(seconds); }
    /// True, and today's UTC midnight stored under the key, unless the key already holds a time of today (UTC).
    static bool IsNextDay(const std::string& key);
    static void UpdateNextDayTime(const std::string& key);
};

struct RangeCommon {
    static float Random(float min, float max);
    static float Random(float max) { return Random(0, max); }
    static float RandomFloat();
    // A draw equal to the chance counts as a success.
    static bool Chance(float chanceOfSuccess) { return chanceOfSuccess >= RandomFloat(); }
    /// Both ends can be drawn.
    static int RandomInt(int min, int max);
};

struct RangeF {
    float Min = 0;
    float Max = 0;

    RangeF() = default;
    RangeF(float min, float max) : Min(min), Max(max) {}

    // The distance is positive whichever end is larger: 5 to 2 gives 3, as does 2 to 5.
    float Span() const { return Max > Min ? Max - Min : Min - Max; }
    float Midpoint() const { return Min + (Max - Min) * 0.5f; }
    float Random() const { return RangeCommon::Random(Min, Max); }
    // The percent is a fraction and is not clamped: in 10 to 20, 0.25 gives 12.5 and 1.5 gives 25.
    float GetValueAtPercentOfRange(float percent) const { return Min + (Max - Min) * percent; }
    // The reverse of GetValueAtPercentOfRange for a range with Min below Max: in 10 to 20, 12.5
    // gives 0.25. The ends must differ, since the span is the divisor.
    float GetPercentOfRangeAtValue(float value) const { return (value - Min) / Span(); }
    // Can only raise Min and leaves Max alone: 0 to 5 clamped at 3 becomes 3 to 5.
    void ClampMinAt(float clamp) {
        if (clamp > Min) Min = clamp;
    }
    bool Contains(float f) const { return Min <= f && f <= Max; }
    float ClampF(float f) const { return f < Min ? Min : f > Max ? Max : f; }
    std::string ToString() const;
};

struct RangeI {
    int Min = 0;
    int Max = 0;

    RangeI(int min, int max) : Min(min), Max(max) {}

    float Midpoint() const { return static_cast<float>(Max - Min) * 0.5f + static_cast<float>(Min); }
    // The cast drops the fraction of the offset: 10 to 15 at 0.5 is 10 plus 2.5 cut to 2, so 12.
    int GetValueAtPercentOfRange(float percent) const { return Min + static_cast<int>(float(Max - Min) * percent); }
    /// The upper end excluded.
    bool Contains(int value) const { return Min <= value && value < Max; }
    /// Both ends included.
    bool IsContains(int value) const { return Min <= value && value <= Max; }
    // Max itself can be drawn, a value that IsContains accepts and Contains does not.
    int Random() const { return RangeCommon::RandomInt(Min, Max); }
    std::string ToString() const;
    std::string ToReadableString() const;
};

/// A count-down in seconds.
class Timer {
public:
    static constexpr float k_defaultTimerTime = 1.0f;

    Timer() : Timer(k_defaultTimerTime) {}
    explicit Timer(float seconds) : m_timeLeft(seconds), m_originalTime(seconds) {}
    Timer(int hours, int minutes, int seconds) : Timer(static_cast<float>(GetSeconds(hours, minutes, seconds))) {}
    // Two floats are the bounds of a random length, not a time and a limit.
    Timer(float min, float max) : Timer(RangeF(min, max)) {}
    explicit Timer(RangeF range) : m_timeRange(range) { m_timeLeft = m_originalTime = range.Random(); }

    float OriginalTime() const { return m_originalTime; }
    float Time() const { return m_timeLeft; }
    float TimeLeft() const { return m_timeLeft; }
    bool Done() const { return m_timeLeft <= 0; }
    bool Going() const { return m_timeLeft > 0; }
    // A fraction of the original time, which must not be zero: 10 seconds with 4 left gives 0.6.
    // It passes 1 once the time left falls below zero.
    float PercentElapsed() const { return (m_originalTime - m_timeLeft) / m_originalTime; }
    float PercentLeft() const { return m_timeLeft / m_originalTime; }

    // Moves both times together, so the timer starts anew with nothing elapsed. A range kept from
    // construction is not changed.
    void Set(float newLifetime) { m_timeLeft = m_originalTime = newLifetime; }
    void Set(RangeF range) { Set(range.Random()); }
    void SetOriginalTime(float newLifetime);
    // Does not stop at zero, so the time left goes negative when updates continue after the end.
    void Update(float deltaTime) { m_timeLeft -= deltaTime; }
    void Update(float deltaTime, bool clamp);
    // The original time stays, so PercentLeft can exceed 1: 8 of 10 seconds left plus 5 gives 1.3.
    void AddTime(float deltaTime) { m_timeLeft += deltaTime; }
    void ResetToPercent(float percentLeft) { m_timeLeft = m_originalTime * percentLeft; }
    void Reset();
    // Swaps the elapsed and the remaining part: with 3 of 10 seconds left, 7 are left afterwards.
    void Invert() { m_timeLeft = m_originalTime - m_timeLeft; }
    void TimeTravelTo(float updatedTime) { m_timeLeft = updatedTime; }
    std::string ToString() const;

    std::string GetDisplayString() const { return GetDisplayString(m_timeLeft, false); }
    std::string GetDisplayString(int numberOfSignificantSections) const;
    /// Always hours, minutes and seconds of two digits at least, whatever the other arguments say.
    static std::string GetDisplayString(double seconds, bool addLeadingZeros);
    static std::string GetDisplayString(double seconds, bool addLeadingZeros, int numberOfSignificantSections);
    /// Minutes and seconds below an hour.
    static std::string GetEnergyCountDownString(double seconds);
    static int GetSeconds(int hours, int minutes, int seconds) { return hours * 3600 + minutes * 60 + seconds; }
    /// The format, such as "{0:D2}:{1:D2}", filled with the numbers.
    static std::string GetTimeString(std::string_view format, int64_t a, int64_t b);
    static std::string GetTimeString(std::string_view format, int64_t a, int64_t b, int64_t c);

private:
    float m_timeLeft;
    float m_originalTime;
    // Empty unless the timer was built from a range or from two bounds.
    std::optional<RangeF> m_timeRange;
};

}  // namespace orvale::Friends
