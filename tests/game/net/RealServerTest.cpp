#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "backend/Backend.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpTransport.h"
#include "engine/qt/Application.h"
#include "game/data/UserData.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "platform/Network.h"
#include "platform/SignIn.h"
#include "support/Await.h"
#include "support/Devices.h"
#include "support/LoopbackListener.h"
#include "support/ServerProcess.h"

namespace orvale {
namespace {

NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }
NakamaStorageApi& Storage() { return NakamaStorageApi::Instance(); }

struct RealServer : testing::Test, Devices {
    // The network library needs the application's toolkit to be up.
    RealServer() { const Application application; }
};

TEST_F(RealServer, TwoDevicesHandASaveOver) {
    const ServerProcess server;
    ASSERT_TRUE(Await(Session().Authenticate()));
    EXPECT_TRUE(Await(NetWorkController::AsyncPostSuccess(VersionRequest(""))));
    EXPECT_TRUE(Await(Storage().SaveUserData(*UserData::Parse(R"({"Gold":77})"))));
    const SignInResult account = Await(SignIn::Instance().LogInAs("facebook", "Ada"));
    ASSERT_TRUE(Await(Session().HijackFacebookLink(account.id, account.token)));

    Start("second");
    ASSERT_TRUE(Await(Session().Authenticate()));
    EXPECT_FALSE(Await(Storage().LoadUserData()).data);
    EXPECT_TRUE(Await(Storage().SyncDataWithAuth(account.id, "facebook", account.token)));
    ASSERT_TRUE(Await(Session().SetAsSecondaryDevice(account.id, "", "", "")));

    Start("second");
    ASSERT_TRUE(Await(Session().Authenticate()));
    const ServerCopy copy = Await(Storage().LoadUserData());
    ASSERT_TRUE(copy.data);
    EXPECT_EQ(copy.data->Gold.Value(), 77);
}

TEST_F(RealServer, AServerWhoseClockIsFarFromTheDevicesKeepsItsPlayersSignedIn) {
    const ServerProcess server("--now 2026-03-03T12:00:00");
    ASSERT_TRUE(Await(Session().Authenticate()));
    EXPECT_TRUE(Session().IsAuthenticated());
    EXPECT_TRUE(Await(NakamaGuildApi::Instance().ListGuildAsync(30)));
    // Days later on the device's clock the session is renewed, and the guilds are still there to be listed.
    Calendar::Jump(TimeSpan::FromDays(2));
    EXPECT_FALSE(Session().IsAuthenticated());
    EXPECT_TRUE(Await(NakamaGuildApi::Instance().ListGuildAsync(30)));
    EXPECT_TRUE(Session().IsAuthenticated());
}

TEST_F(RealServer, CallsBeyondThePlayersBudgetWaitForTheServerInsteadOfFailing) {
    Files::CreateFolder(Paths::Data("host"));
    Files::Write(Paths::Data("host") + "/settings.json", R"({"backendCallBurst":20,"backendCallsPerSecond":0.5})");
    const ServerProcess server;
    ASSERT_TRUE(Await(Session().Authenticate()));
    // 20 at once and one more every 2 seconds, longer than the server holds a call for its budget: the last of these
    // calls are refused at first, and answered once the server has rested the player, without an error.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(Await(NakamaGuildApi::Instance().ListGuildAsync(30))) << i;
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);

    // A call that cannot wait that long is given the refusal itself, which says when to come back.
    const HttpRequest hurried{.method = "POST",
                              .url = Network::ServerUrl() + "/game/account",
                              .headers = {{"Authorization", "Bearer " + Session().Session()->AuthToken}},
                              .timeout = 1};
    HttpResponse answer;
    for (int i = 0; i < 40 && answer.status != 429; ++i) answer = Await(Network::Send(hurried));
    ASSERT_EQ(answer.status, 429) << answer.body;
    EXPECT_GE(answer.RetryAfter().value_or(0), 1);
    EXPECT_TRUE(Strings::Contains(answer.body, "Too many requests")) << answer.body;
}

/// A server on the loopback address that answers each request a while after it came, from a thread of its own.
class SlowPeer {
public:
    explicit SlowPeer(double delay) : _listener(LoopbackListener(_port)) {
        _thread = std::thread([this, delay] {
            for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client)) {
                char buffer[4096];
                if (recv(client, buffer, sizeof buffer, 0) <= 0) continue;
                std::this_thread::sleep_for(std::chrono::duration<double>(delay));
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        });
    }
    ~SlowPeer() {
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/game/function/set_user_data"; }

private:
    // Set as the listener is made, so before it.
    int _port = 0;
    int _listener;
    std::thread _thread;
};

