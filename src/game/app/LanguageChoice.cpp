#include "game/app/LanguageChoice.h"

#include "engine/base/KeyValueStore.h"
#include "engine/base/Localization.h"
#include "game/data/LocLoader.h"
#include "platform/Device.h"

namespace orvale {
namespace {

constexpr const char* PreferenceKey = "Localize";

}  // namespace

void LanguageChoice::Restore() {
    // A player who has not chosen yet is spoken to in the first of the system's languages that the game has.
    std::string language = Preferences().GetString(PreferenceKey);
    for (const std::string& code : Device::LanguageCodes()) {
        if (!language.empty()) break;
        language = Localization::LanguageOfCode(code);
    }
    if (!language.empty()) Localization::SetLanguage(language);
    // Numbers and prices are written as the player's region writes the chosen language, where it does.
    Localization::SetRegion(Device::Region());
}

void LanguageChoice::Apply(const std::string& language) {
    if (language.empty()) return;
    Localization::SetLanguage(language);
    Preferences().SetString(PreferenceKey, Localization::CurrentLanguage());
    LocLoader::LoadAsync(language, true);
}

}  // namespace orvale
