/*
 * Keeps analytics in two places on disk: events go as lines to the log "analytics", while the
 * device id, the first-time events seen and the user properties are sections of one JSON profile.
 * Super properties and the account id live only in memory and are merged into an event as it is
 * tracked. Every profile change goes through ReadProfile and WriteProfile, so nothing is cached
 * between calls.
 */
#include "platform/AnalyticsService.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/core/Clock.h"
#include "engine/qt/Application.h"
#include "platform/JsonLinesLog.h"

namespace orvale::AnalyticsService {
namespace {

/// What the service knows during one run.
struct Run {
    Json superProperties = Json::Object();
    std::string accountId;
} run;

// Clears only the memory of the run; the profile on disk outlasts an engine reset.
const bool resetRegistered = OnEngineReset([] { run = {}; });

JsonLinesLog Events() { return JsonLinesLog("analytics"); }

std::string ProfilePath() { return Paths::Data("outbox/analytics-profile.json"); }

/// The device id, the first-time events seen and the user properties.
Json ReadProfile() {
    // A profile that is absent or does not parse counts as an empty one, so callers need no error
    // path.
    const std::optional<Json> stored = Json::TryParse(Files::Read(ProfilePath()).value_or(""));
    return stored && stored->IsObject() ? *stored : Json::Object();
}

void WriteProfile(std::string_view section, Json value) {
    // Reads the whole profile again so that the other sections survive the write, and leaves the
    // file alone when the section already holds this value.
    Json profile = ReadProfile();
    if (profile[section] == value) return;
    profile.Set(section, std::move(value));
    Files::Write(ProfilePath(), profile.Dump(true));
}

void Overlay(Json& table, const Json& entries) {
    for (const auto& [name, value] : entries.Members()) table.Set(name, value);
}

// A stored value that is not a number is replaced by the given one. Whole numbers stay whole: 5
// and 3 give 8, but 5 and 0.5 give 5.5.
Json Sum(const Json& a, const Json& b) {
    if (!a.IsNumber()) return b;
    const bool whole = a.GetType() == Json::Type::Integer && b.GetType() == Json::Type::Integer;
    return whole ? Json(a.AsLong() + b.AsLong()) : Json(a.AsDouble() + b.AsDouble());
}

void ChangeUser(const Json& properties, Json (*combine)(const Json& stored, const Json& given)) {
    Json user = UserProperties();
    for (const auto& [name, value] : properties.Members()) user.Set(name, combine(user[name], value));
    WriteProfile("user", std::move(user));
}

}  // namespace

void StartAutoTracking() {
    TrackFirst("app_install", Json::Object());
    Track("app_start", Json::Object());
    AnyOf(Application::OnPause().WhereTrue(), Application::OnQuit()).Subscribe(AppScope(), [] {
        Track("app_end", Json::Object());
    });
    // Coming back from a pause counts as a new start, so a pause and a return add one app_end and
    // one app_start.
    Application::OnPause().WhereFalse().Subscribe(AppScope(), [] { Track("app_start", Json::Object()); });
}

std::string DeviceId() {
    if (const Json id = ReadProfile()["deviceId"]; id.IsString()) return id.AsString();
    const std::string id = Guid::New();
    WriteProfile("deviceId", id);
    return id;
}

void SetAccountId(std::string_view id) { run.accountId = id; }

void SetSuperProperties(const Json& properties) { Overlay(run.superProperties, properties); }

void Track(std::string_view name, const Json& properties) {
    Json all = run.superProperties;
    // Laid over the super properties last, so the event's own value wins where both have a name.
    Overlay(all, properties);
    Events().Append(Json::Object({{"event", name}, {"account", run.accountId}, {"properties", std::move(all)}}));
}

void TrackFirst(std::string_view name, const Json& properties, std::string_view firstCheckId) {
    const std::string key = Format("{0}/{1}", name, firstCheckId);
    Json seen = ReadProfile()["firstEvents"];
    if (seen.Find(key)) return;
    if (!seen.IsObject()) seen = Json::Object();
    seen.Set(key, true);
    // Marked as seen before it is tracked: if the run breaks off between the two steps, the event
    // is lost rather than sent twice.
    WriteProfile("firstEvents", std::move(seen));
    Track(name, properties);
}

void UserSet(const Json& properties) {
    ChangeUser(properties, [](const Json&, const Json& given) { return given; });
}

void UserSetOnce(const Json& properties) {
    ChangeUser(properties, [](const Json& stored, const Json& given) { return stored.IsNull() ? given : stored; });
}

void UserAdd(const Json& amounts) { ChangeUser(amounts, &Sum); }

std::vector<Json> Tracked(std::string_view name) {
    std::vector<Json> found;
    for (const Json& entry : Events().Read()) {
        if (entry["event"] == Json(name)) found.push_back(entry["properties"]);
    }
    return found;
}

Json UserProperties() {
    const Json user = ReadProfile()["user"];
    return user.IsObject() ? user : Json::Object();
}

}  // namespace orvale::AnalyticsService
