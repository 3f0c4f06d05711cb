#pragma once

#include "engine/base/DateTime.h"

/// The source of the date and time zone: the device's, or a virtual one that tests control.
/// It stands for the world outside the game, so restarting the engine does not reset it.
namespace orvale::Calendar {

/// Two readings are never equal: the game tells things apart by the moment they were made.
DateTime UtcNow();
TimeSpan OffsetAtUtc(DateTime utc);
TimeSpan OffsetAtLocal(DateTime local);

/// Starts a virtual calendar at a local time. It then advances with Clock::RealTime.
void UseVirtual(DateTime localNow, TimeSpan utcOffset = {});
void UseWallClock();
bool IsVirtual();

/// Moves the virtual calendar, forward or back, without any frame passing.
void Jump(TimeSpan span);

}  // namespace orvale::Calendar
