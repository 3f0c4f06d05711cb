// A full server is fair: crowds that each stay within their budgets (players calling back to back, addresses calling
// without a session, players renewing their sessions) take what the server has left, and another player who calls
// at a game's pace is answered at once, as on a quiet server.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <tuple>

#include "backend/Api.h"
#include "backend/Bystander.h"
#include "backend/Crowd.h"

namespace orvale::backend {
namespace {

struct ServerFairnessTest : ServerSockets {
    /// The environment's settings for measuring a crowd beyond what a test run takes (`CrowdSetting`): how long the
    /// crowds call beside the other players (ORVALE_CROWD_SECONDS, 5), the server's limit of files (ORVALE_CROWD_FILES,
    /// its own), the renewing crowd's players (ORVALE_CROWD_RENEWERS, 400) and the calls a second of the crowd of 1,000
    /// (ORVALE_CROWD_CALLS, 500).
    static int CrowdMs() { return 1000 * CrowdSetting("ORVALE_CROWD_SECONDS", 5); }

    /// The server, under the limit of files that the environment asks for, from before its first connection.
    void StartCrowd(const Json& settings = Json::Object(), int limit = 0) {
        Start(settings);
        if (const int files = CrowdSetting("ORVALE_CROWD_FILES", limit); files > 0) {
            const rlimit limit{rlim_t(files), rlim_t(files)};
            EXPECT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &limit, nullptr), 0);
        }
    }

    /// On a quiet server the other player's calls take a millisecond or two, and 95% of them within a few; "at once"
    /// leaves room for a busy machine and a build without optimisation, where a call that waits behind a crowd's
    /// takes ten times as long.
    static void ExpectAtOnce(Bystander& bystander, double medianMs = 8, double mostMs = 50) {
        bystander.Expect();
        for (auto [name, kind] : {std::pair{"new connections", &bystander.fresh},
                                  {"a kept one", &bystander.kept},
                                  {"chat", &bystander.chat}}) {
            EXPECT_LT(kind->times.Median(), medianMs) << name;
            EXPECT_LT(kind->times.Percentile(0.95), mostMs) << name;
        }
    }

    /// What the server took while a crowd called beside another player calling 10 times a second (`bystander`) and
    /// one at the game's pace, a call a second on a new connection (`paced`, a session's token).
    struct Measured {
        double busy = 0;
        long memoryBefore = 0, memoryMost = 0;
        Latencies paced;
        int pacedAnswered = 0;
    };

