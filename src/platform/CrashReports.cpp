/*
 * Gathers context in memory as the game runs and copies it into a log entry when an error is
 * reported. Nothing reaches the disk before Report, and an engine reset empties the context but
 * not the log.
 */
#include "platform/CrashReports.h"

#include <deque>

#include "engine/core/Clock.h"
#include "platform/JsonLinesLog.h"

namespace orvale::CrashReports {
namespace {

constexpr size_t MostBreadcrumbs = 32;

struct Context {
    std::string userId;
    Json keys = Json::Object();
    std::deque<std::string> breadcrumbs;
} context;

const bool resetRegistered = OnEngineReset([] { context = {}; });

JsonLinesLog Crashes() { return JsonLinesLog("crashes"); }

}  // namespace

void SetUserId(std::string_view id) { context.userId = id; }

void SetCustomKey(std::string_view key, std::string_view value) { context.keys.Set(key, value); }

void Log(std::string_view line) {
    context.breadcrumbs.emplace_back(line);
    // Drops the oldest line, so the 33rd breadcrumb pushes out the first.
    if (context.breadcrumbs.size() > MostBreadcrumbs) context.breadcrumbs.pop_front();
}

// The context is copied, not cleared, so a second report repeats the breadcrumbs of the first that
// are still held.
void Report(const std::exception& error) {
    Json trail = Json::Array();
    for (const std::string& line : context.breadcrumbs) trail.Push(line);
    Crashes().Append(Json::Object({{"error", error.what()},
                                   {"user", context.userId},
                                   {"keys", context.keys},
                                   {"breadcrumbs", std::move(trail)}}));
}

std::vector<Json> Reports() { return Crashes().Read(); }

}  // namespace orvale::CrashReports
