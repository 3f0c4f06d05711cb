#include "game/foundation/GlobalVars.h"

#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/net/System.h"

namespace orvale {

std::string GlobalVars::Version() { return Settings::GetString("version"); }

int GlobalVars::VersionNumber() { return Strings::ParseInt(Strings::Replace(Version(), ".", "")); }

std::string GameStoreUtils::StoreUrl() {
    return Settings::GetString("storePageUrl") + Settings::GetString("packageId");
}

void GameStoreUtils::MoveToStore() { OpenUrl(StoreUrl()); }

std::string PlatformURLUtils::FbSupportUrl() { return Settings::GetString("supportPageUrl"); }

void PlatformURLUtils::MoveToFaceBookSupport() { OpenUrl(FbSupportUrl()); }

}  // namespace orvale
