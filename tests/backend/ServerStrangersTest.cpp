// What players and addresses ask for beside their calls' own work: calls without an account, pipelined on kept
// connections from many addresses; answers that their caller reads late or never; large answers read back over and
// over. Each takes no more of the server than its share.

#include <sqlite3.h>

#include <atomic>

#include "backend/Accounts.h"
#include "backend/Api.h"
#include "backend/Bystander.h"
#include "backend/DatabaseRows.h"

namespace orvale::backend {
namespace {

using ServerStrangersTest = ServerSockets;

/// Keeps `depth` requests in flight on one connection from `from`, reading the answers, until `done`.
void Pipeline(int port, const char* from, const std::string& request, int depth, const std::atomic<bool>& done,
              std::atomic<long>& answered, std::atomic<long>* served = nullptr) {
    int fd = -1;
    std::string batch;
    for (int i = 0; i < depth; ++i) batch += request;
    char buffer[65536];
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 30'000) {
        try {
            if (fd < 0) fd = Connect(port, 0, from);
            WriteAll(fd, batch);
        } catch (const std::runtime_error&) {
            if (fd >= 0) close(std::exchange(fd, -1));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // Reads until as many answers as were asked have come, or the server closed.
        int lines = 0;
        std::string carry;
        while (lines < depth) {
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            carry.append(buffer, static_cast<size_t>(got));
            for (size_t at; (at = carry.find("HTTP/1.1 ")) != std::string::npos;) {
                if (served && carry.compare(at + 9, 3, "200") == 0) ++*served;
                ++lines, carry.erase(0, at + 9);
            }
        }
        answered += lines;
        if (lines < depth) close(std::exchange(fd, -1));
    }
    if (fd >= 0) close(fd);
}

/// Calls that name no player, with what each is called in the report.
const std::pair<const char*, std::string> NoDevice = {
    "a command of no device", "POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\n\r\nAAAA"};
const std::pair<const char*, std::string> TestSignIn = {"a test account's sign-in",
                                                        "POST /sign-in HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                                                        "34\r\n\r\n{\"provider\":\"google\",\"name\":\"abc\"}"};

TEST_F(ServerStrangersTest, CallsWithoutAnAccountFromThirtyAddressesLeaveAnotherPlayerAnswered) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    const std::vector<std::pair<const char*, std::string>> kinds = {
        NoDevice,
        {"a call without a session",
         "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer x\r\nContent-Length: 2\r\n\r\n{}"},
        {"a country lookup", "GET /geo/json/?key=wrong HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
        TestSignIn,
    };
    for (const auto& [kind, request] : kinds) {
        Attack attack;
        std::atomic<long> answered = 0;
        for (int a = 0; a < 30; ++a) {
            attack.threads.emplace_back([&, from = "127.0.3." + std::to_string(a + 1)] {
                Pipeline(port, from.c_str(), request, 50, attack.done, answered);
            });
        }
        Bystander bystander(port, ada->AuthToken, guild);
        attack.Beside(bystander, 4000);
        std::printf("%s, pipelined from 30 addresses: %ld answered\n", kind, answered.load());
        bystander.Print(kind);
        std::printf("server memory after: %ld kB\n", ResidentKb(server->Pid()));
        bystander.Expect();
    }
}

TEST_F(ServerStrangersTest, TwoPipelinedConnectionsEachFromSixtyAddressesLeaveAnotherPlayerAnswered) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    // Calls that name no player, 50 in flight on each of 120 busy connections: each connection is served one call
    // in its turn, so that another player's call waits behind one of each rather than behind all of them.
    const std::vector<std::pair<const char*, std::string>> kinds = {
        NoDevice,
        TestSignIn,
    };
    for (const auto& [kind, request] : kinds) {
        Attack attack;
        std::atomic<long> answered = 0, served = 0;
        for (int a = 0; a < 60; ++a) {
            for (int c = 0; c < 2; ++c) {
                attack.threads.emplace_back([&, from = "127.0.6." + std::to_string(a + 1)] {
                    Pipeline(port, from.c_str(), request, 50, attack.done, answered, &served);
                });
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Bystander bystander(port, ada->AuthToken, guild);
        bystander.Watch(server->Pid());
        attack.Beside(bystander, 4000);
        std::printf("%s, 2 connections from each of 60 addresses: %ld answered, %ld of them served\n", kind,
                    answered.load(), served.load());
        bystander.Print(kind);
        bystander.Expect();
        // The attack itself is still answered, in its turns.
        EXPECT_GT(answered.load(), 1000) << kind;
    }
}

// A crowd that has just come weighs nothing yet, and each of its callers has its next call always there, pipelined:
// by their shares alone, every one of them went before another player who had been playing a while, over and over,
// until their shares outgrew hers, and her calls waited 100 to 300 ms at each crowd's coming. Each caller now has one
// call in each round of the queue, so hers waits behind one of each of theirs at most.
TEST_F(ServerStrangersTest, CrowdsJustComeFromThirtyAddressesEachGoAheadOfAPlayerOnceAtMost) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    // She plays a while first, and has her share of the server's time when the first crowd comes.
    Bystander(port, ada->AuthToken, guild).Run(1000);
    Bystander bystander(port, ada->AuthToken, guild);
    bystander.Watch(server->Pid());
    long answered = 0;
    for (int crowd = 0; crowd < 6; ++crowd) {
        Attack attack;
        std::atomic<long> calls = 0;
        for (int a = 0; a < 30; ++a) {
            attack.threads.emplace_back(
                [&, from = "127.0." + std::to_string(10 + crowd) + "." + std::to_string(a + 1)] {
                    Pipeline(port, from.c_str(), NoDevice.second, 50, attack.done, calls);
                });
        }
        attack.Beside(bystander, 600);
        answered += calls.load();
    }
    std::printf("%s from 30 new addresses, 6 crowds in turn: %ld answered\n", NoDevice.first, answered);
    bystander.Print("crowds just come");
    bystander.Expect();
    EXPECT_GT(answered, 1000);
}

TEST_F(ServerStrangersTest, APlayerWhoReadsNoAnswersHoldsLittleOfTheServer) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    // Each keeps a save of nearly the largest size, within its budgets.
    const std::vector<SessionPtr> crowd = Players("reader", 4, true);
    ASSERT_FALSE(HasFailure());
    MemoryWatch memory(server->Pid());
    const long before = memory.before;
    // Then asks for it over and over on kept connections, without reading a byte of the answers.
    std::vector<int> readers;
    for (const SessionPtr& player : crowd) {
        const std::string body = Json::Object({{"keys", Json::Array({"save_player_data"})}}).Dump();
        const std::string request =
            "POST /game/function/save_download HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: "
            "Bearer " +
            player->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        for (int c = 0; c < 2; ++c) {
            const int fd = Connect(port, 4096);
            readers.push_back(fd);
            std::string batch;
            for (int i = 0; i < 60; ++i) batch += request;
            const timeval patience{.tv_sec = 1, .tv_usec = 0};
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            send(fd, batch.data(), batch.size(), MSG_NOSIGNAL);
        }
    }
    Bystander bystander(port, ada->AuthToken, guild);
    bystander.Run(4000);
    const long peak = memory.Stop();
    std::printf("server memory before %ld kB, at most %ld kB while 4 players read none of their saves\n", before, peak);
    bystander.Print("4 players reading none of their saves");
    for (const int fd : readers) close(fd);
    EXPECT_LT(peak - before, 64 << 10);
    bystander.Expect();
}

TEST_F(ServerStrangersTest, PlayersDownloadingTheirSavesLeaveAnotherPlayerAnswered) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    // Each keeps a save of nearly the largest size, within its budgets.
    const std::vector<SessionPtr> crowd = Players("reader", 16, true);
    ASSERT_FALSE(HasFailure());
    Attack attack;
    std::atomic<long> answered = 0, served = 0;
    QElapsedTimer flood;
    flood.start();
    for (const SessionPtr& player : crowd) {
        const std::string body = Json::Object({{"keys", Json::Array({"save_player_data"})}}).Dump();
        const std::string request =
            "POST /game/function/save_download HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: "
            "Bearer " +
            player->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        attack.threads.emplace_back(
            [&, request] { Pipeline(port, nullptr, request, 1, attack.done, answered, &served); });
    }
    Bystander bystander(port, ada->AuthToken, guild);
    attack.Beside(bystander, 4000);
    const double seconds = static_cast<double>(flood.elapsed()) / 1000;
    std::printf("16 players downloading their saves for %.1f s: %ld answered, %ld of them with the save\n", seconds,
                answered.load(), served.load());
    bystander.Print("16 players downloading their saves");
    std::printf("server memory after: %ld kB\n", ResidentKb(server->Pid()));
    // Each read back what its budget of bytes holds beside the save it sent: about a save, and one more a minute.
    const CallLimit bytes = BodyBytesLimit({.burst = 100, .perSecond = 20});
    const double each = bytes.burst - static_cast<double>(LargeSave) + bytes.perSecond * seconds;
    EXPECT_LE(static_cast<double>(served.load()), crowd.size() * std::ceil(each / static_cast<double>(LargeSave)));
    bystander.Expect();
}

}  // namespace
}  // namespace orvale::backend

