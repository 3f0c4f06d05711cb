/*
 * Converts between dates and second stamps, draws random numbers and runs countdowns. Stamps are
 * whole seconds since `Epoch`, made and read through ticks, while `Timer` counts float seconds
 * that its owner feeds in through `Update`. The countdown texts drop the sign and the fraction
 * before they split the seconds into parts.
 */
#include "game/friends/FriendTimes.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"

namespace orvale::Friends {
namespace {

// Made once, on first use: a generator seeded on each call would repeat itself within one clock
// tick.
orvale::Random& Generator() {
    static orvale::Random generator(static_cast<uint32_t>(DateTime::Now().Ticks()));
    return generator;
}

int64_t WholeSeconds(double seconds) { return static_cast<int64_t>(std::trunc(std::fabs(seconds))); }

std::string TwoDigits(int64_t value) { return Format("{0:D2}", value); }

std::string FloatText(float value) { return Format("{0}", value); }

}  // namespace

DateTime Date::FromUnixTime(int64_t seconds) { return Epoch + TimeSpan::FromTicks(seconds * TimeSpan::TicksPerSecond); }

DateTime Date::UtcNow() { return DateTime::UtcNow(); }

bool Date::IsTheSameDayWithUtc(DateTime dateTime) {
    const DateTime now = ServiceUtcTime();
    return dateTime.DayOfYear() == now.DayOfYear() && dateTime.Year() == now.Year();
}

int64_t Date::ServiceUtcStamp() { return ((UtcNow() - Epoch).Ticks() / TimeSpan::TicksPerSecond); }

// Negative once the stamp has passed. The part second is cut toward zero, so 0 covers the last
// second before the stamp and the first after it.
int Date::GetRemainingSecondsByStamp(int64_t stamp) {
    return static_cast<int>((FromUnixTime(stamp) - UtcNow()).Ticks() / TimeSpan::TicksPerSecond);
}

int64_t Date::GetServiceUtcStamp(double hours) { return GetServiceUtcStamp_Seconds(hours * 3600); }

int64_t Date::GetServiceUtcStamp_Minutes(double minutes) { return GetServiceUtcStamp_Seconds(minutes * 60); }

int64_t Date::GetServiceUtcStamp_Seconds(double seconds) {
    return ((UtcNow() + TimeSpan::FromSeconds(seconds) - Epoch).Ticks() / TimeSpan::TicksPerSecond);
}

DateTime Date::GetLocalTimeFromUtc() { return DateTime::Now(); }

void Date::SetLastPlayerLoginTime(int64_t seconds) { PlayerLastLoginTime = FromUnixTime(seconds).ToLocalTime(); }

// Answering true also stores today under the key, so asking changes what the next call sees. A
// missing key counts as a new day, and unreadable text is taken as 0.
bool Date::IsNextDay(const std::string& key) {
    if (Preferences().HasKey(key)) {
        const int64_t stored = Strings::TryParseLong(Preferences().GetString(key)).value_or(0);
        if (IsTheSameDayWithUtc(stored)) return false;
    }
    UpdateNextDayTime(key);
    return true;
}

void Date::UpdateNextDayTime(const std::string& key) {
    const DateTime midnight = UtcNow().Date();
    // Stores midnight, not the moment: at 14:30 on the day after the epoch this writes 86400.
    Preferences().SetString(key, std::to_string(((midnight - Epoch).Ticks() / TimeSpan::TicksPerSecond)));
    Preferences().Save();
}

float RangeCommon::Random(float min, float max) { return min + (max - min) * RandomFloat(); }

float RangeCommon::RandomFloat() { return static_cast<float>(Generator().NextDouble()); }

int RangeCommon::RandomInt(int min, int max) {
    // Both ends are included: for 1 to 3 the draw runs from 1 to 3.9999 and is cut to 1, 2 or 3,
    // each about as likely.
    const int value = static_cast<int>(Random(static_cast<float>(min), static_cast<float>(max) + 0.9999f));
    // A large float cannot hold the .9999: near 1000000 its steps are 1/16, so max + 0.9999 rounds
    // to max + 1, which a draw may reach.
    if (value > max) {
        Log::Error("Error in RandomInt()");
        return max;
    }
    return value;
}

std::string RangeF::ToString() const { return "RangeF: (" + FloatText(Min) + ", " + FloatText(Max) + ")"; }

std::string RangeI::ToString() const { return "RangeI: [" + std::to_string(Min) + ", " + std::to_string(Max) + "]"; }

std::string RangeI::ToReadableString() const {
    return Min == Max ? std::to_string(Min) : std::to_string(Min) + "-" + std::to_string(Max);
}

// Shortens the time left but does not lengthen it: with 8 left, a lifetime of 5 gives 5, while 20
// leaves 8.
void Timer::SetOriginalTime(float newLifetime) {
    m_originalTime = newLifetime;
    if (m_timeLeft > newLifetime) m_timeLeft = newLifetime;
}

void Timer::Update(float deltaTime, bool clamp) {
    m_timeLeft -= deltaTime;
    if (!clamp) return;
    // Each limit applies in its own direction of travel: a negative `deltaTime` gives time back,
    // up to the original time.
    if (deltaTime > 0 && m_timeLeft < 0) m_timeLeft = 0;
    if (deltaTime < 0 && m_timeLeft > m_originalTime) m_timeLeft = m_originalTime;
}

void Timer::Reset() {
    if (m_timeRange) {
        Set(m_timeRange->Random());
    } else {
        m_timeLeft = m_originalTime;
    }
}

std::string Timer::GetTimeString(std::string_view format, int64_t a, int64_t b) { return Format(format, a, b); }

std::string Timer::GetTimeString(std::string_view format, int64_t a, int64_t b, int64_t c) {
    return Format(format, a, b, c);
}

std::string Timer::ToString() const { return "Timer: " + FloatText(m_timeLeft); }

std::string Timer::GetDisplayString(int /*numberOfSignificantSections*/) const {
    return GetEnergyCountDownString(m_timeLeft);
}

std::string Timer::GetDisplayString(double seconds, bool addLeadingZeros) {
    return GetDisplayString(seconds, addLeadingZeros, 3);
}

std::string Timer::GetDisplayString(double seconds, bool, int numberOfSignificantSections) {
    // A count outside 1 to 3 is logged and nothing more; the text has all three parts in any case,
    // so 3725 gives 01:02:05.
    if (numberOfSignificantSections < 1 || numberOfSignificantSections > 3) {
        Log::Error("Timer.GetDisplayString() only handles 1-3 significant sections. You are asking for: " +
                   std::to_string(numberOfSignificantSections));
    }
    const int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

// Below an hour the hours are left out: 3599 gives 59:59, 3600 gives 01:00:00.
std::string Timer::GetEnergyCountDownString(double seconds) {
    const int64_t s = WholeSeconds(seconds);
    if (s < 3600) return TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

}  // namespace orvale::Friends
