#pragma once

#include "engine/base/DateTime.h"

namespace orvale::CalcFund {

/// The diamonds that finish a timer now: `price` at its start, then ever fewer, but never less than one.
int CalcJewelProgressTime(int price, double elapsedSeconds, double totalSeconds);
int CalcJewelProgressTime(int price, DateTime start, DateTime end, DateTime now);

}  // namespace orvale::CalcFund