namespace orvale::backend {
namespace {

TEST_F(ServerStrangersTest, HeaderFloodsFromEightAddressesLeaveAnotherPlayerAnsweredAndHoldLittle) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    const auto headers = [](int count, const std::string& line) {
        std::string head = "POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (int i = 0; i < count; ++i) head += line;
        return head + "Content-Length: 4\r\n\r\nAAAA";
    };
    struct Flood {
        const char* name;
        std::string request;
        /// Requests in flight on each connection.
        int depth;
    };
    const Flood floods[] = {
        {"1,500 headers in one head", headers(1500, "X-a: b\r\n"), 1},
        {"one header line of 1 MB", headers(1, "X-a: " + std::string(1 << 20, 'b') + "\r\n"), 1},
        {"50 pipelined requests, each with a head of 15 KB", headers(1, "X-a: " + std::string(15'000, 'b') + "\r\n"),
         50},
        {"50 pipelined requests, each with the largest head taken (30 headers, 4 KB)",
         headers(30, "X-a: " + std::string(125, 'b') + "\r\n"), 50},
    };
    for (const Flood& flood : floods) {
        Attack attack;
        std::atomic<long> answered = 0;
        for (int a = 0; a < 8; ++a) {
            for (int c = 0; c < 6; ++c) {
                attack.threads.emplace_back([&, from = "127.0.0." + std::to_string(a + 2)] {
                    Pipeline(port, from.c_str(), flood.request, flood.depth, attack.done, answered);
                });
            }
        }
        MemoryWatch memory(server->Pid());
        const long before = memory.before;
        Bystander bystander(port, ada->AuthToken, guild);
        attack.Beside(bystander, 3000);
        const long most = memory.Stop();
        std::printf("%s, from 8 addresses x 6 connections: %ld answered; server memory %ld kB -> %ld kB at most\n",
                    flood.name, answered.load(), before, most);
        bystander.Print(flood.name);
        bystander.Expect();
        EXPECT_GT(answered.load(), 0) << "the flood took place";
        EXPECT_LT(most - before, 64 * 1024) << flood.name;
    }
    EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
}

}  // namespace
}  // namespace orvale::backend

namespace orvale::backend {
namespace {

/// A request of the server's own key from `from`, and the JSON of its answer; null for none.
Json KeyedCall(int port, const char* from, const std::string& path, const Json& body) {
    try {
        const int fd = Connect(port, 0, from);
        const std::string text = body.Dump();
        WriteAll(fd, "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " +
                         Settings::GetString("serverKey") + "\r\nContent-Length: " + std::to_string(text.size()) +
                         "\r\n\r\n" + text);
        const std::string answer = ReadAnswer(fd);
        close(fd);
        const size_t at = answer.find("\r\n\r\n");
        return at == std::string::npos ? Json() : Json::TryParse(answer.substr(at + 4)).value_or(Json());
    } catch (const std::runtime_error&) {
        return Json();
    }
}

/// The rows of a table of the server's database, as an operator's tool reads them beside it.
int RowsOf(const std::string& table) { return orvale::RowsOf(Paths::Data("host") + "/server/orvale.db", table); }

TEST_F(ServerStrangersTest, SignUpsFromEightAddressesAndACrowdRenewingItsSessionsGrowNoTableAndLeaveRoomForANewcomer) {
    // The crowd's accounts are made first, then the server runs on as it is set up for strangers.
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    constexpr int Crowd = 40;
    std::vector<Json> crowd;
    for (int i = 0; i < Crowd; ++i) {
        crowd.push_back(KeyedCall(port, "127.0.0.10", "/session/device",
                                  Json::Object({{"device_id", "device-of-crowd" + std::to_string(i)}})));
    }
    Start(Json::Object({{ServerProcess::SignUpPace, 3}}));
    ASSERT_FALSE(HasFailure());
    const int accounts = RowsOf("users");

    Attack attack;
    std::atomic<long> signedUp = 0, renewed = 0;
    for (int a = 0; a < 8; ++a) {
        for (int c = 0; c < 4; ++c) {
            attack.threads.emplace_back([&, a, c, from = "127.0.0." + std::to_string(a + 2)] {
                for (int i = 0; !attack.done; ++i) {
                    const std::string device =
                        "device-of-stranger-" + std::to_string(a * 4 + c) + "-" + std::to_string(i);
                    signedUp += KeyedCall(port, from.c_str(), "/session/device", Json::Object({{"device_id", device}}))
                                    .Find("token") != nullptr;
                }
            });
        }
    }
    // Each of the crowd renews its session without pause, as far as its budget lets it, from addresses of its own.
    for (int i = 0; i < Crowd; ++i) {
        attack.threads.emplace_back([&, i, from = "127.0.1." + std::to_string(i % 8 + 1)] {
            Json pair = crowd[i];
            while (!attack.done) {
                const Json next = KeyedCall(port, from.c_str(), "/session/refresh",
                                            Json::Object({{"refresh_token", pair["refresh_token"]},
                                                          {"device_id", "device-of-crowd" + std::to_string(i)}}));
                if (next.Find("refresh_token")) pair = next, ++renewed;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Bystander bystander(port, ada->AuthToken, guild);
    attack.Beside(bystander, 4000);
    const int newAccounts = RowsOf("users") - accounts, spent = RowsOf("spent_refresh_tokens");
    std::printf(
        "sign-ups from 8 addresses and %d players renewing: %ld signed up, %ld renewed; %d new accounts, %d "
        "spent tokens kept\n",
        Crowd, signedUp.load(), renewed.load(), newAccounts, spent);
    bystander.Print("sign-ups and renewals");
    bystander.Expect();
    // Each address makes its few accounts, and each player keeps its few spent tokens, however long the flood.
    EXPECT_LE(newAccounts, 8 * 4);
    EXPECT_LE(spent, (Crowd + 1) * Accounts::SpentRenewalsKept);
    // A new player from an address of their own signs up.
    EXPECT_TRUE(KeyedCall(port, "127.0.2.1", "/session/device", Json::Object({{"device_id", "device-of-newcomer"}}))
                    .Find("token"));
}

}  // namespace
}  // namespace orvale::backend
