#include "backend/GameInfo.h"

#include "engine/base/Crypto.h"

namespace orvale::backend {

Json OptionData(const Config& config) {
    return Json::Object({{"VersionAosMin", std::to_string(config.minimumVersion)},
                         {"VersionAosMax", std::to_string(config.latestVersion)}});
}

void AddGameInfoRoutes(const Config& config, Database& database, const ContentServer& content, Routes& routes) {
    database.Define(R"(
        CREATE TABLE IF NOT EXISTS purchase_groups (user_id TEXT PRIMARY KEY REFERENCES users, number INTEGER NOT NULL))");

    routes.commands["version"] = [&](const Call&) {
        return Json::Object({{"specVersion", content.TableVersion()}, {"optionData", OptionData(config)}});
    };
    routes.commands["user/changeUserGroup"] = [&](const Call& call) {
        if (call.userId.empty()) return Json::Object({{"status", "error"}, {"error", 1}});
        database.Run("INSERT OR REPLACE INTO purchase_groups VALUES (?, ?)", {call.userId, call.Int("group")});
        return Json::Object({{"error", 0}});
    };
    routes.open["/geo/json/"] = [&](const HttpRequest&, const Url& url) {
        if (!Crypto::SecretsEqual(url.Query("key"), config.geoKey)) throw ApiError(Code::PermissionDenied, "Wrong key");
        return JsonResponse(Json::Object({{"countryCode", config.country}}));
    };
}

}  // namespace orvale::backend
