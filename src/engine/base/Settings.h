#pragma once

#include "engine/base/Json.h"

/// Addresses, keys and the like: content/settings.json, overridden name by name by settings.json
/// in the data folder. A setting that exists in neither is empty, 0 or false.
namespace orvale::Settings {

Json Get(std::string_view name);
std::string GetString(std::string_view name);
int GetInt(std::string_view name);
bool GetBool(std::string_view name);

/// Writes one setting into settings.json in the data folder, keeping whatever else the player wrote there, and reads
/// it from then on. False, leaving the file alone, when it is there but holds no JSON object, or cannot be written.
bool Keep(std::string_view name, Json value);

/// For command-line options and tests. Wins over both files and outlasts a restart of the engine.
void Override(std::string_view name, Json value);
void ClearOverrides();

}  // namespace orvale::Settings
