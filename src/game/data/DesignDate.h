#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"

#include <string>

namespace orvale {

/// Reads the yyyyMMdd numbers of the design tables. Anything else throws a FormatError.
namespace DesignDate {

inline DateTime LastSecondOf(DateTime day) { return day.AddDays(1).AddSeconds(-1); }
/// Read from the number's figures, which a board's badges and a calendar's days ask for by the hundred as a screen
/// opens: eight of them, and a day that the calendar has.
inline DateTime Start(int date) {
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    if (date < 10'000'000 || date > 99'999'999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw FormatError("\"" + std::to_string(date) + "\" is not a yyyyMMdd date");
    return DateTime(year, month, day);
}
inline DateTime End(int date) { return LastSecondOf(Start(date)); }

}  // namespace DesignDate

}  // namespace orvale
