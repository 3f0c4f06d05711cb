#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QWebSocket>

#include <chrono>
#include <thread>

#include "backend/Realtime.h"
#include "engine/base/Json.h"
#include "engine/qt/Application.h"
#include "game/net/GameServerClient.h"
#include "platform/Network.h"
#include "platform/RealtimeSocket.h"
#include "support/Await.h"
#include "support/ChannelClient.h"
#include "support/Devices.h"
#include "support/ServerProcess.h"

namespace orvale::backend {
namespace {

/// A game's chat connection to a real server.
class Client : public ChannelClient {
public:
    using ChannelClient::ChannelClient;

    std::vector<std::string> Heard() const {
        std::vector<std::string> texts;
        for (const std::string& content : Contents())
            texts.push_back(Json::Parse(content)["MessageContent"].StringOr());
        return texts;
    }
};

struct SharedChannelTest : testing::Test {
    // The network library needs the application's toolkit to be up.
    SharedChannelTest() { const Application application; }

    /// Signs a new device in, with a save of level 8 so that guilds take it.
    SessionPtr Player(const std::string& name) {
        const SessionPtr session = Await(client.AuthenticateDeviceAsync("device-of-" + name));
        const Json save = Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 8}});
        Await(client.RpcAsync(session, "set_user_data", save));
        Await(client.RpcAsync(session, "create_profile", Json::Object({{"user_name", name}, {"profile_image", 2}})));
        return session;
    }

    const ServerProcess server;
    GameServerClient client{Settings::GetString("serverUrl"), Settings::GetString("serverKey")};
};

TEST_F(SharedChannelTest, TwoGamesTalkInTheirGuildsChannelAndOthersHearNothing) {
    const SessionPtr ada = Player("ada");
    const SessionPtr bob = Player("bob");
    const SessionPtr eve = Player("eve");
    const std::string guild =
        Await(client.RpcAsync(ada, "create_group", Json::Object({{"name", "Lantern Club"}})))["payload"]["guild_id"]
            .AsString();
    Await(client.CallAsync(bob, "group/join", Json::Object({{"group_id", guild}})));

    Client adaLine(ada->AuthToken);
    Client bobLine(bob->AuthToken);
    Client eveLine(eve->AuthToken);
    const Json join = Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}});
    EXPECT_TRUE(adaLine.Ask(join).Find("channel"));
    EXPECT_TRUE(bobLine.Ask(join).Find("channel"));
    EXPECT_EQ(eveLine.Ask(join)["error"]["code"], Json(7));

    const Json line = Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", "see www.x now"}});
    EXPECT_TRUE(adaLine
                    .Ask(Json::Object(
                        {{"channel_message_send", Json::Object({{"group_id", guild}, {"content", line.Dump()}})}}))
                    .Find("channel_message_ack"));
    Client::Until([&] { return !bobLine.Heard().empty(); });
    EXPECT_EQ(bobLine.Heard(), std::vector<std::string>{"see *** now"});
    EXPECT_EQ(adaLine.Heard(), std::vector<std::string>{"see *** now"});
    EXPECT_TRUE(eveLine.Heard().empty());

    // A connection that was dropped comes back to the same channel and its history.
    Client again(bob->AuthToken);
    again.Ask(join);
    const Json history = again.Ask(Json::Object({{"channel_history", Json::Object({{"group_id", guild}})}}));
    ASSERT_FALSE(history["channel_messages"].Items().empty());
    EXPECT_EQ(history["channel_messages"].Items()[0]["code"], Json(0));
    Client forged("not a token");
    Client::Until([&] { return forged.closed; });
    EXPECT_TRUE(forged.closed);
    EXPECT_TRUE(forged.frames.empty());
}

/// The game's own socket, against the in-process server and against a real one.
struct GameSocketTest : testing::Test, Devices {
    GameSocketTest() { const Application application; }

