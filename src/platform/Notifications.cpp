/*
 * Keeps the scheduled notifications in a log of JSON entries: scheduling appends a complete new
 * list, and reading takes the last entry alone, so older entries never count as pending.
 */
#include "platform/Notifications.h"

#include "engine/base/JsonMapping.h"
#include "engine/base/Settings.h"
#include "platform/JsonLinesLog.h"

namespace orvale {
namespace {

struct Entry {
    std::vector<LocalNotification> pending;
    ORVALE_FIELDS(pending)
};

JsonLinesLog History() {
    constexpr int64_t FileSize = 32 * 1024;
    return JsonLinesLog("notifications", FileSize);
}

}  // namespace

bool Notifications::IsAvailable() { return !Settings::GetBool("notificationsUnavailable"); }

void Notifications::Schedule(const std::vector<LocalNotification>& notifications) {
    Entry entry{notifications};
    History().Append(ToJson(entry));
}

void Notifications::CancelAll() {
    // An empty list, once it is the last entry, is what cancels. With nothing pending no entry is
    // added.
    if (!Pending().empty()) Schedule({});
}

std::vector<LocalNotification> Notifications::Pending() {
    const std::vector<Json> entries = History().Read();
    return entries.empty() ? std::vector<LocalNotification>() : FromJson<Entry>(entries.back()).pending;
}

}  // namespace orvale
