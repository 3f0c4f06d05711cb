#pragma once

#include "engine/base/DateTime.h"

/// The source of the date and time zone: the device's, or a virtual one that tests control.
/// It stands for the world outside the game, so restarting the engine does not reset it.
namespace orvale::Calendar {

/// Two readings are never equal: the game tells things apart by the moment they were made.
DateTime UtcNow();
TimeSpan OffsetAtUtc(DateTime utc);
TimeSpan OffsetAtLocal(DateTime local);

/// The local time that the game's rules run on. It follows the device's clock but never runs back: when that clock is
/// set back (summer time ends, a flight goes west, or the player turns it), the game goes on from the moment already
/// reached, ahead of the device by the step. A step back of more than `LongestHold` in all is the device's clock being
/// put right, and is followed.
DateTime LocalNow();
/// Holds the local time at `local` at least, within `LongestHold`: a save written then, on a device that is behind it.
void HoldAtLeast(DateTime local);
/// The local time that LocalNow would give now, without being a reading of its own: for a stamp that may be made more
/// or less often from one run to the next, and must not move the readings that follow it.
DateTime PeekLocalNow();
constexpr TimeSpan LongestHold = TimeSpan::FromDays(2);

/// Starts a virtual calendar at a local time. It then advances with Clock::RealTime.
void UseVirtual(DateTime localNow, TimeSpan utcOffset = {});
/// The same in the process's time zone (`TZ`), whose offset changes as its summer time comes and goes.
void UseVirtualInZone(DateTime localNow);
void UseWallClock();
bool IsVirtual();

/// Moves the virtual calendar, forward or back, without any frame passing.
void Jump(TimeSpan span);

}  // namespace orvale::Calendar