    /// The rounds of the player who calls 10 times a second: over a long measure, a third of a second, so that their
    /// calls and frames (a unit each) keep within their budget of 10 a second.
    static int TenASecondMs() { return CrowdMs() > 10'000 ? 300 : 200; }

    Measured Beside(Attack& attack, Bystander& bystander, const SessionPtr& paced, const std::string& pacedGuild,
                    const char* during) {
        MemoryWatch memory(server->Pid());
        const double cpuBefore = CpuMs(server->Pid());
        QElapsedTimer timer;
        timer.start();
        Measured measured;
        std::map<std::string, int> statuses;
        // And another at the game's pace on new connections, a kept one and chat, beside them.
        Bystander gamePace(port, paced->AuthToken, pacedGuild, Bystander::GamePaceMs);
        std::thread both([&] { gamePace.Run(CrowdMs()); });
        std::thread player([&] {
            for (int i = 0; i < CrowdMs() / 1000; ++i) {
                const auto [ms, status] = TimedCall(port, paced->AuthToken);
                ++statuses[status];
                if (status == "HTTP/1.1 200 OK") measured.paced.Add(ms);
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            }
        });
        attack.Beside(bystander, CrowdMs());
        player.join();
        both.join();
        measured.busy = (CpuMs(server->Pid()) - cpuBefore) / static_cast<double>(timer.elapsed());
        measured.memoryBefore = memory.before;
        measured.memoryMost = memory.Stop();
        measured.pacedAnswered = statuses["HTTP/1.1 200 OK"];
        std::printf("%s: the server busy %.0f%% of a core, %ld to %ld kB\n", during, measured.busy * 100,
                    measured.memoryBefore, measured.memoryMost);
        std::printf("%s: another player at the game's pace: %d of %d answered, median %.1f ms, 95%% %.1f ms\n", during,
                    measured.pacedAnswered, CrowdMs() / 1000, measured.paced.Median(), measured.paced.Percentile(0.95));
        for (const auto& [status, count] : statuses)
            if (status != "HTTP/1.1 200 OK")
                std::printf("%s: another player at the game's pace: %d answered \"%s\"\n", during, count,
                            status.c_str());
        bystander.Print(during);
        gamePace.Print((std::string(during) + ", at the game's pace").c_str());
        return measured;
    }

    /// Sends `request` on a kept connection from `from` and reads its answer, over and over until `done`, counting
    /// the answers by their status.
    static void BackToBack(int port, const std::string& from, const std::function<std::string()>& request,
                           const std::atomic<bool>& done, std::atomic<long>& served, std::atomic<long>& refused,
                           const std::function<void(const std::string&)>& heard = {}) {
        int fd = -1;
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < CrowdMs() + 30'000) {
            try {
                if (fd < 0) fd = Connect(port, 0, from.c_str());
                WriteAll(fd, request());
            } catch (const std::runtime_error&) {
                if (fd >= 0) close(std::exchange(fd, -1));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            const std::string answer = ReadAnswer(fd);
            // Refused for its pace or for want of room; whatever else was answered, was served.
            if (answer.empty() || answer.starts_with("HTTP/1.1 429") || answer.starts_with("HTTP/1.1 503")) ++refused;
            else ++served;
            if (heard) heard(answer);
            if (answer.empty() || answer.find("Connection: close") != std::string::npos) close(std::exchange(fd, -1));
        }
        if (fd >= 0) close(fd);
    }

    /// The crowds are made from the other player's address, which takes much of the server's time for them: that
    /// fades by half each second, and the other player calls once it has.
    static void Faded() { std::this_thread::sleep_for(std::chrono::milliseconds(5000)); }

    void Renewing(int renewers, int files);

    static std::string Metadata(const std::string& token) {
        return "POST /game/function/get_metadata HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
               "\r\nContent-Length: 2\r\n\r\n{}";
    }
};

TEST_F(ServerFairnessTest, SixtyPlayersAtTheirBudgetsAndTwentyAddressesWithoutASessionLeaveAnotherPlayerAnswered) {
    // The budgets as a server has them, but the address's without a session, which the crowd's sign-ups need.
    StartCrowd(Json::Object({{"backendAddressCallBurst", 400}, {"backendAddressCallsPerSecond", 40}}));
    const SessionPtr ada = Player("ada"), bea = Player("bea");
    const std::string guild = Guild(ada, {}), beaGuild = Guild(bea, {}, "Harbour Club");
    const std::vector<SessionPtr> crowd = Players("crowd", 60);
    ASSERT_FALSE(HasFailure());
    Attack attack;
    std::atomic<long> served = 0, refused = 0, strangers = 0, turnedAway = 0;
    // 60 players from 20 addresses, each asking for its metadata back to back, and 20 other addresses each asking
    // for the version without a session on 2 kept connections.
    for (size_t i = 0; i < crowd.size(); ++i) {
        attack.threads.emplace_back([&, i, token = crowd[i]->AuthToken] {
            BackToBack(
                port, "127.0.7." + std::to_string(1 + i % 20), [&] { return Metadata(token); }, attack.done, served,
                refused);
        });
    }
    for (int a = 0; a < 40; ++a) {
        attack.threads.emplace_back([&, a] {
            BackToBack(
                port, "127.0.8." + std::to_string(1 + a % 20),
                [] {
                    return std::string(
                        "POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\n\r\nAAAA");
                },
                attack.done, strangers, turnedAway);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Bystander bystander(port, ada->AuthToken, guild, TenASecondMs());
    const Measured measured = Beside(attack, bystander, bea, beaGuild, "60 players at their budgets");
    std::printf(
        "60 players back to back: %ld served, %ld refused; 20 addresses without a session: %ld served, %ld "
        "refused\n",
        served.load(), refused.load(), strangers.load(), turnedAway.load());
    ExpectAtOnce(bystander);
    // The crowd is served what its budgets give it, as it asks, and that leaves most of the server's time free.
    EXPECT_GT(served.load(), 1000);
    EXPECT_GT(strangers.load(), 1000);
    EXPECT_LT(measured.busy, 0.75);
    EXPECT_EQ(measured.pacedAnswered, CrowdMs() / 1000);
}

TEST_F(ServerFairnessTest, ARenewalBehindCheapCallsOfItsAddressIsAnsweredWithinASecondOrTwo) {
    // The address's budget as a server has it.
    Start(Json::Object({{"backendAddressCallBurst", 200}, {"backendAddressCallsPerSecond", 20}}));
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // One client of a shared address asks for the version on 4 kept connections, back to back: the server answers it
    // at the address's pace, so that the budget is never full again while it goes on.
    const char* shared = "127.0.12.1";
    Attack attack;
    std::atomic<long> served = 0, refused = 0;
    for (int c = 0; c < 4; ++c) {
        attack.threads.emplace_back([&] {
            BackToBack(
                port, shared,
                [] {
                    return std::string(
                        "POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\n\r\nAAAA");
                },
                attack.done, served, refused);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Another player there renews their session, which costs ten of those calls: it waits for the budget a second at
    // most, and is then answered, by the budget's refusal with when to come back if need be.
    const std::string key = Settings::GetString("serverKey");
    const std::string body = Json::Object({{"refresh_token", ada->RefreshToken}}).Dump();
    const std::string renewal = "POST /session/refresh HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " + key +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    struct Heard {
        std::string answer;
        double ms = 0;
    };
    std::vector<Heard> heard(20);
    std::vector<std::thread> renewing;
    for (Heard& each : heard) {
        renewing.emplace_back([&] {
            QElapsedTimer timer;
            timer.start();
            const int fd = Connect(port, 0, shared);
            const timeval patience{.tv_sec = 6, .tv_usec = 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            WriteAll(fd, renewal);
            each.answer = ReadAnswer(fd);
            each.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            close(fd);
        });
    }
    for (std::thread& thread : renewing) thread.join();
    attack.Stop();
    std::printf("the version back to back: %ld served, %ld refused\n", served.load(), refused.load());
    std::map<std::string, int> statuses;
    double slowest = 0;
    for (const Heard& each : heard) {
        ++statuses[each.answer.empty() ? "none" : each.answer.substr(0, each.answer.find("\r\n"))];
        slowest = std::max(slowest, each.ms);
    }
    for (const auto& [status, count] : statuses) std::printf("renewals: %d %s\n", count, status.c_str());
    std::printf("renewals: the slowest answered in %.0f ms\n", slowest);
    for (const Heard& each : heard) {
        EXPECT_FALSE(each.answer.empty()) << "no answer within " << each.ms << " ms";
        EXPECT_LT(each.ms, 2500) << each.answer.substr(0, each.answer.find("\r\n"));
        // A refusal says when to come back.
        if (each.answer.starts_with("HTTP/1.1 429"))
            EXPECT_NE(each.answer.find("Retry-After: "), std::string::npos) << each.answer;
    }
    // The cheap calls went on being answered at the address's pace meanwhile.
    EXPECT_GT(served.load(), 40);
}

TEST_F(ServerFairnessTest, ACallThatAsksForTheEndIsAnsweredThoughItWaitsForItsTurn) {
    // The player's budget as a server has it, which Ada spends on a kept connection: each of her calls then waits
    // for it, a tenth of a second, in the queue.
    Start(Json::Object({{"backendCallBurst", 100}, {"backendCallsPerSecond", 10}}));
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const std::string call = "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                             ada->AuthToken + "\r\nContent-Length: 2\r\n";
    const int kept = Connect(port);
    for (int i = 0; i < 100; ++i) {
        WriteAll(kept, call + "\r\n{}");
        ASSERT_FALSE(ReadAnswer(kept).empty());
    }
    close(kept);
    // Calls on connections of their own that ask for the end after their answer, as a client without kept
    // connections sends them; half of them also end their own side of the stream once the call has gone, as such a
    // client may. Each is answered before the connection closes.
    std::map<std::string, int> statuses;
    for (int i = 0; i < 20; ++i) {
        const int fd = Connect(port);
        WriteAll(fd, call + "Connection: close\r\n\r\n{}");
        const bool halfClosed = i % 2 == 1;
        if (halfClosed) shutdown(fd, SHUT_WR);
        const std::string answer = ReadAnswer(fd);
        close(fd);
        ++statuses[std::string(halfClosed ? "ended its side, " : "kept its side, ") +
                   (answer.empty() ? "no answer" : answer.substr(0, answer.find("\r\n")))];
    }
    for (const auto& [status, count] : statuses) std::printf("asking for the end: %d %s\n", count, status.c_str());
    EXPECT_EQ(statuses["kept its side, HTTP/1.1 200 OK"], 10);
    EXPECT_EQ(statuses["ended its side, HTTP/1.1 200 OK"], 10);
}

/// A crowd of players, each on an address of its own and one kept connection, each sending a save of `kb` every
/// half second: more than the server answers, so that their calls wait their turn as long as any.
struct LightCrowd : Crowd {
    void Run(int port, const std::vector<std::string>& tokens, size_t kb, const std::atomic<bool>& done) {
        constexpr qint64 intervalMs = 500;
        const std::string body =
            Json::Object({{"data", Json::Object({{"save_player_data", std::string(kb << 10, 'x')}})}, {"level", 8}})
                .Dump();
        const qint64 count = static_cast<qint64>(tokens.size());
        Play(
            port, tokens.size(), intervalMs, [&](size_t i) { return static_cast<qint64>(i) * intervalMs / count; },
            [](size_t i) { return "127.1." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250); },
            [&](size_t i, int) {
                return "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                       tokens[i] + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            },
            done);
    }
};

/// A crowd of players, three to an address, each on a kept connection of its own calling as soon as its last call is
/// answered: a small save, its friends, its metadata twice, in turn.
struct FullCrowd : Crowd {
    void Run(int port, const std::vector<std::string>& tokens, const std::atomic<bool>& done) {
        const std::string save =
            Json::Object({{"data", Json::Object({{"save_player_data", std::string(100, 'x')}})}, {"level", 8}}).Dump();
        Play(
            port, tokens.size(), 0, [](size_t) { return qint64{0}; },
            [](size_t i) { return "127.2." + std::to_string(i / 3 / 250) + "." + std::to_string(1 + i / 3 % 250); },
            [&](size_t i, int turn) {
                const auto [path, body] = turn % 4 == 0   ? std::pair{"/game/function/set_user_data", save}
                                          : turn % 4 == 1 ? std::pair{"/game/friend/list", std::string("{}")}
                                                          : std::pair{"/game/function/get_metadata", std::string("{}")};
                return std::string("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                       tokens[i] + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            },
            done);
    }
};

TEST_F(ServerFairnessTest, APlayerAtTheGamesPaceIsAnsweredAsOnAQuietServerBesideACrowdThatFillsIt) {
    // The crowd's budgets let it ask as fast as it is answered, so that it fills the server on any machine.
    Start(WithoutPaceLimits());
    const SessionPtr bea = Player("bea");
    const std::string guild = Guild(bea, {}, "Harbour Club");
    const std::vector<SessionPtr> crowd = Players("full", CrowdSetting("ORVALE_CROWD_PLAYERS", 600));
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> tokens;
    for (const SessionPtr& member : crowd) tokens.push_back(member->AuthToken);
    Faded();
    // The same player alone, then beside the crowd: a call on a new connection and one on a kept connection every
    // half second, and a chat frame (a line every fifth), from an address of their own. That is a third of what
    // each of the crowd's addresses asks, far within the budgets.
    Bystander quiet(port, bea->AuthToken, guild, 500);
    quiet.Run(4000);
    quiet.Print("alone");
    FullCrowd full;
    std::atomic<bool> done = false;
    std::thread crowding([&] { full.Run(port, tokens, done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    Bystander beside(port, bea->AuthToken, guild, 500);
    beside.Run(std::max(CrowdMs(), 8000));
    done = true;
    crowding.join();
    beside.Print("beside the crowd");
    for (const auto& [status, count] : full.statuses) std::printf("the crowd: %ld %s\n", count, status.c_str());
    std::printf("the crowd: median %.0f ms, 95%% %.0f ms\n", full.times.Median(), full.times.Percentile(0.95));
    beside.Expect();
    // The crowd asks for all that the server answers: its calls wait their turn. The player's calls are answered as
    // on the quiet server, give or take what one of the crowd's calls takes: they wait neither for the crowd's turns
    // nor for the loop's reading and answering of the crowd's calls.
    for (auto [name, alone, crowded] : {std::tuple{"new connections", &quiet.fresh, &beside.fresh},
                                        {"a kept one", &quiet.kept, &beside.kept},
                                        {"chat", &quiet.chat, &beside.chat}}) {
        EXPECT_LT(crowded->times.Median(), 4 * alone->times.Median() + 2) << name;
    }
}

TEST_F(ServerFairnessTest, ACrowdOfLightPlayersEachOnAnAddressOfItsOwnLeavesAnotherPlayerAnswered) {
    // 1,200 players each saving 10 KB every half second (2,400 calls a second) no longer fill the server, whose
    // commits are grouped: their saves are of 60 KB here, which their budgets hold for twenty seconds. Each waits so
    // long for its turn that it is answered less often than it asks, and is light.
    Start();
    const SessionPtr bea = Player("bea");
    const std::vector<SessionPtr> crowd = Players("light", 1200);
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> tokens;
    for (const SessionPtr& member : crowd) tokens.push_back(member->AuthToken);
    Faded();
    LightCrowd light;
    std::atomic<bool> done = false;
    std::thread crowding([&] { light.Run(port, tokens, 60, done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    // Another player at the game's pace, a call a second on a new connection, from an address other than the one
    // that made the crowd's accounts: each is answered at once, before the crowd's calls that have waited long,
    // which are each no lighter.
    std::map<std::string, int> statuses;
    Latencies times;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        const int fd = Connect(port, 0, "127.0.15.1");
        WriteAll(fd, "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + bea->AuthToken +
                         "\r\nContent-Length: 2\r\n\r\n{}");
        const std::string answer = ReadAnswer(fd);
        close(fd);
        const std::string status = answer.empty() ? "no answer" : answer.substr(0, answer.find("\r\n"));
        ++statuses[status];
        if (status == "HTTP/1.1 200 OK") times.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    done = true;
    crowding.join();
    for (const auto& [status, count] : light.statuses) std::printf("the crowd: %ld %s\n", count, status.c_str());
    for (const auto& [status, count] : statuses) std::printf("another player: %d %s\n", count, status.c_str());
    std::printf("another player: median %.1f ms, 95%% %.1f ms\n", times.Median(), times.Percentile(0.95));
    std::printf("the crowd: median %.0f ms, 95%% %.0f ms\n", light.times.Median(), light.times.Percentile(0.95));
    if (light.times.Percentile(0.95) > 500) {
        // A machine so busy with other work that the server can't keep up with the crowd: the other player's
        // calls, of much the same pace as each of the crowd's players, may each meet a full queue, and one or two of
        // ten may be told to come back in a second (a passing fault that the game sends again), never more.
        EXPECT_GE(statuses["HTTP/1.1 200 OK"], 8);
        EXPECT_EQ(statuses["HTTP/1.1 200 OK"] + statuses["HTTP/1.1 503 Service Unavailable"], 10);
        // The crowd asked for more than the server answers, and its calls waited their turn. The other player's
        // calls go before the crowd's: they wait only for what the server reads of the crowd's meanwhile (a few ms
        // on a quiet machine, a tenth of a second on a busy one), where a call that waits its turn behind the
        // crowd's waits as long as they do.
        EXPECT_LT(times.Median(), light.times.Percentile(0.95) / 4);
    } else {
        // A machine fast enough to answer the whole crowd as it asks (the crowd's own pace, not the server's, is
        // then what bounds it): the other player is answered as soon as the crowd is, never held behind it.
        std::printf("the crowd was answered as it asked: the server kept up with it\n");
        EXPECT_EQ(statuses["HTTP/1.1 200 OK"], 10);
        EXPECT_LT(times.Median(), std::max(50.0, 4 * light.times.Percentile(0.95)));
    }
}

/// Players from an address of their own for each 4, each renewing its session as fast as the server lets it, with
/// the refresh token that each renewal gives, under that limit of files (0 for the server's own), beside another
/// player.
void ServerFairnessTest::Renewing(int renewers, int files) {
    StartCrowd(Json::Object(), files);
    const SessionPtr ada = Player("ada"), bea = Player("bea");
    const std::string guild = Guild(ada, {}), beaGuild = Guild(bea, {}, "Harbour Club");
    const std::vector<SessionPtr> crowd = Players("renewer", renewers);
    ASSERT_FALSE(HasFailure());
    Faded();
    Attack attack;
    std::atomic<long> served = 0, refused = 0;
    const std::string key = Settings::GetString("serverKey");
    for (size_t i = 0; i < crowd.size(); ++i) {
        attack.threads.emplace_back([&, i] {
            auto refresh = std::make_shared<std::string>(crowd[i]->RefreshToken);
            const auto request = [&key, refresh] {
                const std::string body = Json::Object({{"refresh_token", *refresh}}).Dump();
                return "POST /session/refresh HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " + key +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            };
            const auto heard = [refresh](const std::string& answer) {
                const size_t body = answer.find("\r\n\r\n");
                if (body == std::string::npos) return;
                const auto reply = Json::TryParse(answer.substr(body + 4));
                if (reply && reply->IsObject() && (*reply)["refresh_token"].IsString())
                    *refresh = (*reply)["refresh_token"].AsString();
            };
            // 4 players to an address.
            BackToBack(port, "127.0.9." + std::to_string(1 + i % static_cast<size_t>(std::max(renewers / 4, 1))),
                       request, attack.done, served, refused, heard);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Bystander bystander(port, ada->AuthToken, guild, TenASecondMs());
    const std::string during = std::to_string(renewers) + " players renewing";
    const Measured measured = Beside(attack, bystander, bea, beaGuild, during.c_str());
    std::printf("%s: %ld renewed, %ld refused\n", during.c_str(), served.load(), refused.load());
    // The larger crowd's connections keep the server's main thread busier between turns.
    if (renewers > 400) ExpectAtOnce(bystander, 20, 100);
    else ExpectAtOnce(bystander);
    EXPECT_EQ(measured.pacedAnswered, CrowdMs() / 1000);
    EXPECT_GT(served.load(), renewers);
}

TEST_F(ServerFairnessTest, FourHundredPlayersRenewingTheirSessionsLeaveAnotherPlayerAnswered) {
    Renewing(CrowdSetting("ORVALE_CROWD_RENEWERS", 400), 0);
}

TEST_F(ServerFairnessTest, EightHundredPlayersRenewingUnder1024FilesLeaveAnotherPlayerAnswered) {
    // Far more connections without a session wait for their first answer than the 240 places that 1,024 files leave
    // them: the server once closed the oldest of them for each newcomer, the crowd opened them again, the calls of
    // the closed ones piled up in the queue, and nobody was answered.
    Renewing(800, 1024);
}

TEST_F(ServerFairnessTest, AThousandPlayersWithinTheirBudgetsSlowOnlyThemselves) {
    StartCrowd();
    const SessionPtr ada = Player("ada"), bea = Player("bea");
    const std::string guild = Guild(ada, {}), beaGuild = Guild(bea, {}, "Harbour Club");
    const std::vector<SessionPtr> crowd = Players("many", 1000);
    // Guilds of 29 members each, whose lists and pages the crowd asks for.
    std::vector<std::string> guilds;
    for (size_t g = 0; g + 29 <= crowd.size() && guilds.size() < 34; g += 29)
        guilds.push_back(Guild(crowd[g],
                               {crowd.begin() + static_cast<long>(g) + 1, crowd.begin() + static_cast<long>(g) + 29},
                               "Crowd " + std::to_string(g)));
    ASSERT_FALSE(HasFailure());
    Faded();
    // From 100 addresses, 10 players each, every player calling about once in two seconds (500 calls a second in
    // all, a twentieth of each one's budget): the calls that cost the server most, as the game makes them.
    const std::string save =
        Json::Object({{"data", Json::Object({{"save_player_data", std::string(10 << 10, 'x')}})}, {"level", 8}}).Dump();
    const auto call = [&](size_t player, int turn) {
        const std::string& token = crowd[player]->AuthToken;
        std::string path = "/game/function/get_metadata", body = "{}";
        switch (turn % 5) {
            case 0: path = "/game/group/list", body = R"({"name":""})"; break;
            case 1:
                path = "/game/function/group_info";
                body = Json::Object({{"guild_id", guilds[player % guilds.size()]}}).Dump();
                break;
            case 2: path = "/game/function/find_random_suggestions", body = R"({"search":""})"; break;
            case 3: path = "/game/function/set_user_data", body = save; break;
            default: break;
        }
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    Attack attack;
    std::atomic<long> served = 0, refused = 0;
    // The crowd's own answers' times.
    std::mutex timing;
    Latencies times;
    const int spacing = 100'000 / CrowdSetting("ORVALE_CROWD_CALLS", 500);
    for (int a = 0; a < 100; ++a) {
        attack.threads.emplace_back([&, a] {
            const std::string from = "127.0.10." + std::to_string(a + 1);
            int fd = -1;
            QElapsedTimer timer;
            timer.start();
            for (int turn = 0; !attack.done && timer.elapsed() < CrowdMs() + 30'000; ++turn) {
                // Each address's 10 players in turn, one call every 200 ms, the addresses 2 ms apart.
                if (const qint64 early = turn * spacing + a * spacing / 100 - timer.elapsed(); early > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(early));
                try {
                    QElapsedTimer took;
                    took.start();
                    if (fd < 0) fd = Connect(port, 0, from.c_str());
                    WriteAll(fd, call(static_cast<size_t>(a * 10 + turn % 10), turn / 10 + a));
                    const std::string answer = ReadAnswer(fd);
                    if (answer.starts_with("HTTP/1.1 200")) ++served;
                    else ++refused;
                    const std::scoped_lock lock(timing);
                    times.Add(static_cast<double>(took.nsecsElapsed()) / 1e6);
                    if (answer.empty()) close(std::exchange(fd, -1));
                } catch (const std::runtime_error&) {
                    if (fd >= 0) close(std::exchange(fd, -1));
                }
            }
            if (fd >= 0) close(fd);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Bystander bystander(port, ada->AuthToken, guild, TenASecondMs());
    const Measured measured = Beside(attack, bystander, bea, beaGuild, "1,000 players");
    attack.Stop();
    std::printf("1,000 players: %ld served, %ld refused; their own calls median %.1f ms, 95%% %.1f ms\n", served.load(),
                refused.load(), times.Median(), times.Percentile(0.95));
    ExpectAtOnce(bystander, 20, 100);
    EXPECT_EQ(measured.pacedAnswered, CrowdMs() / 1000);
    EXPECT_GT(served.load(), 1000);
}

/// Of several tries of one kind of call, the fastest: the median and the 95th percentile of the try whose median was
/// least. A moment of the machine's own load slows a try whatever the server does; the fastest leaves it out, alone as
/// beside a crowd, so that the two are weighed one against the other.
struct Fastest {
    double median = 1e9, most = 1e9;
    void Add(Latencies times) {
        if (times.times.empty() || times.Median() >= median) return;
        median = times.Median(), most = times.Percentile(0.95);
    }
    /// As fast as alone, give or take what one slice of a crowd's turns takes: within twice the median, and a few
    /// milliseconds more for a build without optimisation on a machine under load. A call that waits behind a crowd's
    /// waits ten to a thousand times as long. At the game's pace a try holds a few calls of each kind, whose slowest
    /// is as often a moment of the machine's own as anything of the server's: the medians are weighed.
    void ExpectAsFastAs(const Fastest& alone, const char* what) const {
        EXPECT_LT(median, 2 * alone.median + 4) << what;
    }
    void Print(const char* during, const char* what) const {
        std::printf("%s: another player's %s: median %.1f ms, 95%% %.1f ms (the fastest try)\n", during, what, median,
                    most);
    }
};

/// The other player's calls, chat and all, over `tries` tries of that long each, the fastest of each kind.
struct FastestBystander {
    Fastest fresh, kept, chat;
    std::map<std::string, int> statuses;

    void Run(int port, const std::string& token, const std::string& guild, int roundMs, int tries, int ms,
             const char* during) {
        for (int i = 0; i < tries; ++i) {
            Bystander bystander(port, token, guild, roundMs);
            bystander.Run(ms);
            // Every call answered in every try; how fast, the fastest try tells.
            for (auto [name, kind] : {std::pair{"new connections", &bystander.fresh},
                                      {"a kept one", &bystander.kept},
                                      {"chat", &bystander.chat}})
                EXPECT_GE(kind->Answered(), 0.98)
                    << during << ", try " << i + 1 << ", " << name << ": " << kind->Statuses();
            fresh.Add(bystander.fresh.times), kept.Add(bystander.kept.times), chat.Add(bystander.chat.times);
        }
    }
    void Print(const char* during) const {
        fresh.Print(during, "calls on new connections");
        kept.Print(during, "calls on a kept one");
        chat.Print(during, "chat frames");
    }
    void ExpectAsFastAs(const FastestBystander& alone) const {
        fresh.ExpectAsFastAs(alone.fresh, "new connections");
        kept.ExpectAsFastAs(alone.kept, "a kept one");
        chat.ExpectAsFastAs(alone.chat, "chat");
    }
};

/// Players each on a chat connection of their own, three to an address, who have joined their guild's channel and
/// write a line to it every half second (the chat's budget), from one thread that reads all that comes to them.
struct ChatCrowd {
    std::vector<std::unique_ptr<SilentSocket>> lines;
    std::vector<std::string> guilds;
    long sent = 0, acks = 0, refused = 0, heard = 0;
    /// The lines acknowledged so far, for another thread to read while the crowd talks.
    std::atomic<long> acked = 0;

    /// `count` players in guilds of 20, each member on the channel.
    void Open(ServerFairnessTest& test, int count) {
        const std::vector<SessionPtr> crowd = test.Players("talker", count);
        std::vector<std::string> guildOf;
        for (size_t g = 0; g < crowd.size(); g += 20) {
            const size_t end = std::min(g + 20, crowd.size());
            const std::string theirs =
                test.Guild(crowd[g], {crowd.begin() + static_cast<long>(g) + 1, crowd.begin() + static_cast<long>(end)},
                           "Talkers " + std::to_string(g));
            guildOf.insert(guildOf.end(), end - g, theirs);
        }
        Open(test.port, crowd, guildOf);
    }

    void Open(int port, const std::vector<SessionPtr>& players, const std::vector<std::string>& guildOf) {
        for (size_t i = 0; i < players.size(); ++i) {
            const std::string from = "127.3." + std::to_string(i / 3 / 250) + "." + std::to_string(1 + i / 3 % 250);
            lines.push_back(std::make_unique<SilentSocket>(port, players[i]->AuthToken, 1 << 16, from.c_str()));
            lines.back()->Send(ServerSockets::JoinFrame(guildOf[i]));
            guilds.push_back(guildOf[i]);
        }
    }

    void Run(const std::atomic<bool>& done) {
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> next(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) next[i] = static_cast<qint64>(i) * 500 / std::ssize(lines);
        std::vector<pollfd> polled;
        for (const auto& line : lines) polled.push_back({.fd = line->Descriptor(), .events = POLLIN, .revents = 0});
        for (int cid = 0; !done && clock.elapsed() < 120'000; ++cid) {
            for (size_t i = 0; i < lines.size(); ++i) {
                if (clock.elapsed() < next[i]) continue;
                next[i] += 500;
                ++sent;
                lines[i]->Send(
                    ServerSockets::LineFrame(guilds[i], "a line of the crowd's " + std::to_string(cid), cid));
            }
            if (poll(polled.data(), polled.size(), 2) <= 0) continue;
            for (size_t i = 0; i < polled.size(); ++i) {
                if (!polled[i].revents) continue;
                const std::string got = lines[i]->Take();
                for (const auto& [word, count] : {std::pair{"channel_message_ack", &acks},
                                                  {"\"error\"", &refused},
                                                  {"\"channel_message\"", &heard}})
                    for (size_t at = got.find(word); at != std::string::npos; at = got.find(word, at + 1)) ++*count;
            }
            acked = acks;
        }
    }
};

TEST_F(ServerFairnessTest, AChatCrowdWithinItsBudgetSlowsNeitherAnotherPlayersCallsNorTheirChat) {
    Start();
    const SessionPtr bea = Player("bea");
    const std::string guild = Guild(bea, {}, "Harbour Club");
    ChatCrowd talkers;
    talkers.Open(*this, CrowdSetting("ORVALE_CHAT_CROWD", 2000));
    ASSERT_FALSE(HasFailure());
    Faded();
    // Another player at the game's pace (a call on a new connection, one on a kept one and a chat line every 1.5 s),
    // alone and then beside the crowd, whose players each ask more of the server than they do: each line of theirs
    // goes to every member of their guild.
    FastestBystander alone, beside;
    alone.Run(port, bea->AuthToken, guild, Bystander::GamePaceMs, 4, 4500, "alone");
    std::atomic<bool> done = false;
    std::thread talking([&] { talkers.Run(done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    beside.Run(port, bea->AuthToken, guild, Bystander::GamePaceMs, 4, 4500, "beside the chat crowd");
    done = true;
    talking.join();
    alone.Print("alone");
    beside.Print("beside the chat crowd");
    // Fewer acknowledged than sent: the server fell behind the crowd, whose lines waited for their turns.
    std::printf("the chat crowd: %zu talkers, %ld lines sent, %ld acknowledged, %ld refused, %ld heard\n",
                talkers.lines.size(), talkers.sent, talkers.acks, talkers.refused, talkers.heard);
    // The crowd talked all along, and what its lines cost it waits for, not the other player.
    EXPECT_GT(talkers.acks, static_cast<long>(talkers.lines.size()));
    beside.ExpectAsFastAs(alone);
}

// A crowd whose turns the server cannot all take at once (a server short of a core, or one stopped for a moment, as
// here) keeps its lines waiting for seconds, each of its talkers with more behind the one whose turn waits: they are
// beyond the game's pace while they wait, not only once their turns are taken, and another player who has just been
// answered goes before them. Before, her call waited behind the first turns of nearly every talker, lighter than her
// since they had taken nothing yet: 1.7 s, behind 2,585 of the crowd's lines.
TEST_F(ServerFairnessTest, AChatCrowdWhoseLinesPiledUpWhileTheServerStoodGoesBehindAPlayerAtTheGamesPace) {
    Start();
    const SessionPtr bea = Player("bea");
    ChatCrowd talkers;
    talkers.Open(*this, CrowdSetting("ORVALE_CHAT_CROWD", 2000));
    ASSERT_FALSE(HasFailure());
    Faded();
    // She has been answered lately, as a player at the game's pace has, and her share is not nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TimedCall(port, bea->AuthToken).second, "HTTP/1.1 200 OK");
    // The crowd starts talking while the server stands, two lines of each talker waiting when it goes on.
    ASSERT_EQ(kill(server->Pid(), SIGSTOP), 0);
    std::atomic<bool> done = false;
    std::thread talking([&] { talkers.Run(done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(kill(server->Pid(), SIGCONT), 0);
    // Once the server has read what piled up, and the crowd's turns wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto [ms, status] = TimedCall(port, bea->AuthToken);
    // Of the lines piled up, those answered before her call: the first turns that went before the crowd's waits were
    // counted, not one of each talker.
    const long ahead = talkers.acked;
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    done = true;
    talking.join();
    std::printf(
        "her call after the server stood: %s in %.1f ms, %ld of the crowd's lines answered before it, %ld "
        "sent, %ld in all\n",
        status.c_str(), ms, ahead, talkers.sent, talkers.acks);
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
    EXPECT_LT(ahead, static_cast<long>(talkers.lines.size()) * 3 / 4);
    // The crowd is answered all the same, behind her.
    EXPECT_GT(talkers.acks, ahead);
}

}  // namespace
}  // namespace orvale::backend
