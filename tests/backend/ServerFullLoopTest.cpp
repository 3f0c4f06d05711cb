// A crowd that asks more than the server's main thread can answer slows only itself: another player at the game's
// pace, a newcomer signing up beside them, is answered as on a quiet server.

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <tuple>

#include "backend/Bystander.h"
#include "backend/Crowd.h"

namespace orvale::backend {
namespace {

struct ServerFullLoopTest : ServerSockets {};

/// A player at the game's pace from an address of their own, as a real game's calls come: their metadata every
/// second on a kept connection, their friends every 2 s on a new connection, a chat line every 3 s, and beside them
/// a newcomer of the same address every 2 s, who signs up and saves 30 KB of town on that connection. Each kind
/// runs on a thread of its own, so that one that waits holds up no other.
struct PacedPlayer {
    static constexpr const char* From = "127.0.9.1";
    struct Kind {
        Latencies times;
        std::map<std::string, int> statuses;
        int asked = 0, answered = 0;
    };
    Kind kept, fresh, chat, newcomer;
    std::mutex lock;

    static std::string Call(const std::string& path, const std::string& authorization, const std::string& body,
                            const std::string& connection = {}) {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + authorization +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + connection + "\r\n" + body;
    }
    static std::string Status(const std::string& answer) {
        return answer.empty() ? "closed" : answer.substr(0, answer.find("\r\n"));
    }

    void Note(Kind& kind, const std::string& status, double ms, bool good) {
        const std::scoped_lock guard(lock);
        ++kind.asked;
        ++kind.statuses[status];
        if (!good) return;
        ++kind.answered;
        kind.times.Add(ms);
    }

    /// Every `everyMs` for `ms`, `once` from the start of its round; the rounds of the kinds start apart.
    static void Every(int everyMs, int ms, int offsetMs, const std::function<void()>& once) {
        QElapsedTimer clock;
        clock.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(offsetMs));
        for (int round = 0; clock.elapsed() < ms; ++round) {
            once();
            const qint64 due = offsetMs + static_cast<qint64>(round + 1) * everyMs;
            if (const qint64 early = due - clock.elapsed(); early > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(early));
        }
    }

