#pragma once

#include "engine/base/Json.h"

/// The analytics service: named events, and a profile of the player. Every table is a JSON object.
/// On the desktop, events go to the log "analytics" and the profile stays in the data folder.
namespace orvale::AnalyticsService {

/// Tracks the install, if this is the first run, and from now on each start and end of the app.
void StartAutoTracking();
/// Made on first use, and kept.
std::string DeviceId();
void SetAccountId(std::string_view id);

/// Sets these properties, which every later event of the run carries. Others stay.
void SetSuperProperties(const Json& properties);
void Track(std::string_view name, const Json& properties);
/// Dropped when an event of this name and check id was tracked before. The default id is the device's.
void TrackFirst(std::string_view name, const Json& properties, std::string_view firstCheckId = {});

void UserSet(const Json& properties);
/// Sets only the properties that have no value yet.
void UserSetOnce(const Json& properties);
void UserAdd(const Json& amounts);

// What the desktop has recorded.

/// The properties of each event of that name, oldest first.
std::vector<Json> Tracked(std::string_view name);
Json UserProperties();

}  // namespace orvale::AnalyticsService
