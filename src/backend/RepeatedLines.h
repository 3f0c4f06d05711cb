#pragma once

#include <string>

#include "engine/core/Log.h"

namespace orvale::backend {

/// Logs a line that may come in a flood (every call refused while the disk is full, every connection turned away
/// while a crowd holds the places): the first of its kind as it comes, and then, for as long as more of that kind
/// come, how many came, at most once every `RepeatedLinesMs`. A kind that has not come for that long is logged in
/// full again when it does. Main thread only, as the log is.
void LogRepeated(LogLevel level, const std::string& kind, const std::string& line);

inline constexpr int RepeatedLinesMs = 10'000;

}  // namespace orvale::backend
