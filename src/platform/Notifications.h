#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace orvale {

struct LocalNotification {
    std::string title;
    std::string text;
    /// From the moment it is scheduled.
    int64_t delaySeconds = 0;
    std::string smallIcon;
    std::string customData;
    ORVALE_FIELDS(title, text, delaySeconds, smallIcon, customData)
};

/// The phone's local notifications. The desktop shows none: it notes each new schedule in the log "notifications".
namespace Notifications {

/// False where the system has none; on the desktop, when the setting "notificationsUnavailable" says so.
bool IsAvailable();
/// Replaces whatever was pending.
void Schedule(const std::vector<LocalNotification>& notifications);
void CancelAll();
std::vector<LocalNotification> Pending();

}  // namespace Notifications
}  // namespace orvale
