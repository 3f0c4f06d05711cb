/*
 * Answers a setting from the overrides first, then from a merge of two settings files that is read
 * on first use and kept in memory. After an engine reset or a change of data folder, the next
 * lookup that reaches the files reads them again; an edit made on disk in between goes unseen
 * until then. Overrides are held apart from the merge, so a reload leaves them alone.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace orvale::Settings {
namespace {

Json overrides;
Json fromFiles;
std::string loadedFrom;

void MergeFile(const std::string& path) {
    try {
        const Json file = Json::Parse(Files::Read(path).value_or("{}"));
        for (const auto& [name, value] : file.Members()) {
            fromFiles.Set(name, value);
        }
    } catch (const JsonError& error) {
        // Parsing ends before the first Set, so a malformed file adds nothing and the settings
        // merged before it stay.
        Log::Error("Ignoring " + path + ": " + error.what());
    }
}

const Json& FromFiles() {
    // Clearing the name is enough to force a reload, because the player file's path is never
    // empty.
    [[maybe_unused]] static const bool registered = OnEngineReset([] { loadedFrom.clear(); });
    if (const std::string playerFile = Paths::Data("settings.json"); loadedFrom != playerFile) {
        loadedFrom = playerFile;
        fromFiles = {};
        // The player's file must come second, so that its values replace those of the same name.
        // Only top-level names are merged.
        MergeFile(Paths::Content("settings.json"));
        MergeFile(playerFile);
    }
    return fromFiles;
}

}  // namespace

Json Get(std::string_view name) {
    const Json* overridden = overrides.Find(name);
    return overridden ? *overridden : FromFiles()[name];
}

std::string GetString(std::string_view name) { return Get(name).StringOr(); }

int GetInt(std::string_view name) { return Get(name).IntOr(); }

bool GetBool(std::string_view name) { return Get(name).BoolOr(); }

// An override of the same name still wins in Get over the value kept here.
bool Keep(std::string_view name, Json value) {
    const std::string path = Paths::Data("settings.json");
    Json file = Json::Object();
    if (const std::optional<std::string> text = Files::Read(path)) {
        const std::optional<Json> parsed = Json::TryParse(*text);
        if (!parsed || !parsed->IsObject()) {
            Log::Warning("Leaving " + path + " as it is: it holds no JSON object");
            return false;
        }
        file = *parsed;
    }
    file.Set(name, value);
    if (!Files::Write(path, file.Dump(true) + "\n")) return false;
    // A merge that is already loaded is not read again, so the new value must also be set in
    // memory.
    FromFiles();
    fromFiles.Set(name, std::move(value));
    return true;
}

void Override(std::string_view name, Json value) { overrides.Set(name, std::move(value)); }

void ClearOverrides() { overrides = {}; }

}  // namespace orvale::Settings
