#pragma once

#include <string>
#include <vector>

namespace orvale::Device {

/// Drawn once for each data folder and kept apart from the preferences, so that it outlasts wiping them, as a
/// phone's id would. The game server takes it as the device's credential.
const std::string& UniqueIdentifier();

std::string PlatformName();
std::string Model();
std::string Name();
/// The region of the locale, such as "US"; empty when it names none.
std::string Region();
/// The language the system speaks to its user, as a code such as "es"; empty for the plain "C" and "POSIX" locales.
std::string LanguageCode();
/// The languages the system would speak to its user, most wanted first: those its `LANGUAGE` list names (as
/// "ca:es" for a Catalan who reads Spanish next), then `LanguageCode`. The list counts only where the locale is not
/// the plain "C" or "POSIX" one, as the system's own programs read it.
std::vector<std::string> LanguageCodes();
int SystemMemoryMegabytes();
/// The desktop draws uncompressed art, so it can take the best.
constexpr bool SupportsAstcTextures() { return true; }

}  // namespace orvale::Device
