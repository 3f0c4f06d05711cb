#pragma once

#include <exception>

#include "engine/base/Json.h"

/// Crash reporting. A report carries the user id, the custom keys and the latest breadcrumbs.
/// On the desktop it goes to the log "crashes".
namespace orvale::CrashReports {

void SetUserId(std::string_view id);
void SetCustomKey(std::string_view key, std::string_view value);
/// Leaves a breadcrumb for the next report.
void Log(std::string_view line);
void Report(const std::exception& error);

/// What the desktop has recorded, oldest first.
std::vector<Json> Reports();

}  // namespace orvale::CrashReports
