#include "backend/Config.h"

#include "engine/base/Paths.h"
#include "engine/base/Settings.h"

namespace orvale::backend {
namespace {

std::string FolderSetting(std::string_view name, const std::string& fallback) {
    const std::string folder = Settings::GetString(name);
    return folder.empty() ? fallback : folder;
}

}  // namespace

Config Config::FromSettings() {
    return {.dataFolder = FolderSetting("backendFolder", Paths::Data("server")),
            .contentFolder = FolderSetting("backendContentFolder", Paths::BuiltContent()),
            .serverKey = Settings::GetString("serverKey"),
            .networkKey = Settings::GetString("networkKey"),
            .geoKey = Settings::GetString("geoKey"),
            .receiptKey = Settings::GetString("receiptKey"),
            .minimumVersion = Settings::GetInt("backendMinimumVersion"),
            .latestVersion = Settings::GetInt("backendLatestVersion"),
            .country = Settings::GetString("backendCountry"),
            .chatBurst = Settings::Get("backendChatBurst").IntOr(5),
            .chatLinesPerSecond = Settings::Get("backendChatLinesPerSecond").DoubleOr(2)};
}

}  // namespace orvale::backend