    /// A real server answers in the wall clock's time, and the socket waits for its handshake, and for the close of a
    /// refused one, by the game's clock. The bare clock would pass those waits in a few milliseconds of a busy
    /// machine, so with a real server every frame takes the sixtieth of a second that it stands for.
    void PacedFrames(int frames = 1) const {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            if (realServer) std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / 60));
        }
    }

    template <class T>
    T Paced(const Task<T>& task) const {
        constexpr int FrameLimit = 60 * 60;
        for (int frame = 0; !task.IsDone(); ++frame) {
            if (frame == FrameLimit) throw std::runtime_error("The task never ended");
            PacedFrames();
        }
        return task.Result();
    }

    bool realServer = false;

    void TalkInAGuild() {
        GameServerClient client(Network::ServerUrl(), Settings::GetString("serverKey"));
        const SessionPtr ada = Paced(client.AuthenticateDeviceAsync("device-of-ada-" + Network::ServerUrl()));
        Paced(client.RpcAsync(ada, "set_user_data",
                              Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 8}})));
        const std::string guild =
            Paced(client.RpcAsync(ada, "create_group", Json::Object({{"name", "Lantern Club"}})))["payload"]["guild_id"]
                .AsString();

        RealtimeSocket refused;
        EXPECT_FALSE(Paced(refused.ConnectAsync("forged")));
        RealtimeSocket socket;
        std::vector<Json> frames;
        socket.OnFrame().Subscribe(AppScope(), [&](const std::string& frame) { frames.push_back(Json::Parse(frame)); });
        ASSERT_TRUE(Paced(socket.ConnectAsync(ada->AuthToken)));
        socket.Send(Json::Object({{"cid", "1"}, {"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
        const Json line = Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", "hello"}});
        socket.Send(
            Json::Object({{"channel_message_send", Json::Object({{"group_id", guild}, {"content", line.Dump()}})}})
                .Dump());
        for (int frame = 0; frame < 600 && frames.size() < 3; ++frame) PacedFrames();
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_TRUE(frames[0].Find("channel"));
        EXPECT_TRUE(frames[1].Find("channel_message"));

        // Nothing of a socket that was closed comes through.
        socket.Send(
            Json::Object({{"channel_message_send", Json::Object({{"group_id", guild}, {"content", line.Dump()}})}})
                .Dump());
        socket.Close();
        PacedFrames(30);
        EXPECT_EQ(frames.size(), 3u);
        EXPECT_FALSE(socket.IsConnected());
    }
};

TEST_F(GameSocketTest, SpeaksToTheInProcessServer) {
    TalkInAGuild();
    Network::SimulateFault(BackendFault::Down);
    RealtimeSocket socket;
    EXPECT_FALSE(Paced(socket.ConnectAsync("any")));
}

TEST_F(GameSocketTest, SpeaksToARealServer) {
    const ServerProcess server;
    realServer = true;
    TalkInAGuild();
}

TEST_F(SharedChannelTest, ThePromotionsPicturesAreNamedWhereTheirListCameFrom) {
    // The game fetches the pictures at the addresses that the list gives: they must lead back to this server.
    const std::string base = Settings::GetString("serverUrl");
    const HttpResponse list = Await(Network::Send({.method = "GET", .url = base + "/promotion/Harbo.json"}));
    ASSERT_TRUE(list.Ok()) << list.ErrorText();
    const Json entries = Json::Parse(list.body);
    ASSERT_TRUE(entries.IsObject());
    for (const Json::Member& entry : entries.Members()) {
        const std::string icon = entry.value["icon"].StringOr();
        EXPECT_TRUE(icon.starts_with(base + "/promotion/")) << icon;
        const HttpResponse picture = Await(Network::Send({.method = "GET", .url = icon}));
        EXPECT_TRUE(picture.Ok()) << icon << ": " << picture.ErrorText();
        EXPECT_TRUE(picture.body.starts_with("\x89PNG")) << icon;
    }
}

}  // namespace
}  // namespace orvale::backend
