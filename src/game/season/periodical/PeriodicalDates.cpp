/*
 * Fills the "Date_MonthDay" term with the month's own term, "Month_3" for March, and the day.
 */
#include "game/season/periodical/PeriodicalDates.h"

#include "game/foundation/AppUtils.h"

namespace orvale::PeriodicalDates {

std::string MonthDay(DateTime date) {
    return AppUtils::LocFormat("Date_MonthDay", AppUtils::LocFormat("Month_" + std::to_string(date.Month())),
                               date.Day());
}

}  // namespace orvale::PeriodicalDates
