#pragma once

#include "backend/Backend.h"
#include "support/Testing.h"

namespace orvale {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace orvale

namespace orvale::backend {

/// A server of its own and players who sign in by device name.
struct ServerFixture : testing::Test {
    HttpResponse Send(const std::string& path, const std::string& authorization = "", const std::string& body = "") {
        return server.Handle({"POST", "http://test" + path, {{"authorization", authorization}}, body});
    }

    Json SignIn(const std::string& device) {
        const Json body = Json::Object({{"device_id", "device-of-" + device}});
        return Json::Parse(Send("/session/device", "Key " + config.serverKey, body.Dump()).body);
    }

    static std::string Bearer(const Json& session) { return "Bearer " + session["token"].AsString(); }

    Json Function(const Json& session, const std::string& name, const Json& body) {
        return Json::Parse(Send("/game/function/" + name, Bearer(session), body.Dump()).body);
    }

    /// A built-in operation; an error reply's body when it refuses.
    Json Operation(const Json& session, const std::string& name, const Json& body = Json::Object()) {
        return Json::Parse(Send("/game/" + name, Bearer(session), body.Dump()).body);
    }

    std::string UserOf(const Json& session) {
        return Json::Parse(Send("/game/account", Bearer(session)).body)["user"]["id"].AsString();
    }

    void Store(const Json& session, const std::string& save, int level = 3) {
        const Json body = Json::Object({{"data", Json::Object({{"save_player_data", save}})}, {"level", level}});
        ASSERT_EQ(Function(session, "set_user_data", body)["status_code"], Json(1));
    }

    Config config = Config::FromSettings();
    Backend server{config};
};

}  // namespace orvale::backend
