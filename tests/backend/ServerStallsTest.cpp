#include <fcntl.h>

#include "backend/Api.h"

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// What a hostile client sends that a server must not let stall it: pings, heavy bodies and slow connections.
struct ServerStallsTest : ServerSockets {
    ~ServerStallsTest() override {
        for (const int fd : held) close(fd);
    }

    /// A request of the player's, its head and body, as a game sends it.
    static std::string Request(const std::string& path, const std::string& token, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    /// Another player's calls while `attack` runs, taken every 100 ms for that long.
    Latencies CallsDuring(const SessionPtr& player, int milliseconds, const std::function<void()>& attack) {
        std::atomic<bool> done = false;
        std::thread attacker([&] {
            while (!done) attack();
        });
        Latencies calls;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            const auto [ms, status] = TimedCall(port, player->AuthToken);
            EXPECT_EQ(status, "HTTP/1.1 200 OK");
            calls.Add(ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        done = true;
        attacker.join();
        return calls;
    }

    std::vector<int> held;
};

TEST_F(ServerStallsTest, PingsTakeFromTheBudgetAndTheirPongsAreBounded) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const std::string pings = [] {
        std::string many;
        for (int i = 0; i < 10000; ++i) many += SilentSocket::Header(0, 9);
        return many;
    }();
    // Empty pings as fast as the server takes them, from a socket that never reads its pongs, and from one that reads
    // them slowly (4 kB at a time, some 64 kB a second).
    for (const auto& [flooder, reads] : {std::pair{"mallory", false}, std::pair{"mel", true}}) {
        const SessionPtr player = Player(flooder);
        const long before = ResidentKb(server->Pid());
        SilentSocket pinger(port, player->AuthToken);
        ASSERT_TRUE(pinger.upgraded);
        QElapsedTimer timer;
        timer.start();
        long most = before;
        size_t sent = 0, taken = 0;
        while (timer.elapsed() < 3000) {
            const ssize_t written = pinger.WriteSome(pings);
            if (written < 0) break;
            sent += static_cast<size_t>(written);
            if (reads) taken += pinger.Take().size();
            most = std::max(most, ResidentKb(server->Pid()));
        }
        const auto [ms, status] = TimedCall(port, player->AuthToken);
        std::printf(
            "a ping flood of 3 s from a socket that %s: %zu kB of pings sent, %zu kB of pongs taken, server "
            "memory %ld kB -> %ld kB at most\n",
            reads ? "reads slowly" : "never reads", sent / 1024, taken / 1024, before, most);
        EXPECT_LT(most - before, 20 * 1024) << flooder;
        // The pongs took the flooder's budget: their own next call waits, and nobody else's.
        EXPECT_EQ(status, "HTTP/1.1 429 Too Many Requests") << flooder;
        EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK") << flooder;
    }
}

TEST_F(ServerStallsTest, HeavyBodiesCostTheirSenderBeforeTheyAreRead) {
    Start();
    const SessionPtr ada = Player("ada");
    const SessionPtr mallory = Player("mallory");
    ASSERT_FALSE(HasFailure());
    const std::string save = "/game/function/set_user_data";
    // A save of the largest size made of small values, which cost the most to read, and one that cannot be read.
    std::string values = R"({"data":{"save_player_data":"town"},"level":3,"junk":[)";
    while (values.size() < SaveBodyLimit - 8) values += "0,";
    values += "0]}";
    const std::string unreadable = std::string(SaveBodyLimit - 8, '[');
    for (const auto& [kind, body] : {std::pair{"small values", values}, std::pair{"unreadable", unreadable}}) {
        std::atomic<int> refused = 0, taken = 0, other = 0;
        const Latencies calls = CallsDuring(ada, 4000, [&] {
            // Eight connections of one player, each sending a body and reading its answer.
            std::vector<int> fds;
            for (int i = 0; i < 8; ++i) {
                fds.push_back(Connect(port, 0, "127.0.0.2"));
                WriteAll(fds.back(), Request(save, mallory->AuthToken, body));
            }
            for (const int fd : fds) {
                const std::string answer = ReadAnswer(fd);
                if (answer.find("\"code\":8") != std::string::npos) ++refused;
                else if (answer.find("\"code\":3") != std::string::npos ||
                         answer.find("\"status_code\":1") != std::string::npos)
                    ++taken;
                else ++other;
                close(fd);
            }
        });
        Latencies copy = calls;
        std::printf(
            "8 connections of %s bodies of %zu kB: %d refused by the budget, %d read, %d else; another player's "
            "calls: median %.1f ms, 95%% %.1f ms\n",
            kind, body.size() / 1024, refused.load(), taken.load(), other.load(), copy.Median(), copy.Percentile(0.95));
        EXPECT_LT(copy.Median(), 100) << kind;
        EXPECT_GT(refused.load(), taken.load()) << kind;
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
}

TEST_F(ServerStallsTest, ThousandsOfLargeBodiesWithoutAnAccountHoldNoMemory) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const long before = ResidentKb(server->Pid());
    const std::string body(4 << 20, ' ');
    long most = before;
    int refused = 0;
    // 1,024 connections from 4 addresses, each announcing and sending a 4 MB body to a call that needs no account.
    for (int a = 0; a < 4; ++a) {
        const std::string from = "127.0.0." + std::to_string(2 + a);
        for (int i = 0; i < 256; ++i) {
            const int fd = Connect(port, 0, from.c_str());
            held.push_back(fd);
            fcntl(fd, F_SETFL, O_NONBLOCK);
            const std::string head =
                "POST /api/redeem/mail HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\n\r\n";
            send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            send(fd, body.data(), body.size(), MSG_NOSIGNAL);
        }
        most = std::max(most, ResidentKb(server->Pid()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (const int fd : held) {
        char buffer[64] = {};
        if (recv(fd, buffer, sizeof buffer - 1, 0) > 0 && std::string_view(buffer).starts_with("HTTP/1.1 413"))
            ++refused;
    }
    most = std::max(most, ResidentKb(server->Pid()));
    for (const int fd : held) close(fd);
    held.clear();
    // What was taken for them goes back once they have gone.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long after = ResidentKb(server->Pid());
    std::printf(
        "1,024 connections of 4 MB bodies: %d refused by their length, server memory %ld kB -> %ld kB at most, "
        "%ld kB after\n",
        refused, before, most, after);
    EXPECT_EQ(refused, 1024);
    EXPECT_LT(most - before, 64 * 1024);
    EXPECT_LT(after - before, 16 * 1024);
    EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
}

TEST_F(ServerStallsTest, TricklingConnectionsOfFiveAddressesLeaveRoomAndGo) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // 5 addresses x 256 connections, each sending its request a byte a second and opened again when it is closed.
    const std::string request = "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
    struct Trickle {
        int fd;
        std::string from;
        size_t sent = 0;
    };
    std::vector<Trickle> trickles;
    for (int a = 0; a < 5; ++a) {
        const std::string from = "127.0.0." + std::to_string(2 + a);
        for (int i = 0; i < 256; ++i) trickles.push_back({Connect(port, 0, from.c_str()), from});
    }
    int reopened = 0;
    const Latencies calls = CallsDuring(ada, 8000, [&] {
        for (Trickle& trickle : trickles) {
            if (send(trickle.fd, request.data() + trickle.sent % request.size(), 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                ++trickle.sent;
                continue;
            }
            close(trickle.fd);
            try {
                trickle = {Connect(port, 0, trickle.from.c_str()), trickle.from};
                ++reopened;
            } catch (const std::runtime_error&) {
                trickle.fd = -1;
            }
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    for (const Trickle& trickle : trickles) close(trickle.fd);
    Latencies copy = calls;
    std::printf(
        "1,280 trickling connections of 5 addresses, %d opened again: another player's calls from a clean "
        "address: median %.1f ms, 95%% %.1f ms\n",
        reopened, copy.Median(), copy.Percentile(0.95));
    // Every call was answered (CallsDuring looks at each status); the trickles were closed on the way.
    EXPECT_GE(reopened, 1000);
    EXPECT_LT(copy.Percentile(0.95), 100);
}

TEST_F(ServerStallsTest, ASlowHonestUploadIsServed) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // A save of 600 kB at 100 kB a second, on a new connection and on one kept from an earlier call.
    const std::string town(600 << 10, 't');
    const std::string body = Json::Object({{"data", Json::Object({{"save_player_data", town}})}, {"level", 4}}).Dump();
    const int fd = Connect(port);
    for (const bool kept : {false, true}) {
        const std::string request = Request("/game/function/set_user_data", ada->AuthToken, body);
        QElapsedTimer timer;
        timer.start();
        for (size_t at = 0; at < request.size(); at += 10 << 10) {
            WriteAll(fd, std::string_view(request).substr(at, 10 << 10));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const std::string answer = ReadAnswer(fd);
        std::printf("a 600 kB save at 100 kB/s, on a %s connection: answered after %lld ms\n", kept ? "kept" : "new",
                    static_cast<long long>(timer.elapsed()));
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 200);
        EXPECT_NE(answer.find("\"status_code\":1"), std::string::npos) << answer.substr(0, 200);
    }
    close(fd);
}

TEST_F(ServerStallsTest, AKeptConnectionsRequestThatCameWhileTheServerWasStoppedIsAnsweredThoughItsIdleTimeRanOut) {
    // Kept connections may be silent for a second between requests here, rather than a minute.
    Start(Json::Object({{"backendIdleSeconds", 1}}));
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const std::string metadata = Request("/game/function/get_metadata", ada->AuthToken, "{}");
    // Eight kept connections, each answered once; then the server stops (its machine asleep) past their idle time.
    // Six of them send a request while it is stopped, and two stay silent.
    std::vector<int> kept;
    for (int i = 0; i < 8; ++i) {
        kept.push_back(Connect(port));
        held.push_back(kept.back());
        WriteAll(kept.back(), metadata);
        ASSERT_TRUE(ReadAnswer(kept.back()).starts_with("HTTP/1.1 200"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(server->Pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (int i = 0; i < 6; ++i) WriteAll(kept[static_cast<size_t>(i)], metadata);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(kill(server->Pid(), SIGCONT), 0);
    // What came in time is answered on its connection, and the connection stays; the silent ones go as before.
    for (int i = 0; i < 8; ++i) {
        const std::string answer = ReadAnswer(kept[static_cast<size_t>(i)]);
        if (i < 6) {
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << "connection " << i << ": " << answer.substr(0, 80);
            WriteAll(kept[static_cast<size_t>(i)], metadata);
            EXPECT_TRUE(ReadAnswer(kept[static_cast<size_t>(i)]).starts_with("HTTP/1.1 200")) << "connection " << i;
        } else {
            // Closed by the server, not merely unanswered until the wait for it ran out.
            pollfd watched{kept[static_cast<size_t>(i)], POLLRDHUP, 0};
            EXPECT_EQ(answer, "") << "connection " << i;
            EXPECT_EQ(poll(&watched, 1, 0), 1) << "connection " << i;
        }
    }
}

}  // namespace
}  // namespace orvale::backend
