#pragma once

#include "engine/base/DateTime.h"

#include <string>

namespace orvale::PeriodicalDates {

/// A day of the year as the player's language writes it: "March 14", "14 de marzo".
std::string MonthDay(DateTime date);

}  // namespace orvale::PeriodicalDates