TEST_F(RealServer, OnTheVirtualCalendarACallHoldsEachFrameAMomentAtMostUnlessNothingWaitsOnIt) {
    // A quick answer comes within the frame that waits for it; a slow one holds each frame a moment, so that the game
    // goes on while it waits, but its time runs no further ahead than a few frames.
    ASSERT_TRUE(Calendar::IsVirtual());
    struct Case {
        double delay;
        bool holds;
        bool doneInAFrame;
        double longestFrame;
    };
    for (const Case test : {Case{0.02, true, true, 0.15}, Case{0.5, true, false, 0.2}, Case{0.5, false, false, 0.1}}) {
        SCOPED_TRACE(testing::Message() << test.delay << " s, holds " << test.holds);
        const SlowPeer peer(test.delay);
        const auto transport = CreateNetworkTransport();
        const Task<HttpResponse> sent = transport->Send(
            {.method = "POST", .url = peer.Url(), .body = "{}", .timeout = 5, .holdsTheFrame = test.holds});
        double longest = 0;
        int frames = 0;
        const auto sending = std::chrono::steady_clock::now();
        for (; !sent.IsDone() && std::chrono::steady_clock::now() - sending < std::chrono::seconds(5); ++frames) {
            const auto started = std::chrono::steady_clock::now();
            RunFrames(1);
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            if (frames == 0) EXPECT_EQ(sent.IsDone(), test.doneInAFrame);
        }
        EXPECT_LT(longest, test.longestFrame);
        // A frame that waits waits long enough for a server on this machine: the slow answer takes a handful of them.
        if (test.holds) EXPECT_LE(frames, 6);
        else EXPECT_GT(frames, 6);
        EXPECT_EQ(sent.Result().status, 200);
    }
}

TEST_F(RealServer, OnTheVirtualCalendarAWaitOnTheWallHoldsNoFrameThatItsRivalEndsIn) {
    // Patience for the server inside the game, whose answer comes with the next frame: neither the frame that starts
    // the wait nor the one that brings the answer is held. A wait with nothing to race keeps the wall's pace.
    ASSERT_TRUE(Calendar::IsVirtual());
    using WallClock = std::chrono::steady_clock;
    const auto seconds = [](WallClock::time_point since) {
        return std::chrono::duration<double>(WallClock::now() - since).count();
    };
    const Lifetime waiting;
    const Task<> answer = NextFrame();
    auto start = WallClock::now();
    const Task<> patience = WaitOnTheWall(waiting, 3);
    const Task<int> first = WhenAny({answer, patience});
    RunFrames(1);
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result(), 0);
    patience.Cancel();
    EXPECT_LT(seconds(start), 0.1) << "the frames were held for an answer that was there";

    start = WallClock::now();
    const Task<> alone = WaitOnTheWall(waiting, 0.5);
    int frames = 0;
    for (; !alone.IsDone() && frames < 1000; ++frames) RunFrames(1);
    EXPECT_TRUE(alone.IsDone());
    EXPECT_GE(seconds(start), 0.5);
    EXPECT_LE(frames, 6) << "the wait let the game's clock run ahead of the wall";
}

TEST_F(RealServer, SurvivesAnOversizedRequest) {
    const ServerProcess server;
    const std::string url = Network::ServerUrl() + "/sign-in";
    for (const size_t size : {backend::Backend::MaxRequestSize + 1, backend::Backend::MaxRequestSize * 8}) {
        // The refusal may be lost when the connection is closed on a body that is still being sent.
        const int status = Await(Network::Send({.method = "POST", .url = url, .body = std::string(size, ' ')})).status;
        EXPECT_TRUE(status == 413 || status == 0) << status;
    }
    EXPECT_TRUE(Await(Session().Authenticate()));
}

TEST_F(RealServer, UntrustedCertificateIsRefused) {
    Files::CreateFolder(Paths::Data());
    const std::string pem = Paths::Data("server.pem");
    const std::string create =
        "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + pem + " -out " + pem;
    ASSERT_EQ(system((create + " 2>/dev/null").c_str()), 0);
    const ServerProcess server("--certificate " + pem + " --key " + pem);
    const HttpResponse response = Await(Network::Send({.url = Network::ServerUrl() + "/content/android/catalog.json"}));
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(Strings::Contains(response.error, "SSL handshake failed")) << response.error;
}

}  // namespace
}  // namespace orvale