    void Run(int port, const std::string& token, const std::string& guild, const std::string& serverKey, int ms) {
        std::vector<std::thread> threads;
        threads.emplace_back([&] {
            int fd = -1;
            Every(1000, ms, 0, [&] {
                QElapsedTimer timer;
                timer.start();
                std::string answer;
                try {
                    if (fd < 0) fd = Connect(port, 0, From);
                    WriteAll(fd, Call("/game/function/get_metadata", "Bearer " + token, "{}"));
                    answer = ReadAnswer(fd);
                } catch (const std::runtime_error&) {
                }
                if (answer.empty() && fd >= 0) close(std::exchange(fd, -1));
                const std::string status = Status(answer);
                Note(kept, status, static_cast<double>(timer.nsecsElapsed()) / 1e6, status == "HTTP/1.1 200 OK");
            });
            if (fd >= 0) close(fd);
        });
        threads.emplace_back([&] {
            Every(2000, ms, 250, [&] {
                QElapsedTimer timer;
                timer.start();
                std::string answer;
                try {
                    const int fd = Connect(port, 0, From);
                    WriteAll(fd, Call("/game/friend/list", "Bearer " + token, "{}"));
                    answer = ReadAnswer(fd);
                    close(fd);
                } catch (const std::runtime_error&) {
                }
                const std::string status = Status(answer);
                Note(fresh, status, static_cast<double>(timer.nsecsElapsed()) / 1e6, status == "HTTP/1.1 200 OK");
            });
        });
        threads.emplace_back([&] {
            std::unique_ptr<SilentSocket> line;
            int cid = 0;
            Every(3000, ms, 500, [&] {
                QElapsedTimer timer;
                timer.start();
                if (!line || line->Ended()) {
                    try {
                        line = std::make_unique<SilentSocket>(port, token, 1 << 16, From);
                        line->Send(ServerSockets::JoinFrame(guild));
                    } catch (const std::runtime_error&) {
                        line.reset();
                        Note(chat, "no connection", 0, false);
                        return;
                    }
                }
                const std::string name = "paced" + std::to_string(++cid);
                line->Send(Json::Object(
                    {{"cid", name},
                     {"channel_message_send",
                      Json::Object(
                          {{"group_id", guild},
                           {"content",
                            Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", "hello"}}).Dump()}})}}));
                std::string heard;
                const std::string mark = "\"cid\":\"" + name + "\"";
                while (timer.elapsed() < 3000 && heard.find(mark) == std::string::npos && !line->Ended()) {
                    heard += line->Take();
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                const bool acked =
                    heard.find(mark) != std::string::npos && heard.find("channel_message_ack") != std::string::npos;
                Note(chat, acked ? "ack" : "unanswered", static_cast<double>(timer.nsecsElapsed()) / 1e6, acked);
            });
        });
        threads.emplace_back([&] {
            static std::atomic<int> newcomers = 0;
            const std::string save =
                Json::Object({{"data", Json::Object({{"save_player_data", std::string(30 << 10, 'x')}})}, {"level", 3}})
                    .Dump();
            Every(2000, ms, 750, [&] {
                QElapsedTimer timer;
                timer.start();
                std::string status = "no connection";
                try {
                    const int fd = Connect(port, 0, From);
                    const std::string device = Json::Object({{"device_id", "newcomer-" + std::to_string(getpid()) +
                                                                               "-" + std::to_string(++newcomers)}})
                                                   .Dump();
                    WriteAll(fd, Call("/session/device", "Key " + serverKey, device));
                    const std::string signedUp = ReadAnswer(fd);
                    status = Status(signedUp);
                    const size_t body = signedUp.find("\r\n\r\n");
                    const Json session =
                        Json::TryParse(body == std::string::npos ? "" : signedUp.substr(body + 4)).value_or(Json());
                    if (status == "HTTP/1.1 200 OK") {
                        WriteAll(fd,
                                 Call("/game/function/set_user_data", "Bearer " + session["token"].StringOr(), save));
                        status = Status(ReadAnswer(fd));
                    }
                    close(fd);
                } catch (const std::runtime_error&) {
                }
                Note(newcomer, status, static_cast<double>(timer.nsecsElapsed()) / 1e6, status == "HTTP/1.1 200 OK");
            });
        });
        for (std::thread& thread : threads) thread.join();
    }

    void Print(const char* during) {
        for (auto [name, kind] :
             {std::pair{"kept", &kept}, {"new", &fresh}, {"chat", &chat}, {"newcomer", &newcomer}}) {
            std::string statuses;
            for (const auto& [status, count] : kind->statuses)
                statuses += (statuses.empty() ? "" : ", ") + status + " x" + std::to_string(count);
            std::printf("%s: %s %d of %d answered, median %.1f ms, 95%% %.1f ms (%s)\n", during, name, kind->answered,
                        kind->asked, kind->times.Median(), kind->times.Percentile(0.95), statuses.c_str());
        }
    }
};

/// A crowd of players, three to an address of the network 127.`network`, each on a kept connection of its own asking
/// ten times a second (its budget) as soon as its last call is answered, a small save or a command without a body by
/// the path that `pathOf` gives its turn.
struct PacedCrowd : Crowd {
    using PathOf = const char* (*)(int turn);
    PacedCrowd(int network, PathOf pathOf) : _network(network), _pathOf(pathOf) {}

    void Run(int port, const std::vector<std::string>& tokens, const std::atomic<bool>& done) {
        const std::string save =
            Json::Object({{"data", Json::Object({{"save_player_data", std::string(100, 'x')}})}, {"level", 8}}).Dump();
        const qint64 count = static_cast<qint64>(tokens.size());
        const std::string network = "127." + std::to_string(_network) + ".";
        Play(
            port, tokens.size(), 100, [&](size_t i) { return static_cast<qint64>(i) * 100 / count; },
            [&](size_t i) { return network + std::to_string(i / 3 / 250) + "." + std::to_string(1 + i / 3 % 250); },
            [&](size_t i, int turn) {
                const std::string path = _pathOf(turn);
                const bool saves = path == SavePath;
                return PacedPlayer::Call(path, "Bearer " + tokens[i], saves ? save : std::string("{}"));
            },
            done);
    }

    static constexpr const char* SavePath = "/game/function/set_user_data";

private:
    int _network;
    PathOf _pathOf;
};

/// Its metadata three times, then a small save.
const char* MetadataThenASave(int turn) { return turn % 4 == 3 ? PacedCrowd::SavePath : "/game/function/get_metadata"; }

TEST_F(ServerFullLoopTest, APlayerAtTheGamesPaceIsAnsweredAtOnceBesideACrowdAtItsBudgetsThatFillsTheServer) {
    Start();
    // For a measure beyond the test's: the server's limit of files (ORVALE_CROWD_FILES), the crowd's players
    // (ORVALE_FULL_CROWD) and how long the other player is measured beside it (ORVALE_FULL_SECONDS).
    const int files = CrowdSetting("ORVALE_CROWD_FILES", 0);
    if (files > 0) {
        const rlimit limit{rlim_t(files), rlim_t(files)};
        EXPECT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &limit, nullptr), 0);
    }
    const SessionPtr bea = Player("bea");
    const std::string guild = Guild(bea, {}, "Harbour Club");
    const std::vector<SessionPtr> crowd = Players("paced", CrowdSetting("ORVALE_FULL_CROWD", 2000));
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> tokens;
    for (const SessionPtr& member : crowd) tokens.push_back(member->AuthToken);
    // What making the crowd took of the server fades.
    std::this_thread::sleep_for(std::chrono::milliseconds(5000));
    const int ms = 1000 * CrowdSetting("ORVALE_FULL_SECONDS", 8);
    PacedPlayer alone;
    alone.Run(port, bea->AuthToken, guild, Settings::GetString("serverKey"), 6000);
    alone.Print("alone");
    PacedCrowd paced(4, MetadataThenASave);
    std::atomic<bool> done = false;
    QElapsedTimer crowdTime;
    crowdTime.start();
    std::thread crowding([&] { paced.Run(port, tokens, done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    const double cpuBefore = CpuMs(server->Pid());
    QElapsedTimer timer;
    timer.start();
    PacedPlayer beside;
    beside.Run(port, bea->AuthToken, guild, Settings::GetString("serverKey"), ms);
    const double busy = (CpuMs(server->Pid()) - cpuBefore) / static_cast<double>(timer.elapsed());
    done = true;
    crowding.join();
    beside.Print("beside the crowd");
    for (const auto& [status, count] : paced.statuses) std::printf("the crowd: %ld %s\n", count, status.c_str());
    std::printf(
        "the crowd: %.0f answered a second, median %.0f ms, 95%% %.0f ms; the server %.0f%% of a core\n",
        static_cast<double>(paced.statuses["HTTP/1.1 200 OK"]) * 1000 / static_cast<double>(crowdTime.elapsed()),
        paced.times.Median(), paced.times.Percentile(0.95), 100 * busy);
    // The player, and the newcomers of their address, are answered, one call refused now and then at most on a
    // machine too busy to keep up.
    const std::vector<std::pair<const char*, PacedPlayer::Kind*>> kinds = {
        {"kept", &beside.kept}, {"new", &beside.fresh}, {"chat", &beside.chat}, {"newcomer", &beside.newcomer}};
    for (auto [name, kind] : kinds) EXPECT_GE(kind->answered, kind->asked - 1) << name;
    // Each of the crowd keeps its connection, far within its address's bounds, under the server's own limit of files.
    if (files == 0) EXPECT_EQ(paced.statuses.count("closed"), 0U);
    if (paced.times.Median() > 10 * alone.kept.times.Median() + 10) {
        // The crowd asked for more than the server answers, and its calls waited their turns. The player's, and the
        // newcomers', wait for none of them: a fraction of what the crowd's calls wait, where before they waited
        // as long, or longer, and were refused.
        for (auto [name, kind] : kinds) EXPECT_LT(kind->times.Median(), paced.times.Median() / 4) << name;
    } else {
        // A machine fast enough to answer the crowd as it asks: the player is answered as on a quiet server, give or
        // take what one of the crowd's slices takes.
        std::printf("the crowd was answered as it asked: the server kept up with it\n");
        for (auto [name, alone, crowded] : {std::tuple{"kept", &alone.kept, &beside.kept},
                                            {"new", &alone.fresh, &beside.fresh},
                                            {"chat", &alone.chat, &beside.chat}})
            EXPECT_LT(crowded->times.Median(), 2 * alone->times.Median() + 4) << name;
    }
}

/// In turn a small save, their friends (which a reader answers) and their metadata twice: the calls that wait for a
/// reader wait among the crowd's reads as well as for their turns.
const char* ASaveFriendsAndMetadata(int turn) {
    return turn % 4 == 0 ? PacedCrowd::SavePath : turn % 2 == 1 ? "/game/friend/list" : "/game/function/get_metadata";
}

/// A player who asks two things in a row on their kept connection every `everyMs`, as a game does when one answer
/// leads to the next call: the times of the first call of each pair and of the one right after it.
struct PairedPlayer {
    Latencies first, second;
    int asked = 0, answered = 0;

    void Run(int port, const std::string& token, int everyMs, int ms) {
        const std::string call = PacedPlayer::Call("/game/function/get_metadata", "Bearer " + token, "{}");
        int fd = -1;
        PacedPlayer::Every(everyMs, ms, 0, [&] {
            for (Latencies* times : {&first, &second}) {
                QElapsedTimer timer;
                timer.start();
                std::string answer;
                ++asked;
                try {
                    if (fd < 0) fd = Connect(port, 0, "127.0.9.2");
                    WriteAll(fd, call);
                    answer = ReadAnswer(fd);
                } catch (const std::runtime_error&) {
                }
                if (PacedPlayer::Status(answer) != "HTTP/1.1 200 OK") {
                    if (fd >= 0) close(std::exchange(fd, -1));
                    return;
                }
                ++answered;
                times->Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            }
        });
        if (fd >= 0) close(fd);
    }
};

TEST_F(ServerFullLoopTest, APlayersSecondCallInARowWaitsForNoCrowdAndTheCrowdsOverflowIsRefusedWithinTwoSeconds) {
    // Two readers, whatever the machine's cores: the crowd's reads keep them both busy.
    Start(Json::Object({{"backendReaders", 2}}));
    const SessionPtr bea = Player("bea");
    const std::vector<SessionPtr> crowd = Players("reading", CrowdSetting("ORVALE_FULL_CROWD", 2000));
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> tokens;
    for (const SessionPtr& member : crowd) tokens.push_back(member->AuthToken);
    std::this_thread::sleep_for(std::chrono::milliseconds(5000));
    const int ms = 1000 * CrowdSetting("ORVALE_FULL_SECONDS", 10);
    PairedPlayer alone;
    alone.Run(port, bea->AuthToken, 500, 4000);
    PacedCrowd reading(5, ASaveFriendsAndMetadata);
    std::atomic<bool> done = false;
    std::thread crowding([&] { reading.Run(port, tokens, done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    PairedPlayer beside;
    beside.Run(port, bea->AuthToken, 500, ms);
    done = true;
    crowding.join();
    for (auto [during, player] : {std::pair{"alone", &alone}, {"beside the crowd", &beside}})
        std::printf(
            "%s: %d of %d answered, the first call of each pair median %.1f ms, 95%% %.1f ms; the second "
            "%.1f ms, %.1f ms\n",
            during, player->answered, player->asked, player->first.Median(), player->first.Percentile(0.95),
            player->second.Median(), player->second.Percentile(0.95));
    for (const auto& [status, count] : reading.statuses) std::printf("the crowd: %ld %s\n", count, status.c_str());
    std::printf("the crowd: median %.0f ms, 95%% %.0f ms, the slowest %.0f ms\n", reading.times.Median(),
                reading.times.Percentile(0.95), reading.times.Percentile(1));
    EXPECT_GE(beside.answered, beside.asked - 1);
    EXPECT_EQ(reading.statuses.count("closed"), 0U);
    // The call right after an answer is read as soon as it comes, as the first was, not once the server has read
    // again every connection of the crowd that it answered meanwhile.
    EXPECT_LT(beside.second.Median(), 2 * beside.first.Median() + 1);
    EXPECT_LT(beside.second.Percentile(0.9), 2 * beside.first.Percentile(0.9) + 2);
    // Every call of the crowd's is answered or refused within two seconds of its coming, whatever it waits for, a
    // reader among them; give or take what the crowd's own thread takes to see it.
    EXPECT_LT(reading.times.Percentile(1), 3000);
}

}  // namespace
}  // namespace orvale::backend
