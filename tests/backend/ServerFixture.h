#pragma once

#include "backend/Backend.h"
#include "support/Testing.h"

#include <map>
#include <memory>

namespace orvale {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace orvale

namespace orvale::backend {

/// A connection that keeps every frame it is sent.
struct Listener {
    std::shared_ptr<RealtimeSession> session;
    std::vector<Json> frames;
    /// Set when the server ends the connection (see ServerFixture::endable).
    bool closed = false;

    std::vector<Json> Messages() const {
        std::vector<Json> messages;
        for (const Json& frame : frames) {
            if (frame.Find("channel_message")) messages.push_back(frame["channel_message"]);
        }
        return messages;
    }
    Json Last() const { return frames.empty() ? Json() : frames.back(); }
};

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

    /// A player with a save of their town at `level` and a profile under their name; `ids` keeps their id.
    Json Player(const std::string& name, int level = 8) {
        Json session = SignIn(name);
        Store(session, name + "'s town", level);
        Function(session, "create_profile", Json::Object({{"user_name", name}, {"profile_image", 3}}));
        ids[name] = UserOf(session);
        return session;
    }

    /// An open guild that the leader founds and the members join; its id.
    std::string Guild(const Json& leader, const std::vector<const Json*>& members) {
        const std::string id = Function(leader, "create_group",
                                        Json::Object({{"name", "Lantern Club"}, {"open", true}}))["payload"]["guild_id"]
                                   .AsString();
        for (const Json* member : members) {
            Send("/game/group/join", Bearer(*member), Json::Object({{"group_id", id}}).Dump());
        }
        return id;
    }

    /// A realtime connection of that session's.
    std::unique_ptr<Listener> Connect(const Json& session) {
        auto listener = std::make_unique<Listener>();
        std::function<void()> close;
        if (endable) close = [raw = listener.get()] { raw->closed = true; };
        listener->session = server.OpenRealtime(
            session["token"].AsString(),
            [raw = listener.get()](const std::string& frame) { raw->frames.push_back(Json::Parse(frame)); },
            std::move(close));
        return listener;
    }

    /// A realtime connection of that session's that has joined the guild's channel.
    std::unique_ptr<Listener> OnChannel(const Json& session, const std::string& guild) {
        auto listener = Connect(session);
        server.Receive(listener->session, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
        EXPECT_TRUE(listener->Last().Find("channel")) << listener->Last().Dump();
        return listener;
    }

    /// Ada, who founds an open guild, and Bob, who joins it, each with a connection to the server, on the guild's
    /// channel or not.
    struct TwoMembers {
        Json ada, bob;
        std::string guild;
        std::unique_ptr<Listener> adaLine, bobLine;
    };
    TwoMembers AdaAndBob(bool onChannel = false) {
        TwoMembers two{Player("Ada"), Player("Bob")};
        two.guild = Guild(two.ada, {&two.bob});
        two.adaLine = onChannel ? OnChannel(two.ada, two.guild) : Connect(two.ada);
        two.bobLine = onChannel ? OnChannel(two.bob, two.guild) : Connect(two.bob);
        return two;
    }

    /// Whether the server may end the connections, as it ends a socket of tools/serve (when there are too many, its
    /// player is banned or its session runs out), or holds them as long as the game does its own in-process.
    bool endable = false;
    Config config = Config::FromSettings();
    Backend server{config};
    std::map<std::string, std::string> ids;
};

}  // namespace orvale::backend
