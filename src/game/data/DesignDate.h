#pragma once

#include "engine/base/DateTime.h"

#include <string>

namespace orvale {

/// Reads the yyyyMMdd numbers of the design tables. Anything else throws a FormatError.
namespace DesignDate {

inline DateTime LastSecondOf(DateTime day) { return day.AddDays(1).AddSeconds(-1); }
inline DateTime Start(int date) { return DateTime::ParseExact(std::to_string(date), "yyyyMMdd"); }
inline DateTime End(int date) { return LastSecondOf(Start(date)); }

}  // namespace DesignDate

}  // namespace orvale
