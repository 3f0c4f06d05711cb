#pragma once

#include "engine/base/TimeSpan.h"

#include <string>

namespace orvale {

/// The time left of a held event, as its countdown texts show it: "2d 05h", "3h 07m", "45m 09s". A whole day already
/// reads in days, a whole hour in hours.
std::string EventRemainTimeString(TimeSpan left);

}  // namespace orvale
