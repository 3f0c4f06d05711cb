/*
 * Tells UTC and local time from the wall clock or from a virtual one that advances with the
 * engine's clock. UtcNow keeps its readings rising unless the clock falls back by more than a
 * second; LocalNow hides such falls by running ahead of the device, within a limit. One mutex
 * guards this state and is not recursive, so functions here call each other before taking it.
 */
#include "engine/base/Calendar.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace orvale::Calendar {
namespace {

struct VirtualTime {
    DateTime utc;
    /// None follows the process's time zone, summer time and all.
    std::optional<TimeSpan> offset;
    TimeSpan realTime;

    // Adds the engine time since the last read, so a second read at the same moment adds nothing.
    // Callers hold the mutex.
    DateTime Read() {
        const TimeSpan now = TimeSpan::FromSeconds(Clock::RealTime());
        utc += now - realTime;
        realTime = now;
        return utc;
    }
};

/// How far the game's local time runs ahead of the device's, and the device's reading that it last followed.
struct Hold {
    TimeSpan ahead;
    DateTime device;
};

std::mutex mutex;
std::optional<VirtualTime> virtualTime;
DateTime lastReading;
Hold hold;

/// Adds a step back to the hold, or lets go of it all when the steps come to more than the longest hold.
void HoldBack(TimeSpan step) {
    // If the device falls from 12:00 to 11:00, the hold grows by an hour and a tick, and local
    // time goes on one tick past its last reading.
    const TimeSpan ahead = hold.ahead + step + TimeSpan::FromTicks(1);
    hold.ahead = ahead <= LongestHold ? ahead : TimeSpan::Zero();
}

/// A restart sets the engine's clock back to zero, so the time that has passed is banked first.
void CarryOverRestart() {
    AppScope().Add([] {
        const std::lock_guard lock(mutex);
        if (virtualTime) {
            virtualTime->Read();
        }
    });
}

const bool resetRegistered = OnEngineReset([] {
    if (virtualTime) {
        // Must match the clock's new zero: with 300 seconds left here, a read at 2 seconds would
        // take virtual time back by 298.
        virtualTime->realTime = {};
        CarryOverRestart();
    }
});

DateTime ReadWallClock() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(0, static_cast<int>(local.tm_gmtoff / 60), 0);
}

}  // namespace

DateTime UtcNow() {
    const std::lock_guard lock(mutex);
    const DateTime now = virtualTime ? virtualTime->Read() : ReadWallClock();
    const bool clockWasSetBack = lastReading - now > TimeSpan::FromSeconds(1);
    // Equal readings, or one 0.4 seconds behind, give the last reading plus a tick; one 5 seconds
    // behind is taken as it is.
    lastReading = now > lastReading || clockWasSetBack ? now : lastReading.AddTicks(1);
    return lastReading;
}

TimeSpan OffsetAtUtc(DateTime utc) {
    if (const std::lock_guard lock(mutex); virtualTime && virtualTime->offset) {
        return *virtualTime->offset;
    }
    return ZoneOffsetAt(utc);
}

// Takes local as UTC for a first guess, then looks again at the corrected moment. If +1 becomes +2
// at 01:00 UTC, local 01:30 that day first finds +2, then the right +1 at 23:30 the day before.
TimeSpan OffsetAtLocal(DateTime local) { return OffsetAtUtc(local - OffsetAtUtc(local)); }

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    const DateTime device = (utc + OffsetAtUtc(utc)).WithKind(DateTimeKind::Local);
    const std::lock_guard lock(mutex);
    if (hold.device.IsSet() && device < hold.device) {
        HoldBack(hold.device - device);
    }
    hold.device = device;
    return device + hold.ahead;
}

// Leaves the last reading and the hold as they are. If the device has fallen back, it repeats the
// last local time. The inner block frees the mutex, which OffsetAtUtc takes again.
DateTime PeekLocalNow() {
    DateTime utc;
    {
        const std::lock_guard lock(mutex);
        const DateTime now = virtualTime ? virtualTime->Read() : ReadWallClock();
        utc = now > lastReading || lastReading - now > TimeSpan::FromSeconds(1) ? now : lastReading;
    }
    const DateTime device = (utc + OffsetAtUtc(utc)).WithKind(DateTimeKind::Local);
    const std::lock_guard lock(mutex);
    return std::max(device, hold.device) + hold.ahead;
}

void HoldAtLeast(DateTime local) {
    const DateTime now = LocalNow();
    const std::lock_guard lock(mutex);
    if (local > now) {
        HoldBack(local - now);
    }
}

void UseVirtual(DateTime localNow, TimeSpan utcOffset) {
    CarryOverRestart();
    const std::lock_guard lock(mutex);
    const DateTime utc = (localNow - utcOffset).WithKind(DateTimeKind::Utc);
    virtualTime = VirtualTime{utc, utcOffset, TimeSpan::FromSeconds(Clock::RealTime())};
    lastReading = {};
    hold = {};
}

// Asks the zone itself, because OffsetAtLocal would answer with the fixed offset of an earlier
// virtual clock.
void UseVirtualInZone(DateTime localNow) {
    CarryOverRestart();
    const DateTime guess = (localNow - ZoneOffsetAt(localNow)).WithKind(DateTimeKind::Utc);
    const std::lock_guard lock(mutex);
    const DateTime utc = (localNow - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
    virtualTime = VirtualTime{utc, std::nullopt, TimeSpan::FromSeconds(Clock::RealTime())};
    lastReading = {};
    hold = {};
}

void UseWallClock() {
    const std::lock_guard lock(mutex);
    virtualTime.reset();
    lastReading = {};
    hold = {};
}

bool IsVirtual() {
    const std::lock_guard lock(mutex);
    return virtualTime.has_value();
}

// Throws if no virtual clock is in use.
void Jump(TimeSpan span) {
    const std::lock_guard lock(mutex);
    virtualTime.value().utc += span;
}

}  // namespace orvale::Calendar
