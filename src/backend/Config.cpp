/*
 * Builds a server's Config from the settings and hands out the parsed design tables, which callers
 * with the same content folder share while one of them still holds them.
 */
#include "backend/Config.h"

#include <map>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"

namespace orvale::backend {
namespace {

// A setting that is present but empty counts as unset and gives the fallback.
std::string FolderSetting(std::string_view name, const std::string& fallback) {
    const std::string folder = Settings::GetString(name);
    return folder.empty() ? fallback : folder;
}

}  // namespace

// The limits on calls, sign-ups and addresses, the seed and `loseAcknowledged` are not read here
// and keep their defaults; whoever wants them sets them on the result.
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

std::shared_ptr<const Json> ContentTables(const std::string& contentFolder) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<const Json>, std::less<>> parsed;
    // Held through the read and the parse, so that a second caller waits and gets the first one's
    // tables instead of parsing again.
    const std::scoped_lock lock(guard);
    std::weak_ptr<const Json>& kept = parsed[contentFolder];
    if (std::shared_ptr<const Json> tables = kept.lock()) return tables;
    auto read = Json::TryParse(Files::Read(contentFolder + "/gde_data.json").value_or(""));
    // A failure leaves the entry empty, so the next call tries the file again.
    if (!read) return nullptr;
    auto tables = std::make_shared<const Json>(std::move(*read));
    // Only a weak reference stays here: the tables are freed with their last holder, and a later
    // call reads the file anew.
    kept = tables;
    return tables;
}

}  // namespace orvale::backend
