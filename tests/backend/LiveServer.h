#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <QElapsedTimer>

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/qt/Application.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/ChannelClient.h"
#include "support/ServerProcess.h"

namespace orvale::backend {

/// The server program on a port and a data folder of the test's own, and players who call it over HTTP as a game
/// does. Refusals come back as they are, with their codes, for the test to look at.
struct LiveServer : testing::Test {
    // The network library needs the application's toolkit to be up.
    LiveServer() { const Application application; }

    static std::string Folder() { return Paths::Data("host"); }

    /// Starts the server (again) with these settings in its folder and these options.
    void Start(const Json& settings = Json::Object(), const std::string& options = {}) {
        server.reset();
        Files::CreateFolder(Folder());
        std::ofstream(Folder() + "/settings.json") << settings.Dump();
        server.emplace(options);
    }

    /// Runs the server program once more on the same folder beside the running one, as an operator does
    /// (`--ban PLAYER`), and gives its exit status.
    static int RunBeside(const std::string& options) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
        const int status = std::system(("'" + program + "' --data '" + Folder() + "' " + options).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static HttpResponse Send(const std::string& path, const std::string& authorization, const std::string& body) {
        return Await(Network::Send({.method = "POST",
                                    .url = Settings::GetString("serverUrl") + path,
                                    .headers = {{"Authorization", authorization}},
                                    .body = body}));
    }
    /// The answer's JSON, a refusal's included; null when none came.
    static Json Post(const std::string& path, const std::string& authorization, const std::string& body) {
        return Json::TryParse(Send(path, authorization, body).body).value_or(Json());
    }

    struct Player {
        std::string name, token, id;
    };

    /// A player signed in by the device of that name, with a town at level 8 and a profile under the name.
    static Player SignUp(const std::string& name) {
        const Json session = Post("/session/device", "Key " + Settings::GetString("serverKey"),
                                  Json::Object({{"device_id", "device-of-" + name}}).Dump());
        Player player{name, session["token"].StringOr(), ""};
        Function(player, "set_user_data",
                 Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 8}}));
        Function(player, "create_profile", Json::Object({{"user_name", name}, {"profile_image", 2}}));
        player.id = Operation(player, "account")["user"]["id"].StringOr();
        return player;
    }

    static Json Function(const Player& player, const std::string& name, const Json& body) {
        return Post("/game/function/" + name, "Bearer " + player.token, body.Dump());
    }
    static Json Operation(const Player& player, const std::string& name, const Json& body = Json::Object()) {
        return Post("/game/" + name, "Bearer " + player.token, body.Dump());
    }

    /// A command of the HTTP API from the player's device, enciphered as the game sends it, and its answer read.
    static Json Command(const Player& player, const std::string& name, Json body) {
        const std::string key = Settings::GetString("networkKey");
        body.Set("device_id", "device-of-" + player.name);
        const HttpResponse sealed =
            Send("/api/" + name, "", Base64::Encode(Crypto::EncryptAes128(body.Dump(), key, key)));
        return Json::Parse(Crypto::DecryptAes128(Base64::Decode(sealed.body), key, key));
    }

    /// A guild that the leader founds, open or closed, and that the members join; its id.
    static std::string Guild(const Player& leader, const std::vector<const Player*>& members, bool open = true) {
        const std::string id = Function(leader, "create_group",
                                        Json::Object({{"name", "Lantern Club"}, {"open", open}}))["payload"]["guild_id"]
                                   .StringOr();
        for (const Player* member : members) Operation(*member, "group/join", Json::Object({{"group_id", id}}));
        return id;
    }

    /// A chat connection of the player's on the guild's channel.
    static std::unique_ptr<ChannelClient> OnChannel(const Player& player, const std::string& guild) {
        auto line = std::make_unique<ChannelClient>(player.token);
        const Json joined = line->Ask(Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}));
        EXPECT_TRUE(joined.Find("channel")) << joined.Dump();
        return line;
    }

    /// A frame that sends a message of the game's kind to the guild's channel.
    static Json MessageFrame(const std::string& guild, const Json& content) {
        return Json::Object(
            {{"channel_message_send", Json::Object({{"group_id", guild}, {"content", content.Dump()}})}});
    }
    static Json LineFrame(const std::string& guild, const std::string& text) {
        return MessageFrame(guild, Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", text}}));
    }

    /// Takes what comes for that long.
    static void Wait(int ms) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::optional<ServerProcess> server;
};

}  // namespace orvale::backend
