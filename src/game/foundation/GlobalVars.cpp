/*
 * Reads the version and the page addresses from the settings and opens those pages through one
 * shared function, OpenPage.
 */
#include "game/foundation/GlobalVars.h"

#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/net/System.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ToastUtils.h"

namespace orvale {

std::string GlobalVars::Version() { return Settings::GetString("version"); }

// The text "1.0.37" gives 1037 and "1.1.00" gives 1100, which is larger; "1.1.0" would give 110
// and compare as older.
int GlobalVars::VersionNumber() { return Strings::ParseInt(Strings::Replace(Version(), ".", "")); }

std::string GameStoreUtils::StoreUrl() {
    return Settings::GetString("storePageUrl") + Settings::GetString("packageId");
}

void GameStoreUtils::MoveToStore() { PlatformURLUtils::OpenPage(StoreUrl()); }

std::string PlatformURLUtils::FbSupportUrl() { return Settings::GetString("supportPageUrl"); }

void PlatformURLUtils::MoveToFaceBookSupport() { OpenPage(FbSupportUrl()); }

void PlatformURLUtils::OpenPage(const std::string& url, std::function<void(bool taken)> answered) {
    // The callback keeps its own copy of url, as the caller's string may be gone when the answer
    // comes.
    OpenUrl(url, [url, answered = std::move(answered)](bool taken) {
        // The system's own notice, since this happens in any scene, the title's too.
        if (!taken) ToastUtils::Show(AppUtils::LocFormat("Settings_LinkNotOpened", url));
        if (answered) answered(taken);
    });
}

}  // namespace orvale
