// What the server keeps of connections that have gone, and of a crowd once it has gone: its memory comes back to what
// it was, and its database's log to a bounded size.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>

#include <filesystem>
#include <functional>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// Clients that each ask one thing of the server on a new connection, read its answer or give up on it after a while,
/// close the connection and ask again, over and over: from one thread, so that a crowd of any size costs the machine
/// one core beside the server.
class Churn {
public:
    /// `clients` clients, the i-th from the address `from(i)` sending `request(i)`.
    Churn(int port, int clients, std::function<std::string(int)> from, std::function<std::string(int)> request,
          int patienceMs)
        : _port(port),
          _slots(static_cast<size_t>(clients)),
          _from(std::move(from)),
          _request(std::move(request)),
          _patienceMs(patienceMs) {}

    /// Goes on for that long; gives how many answers came and how many times a client gave up or was turned away.
    std::pair<long, long> Run(int milliseconds) {
        long answered = 0, lost = 0;
        QElapsedTimer clock;
        clock.start();
        for (size_t i = 0; i < _slots.size(); ++i) Open(i, clock.elapsed());
        while (clock.elapsed() < milliseconds) {
            std::vector<pollfd> watched;
            for (const Slot& slot : _slots)
                watched.push_back({slot.fd, static_cast<short>(slot.sent ? POLLIN : POLLOUT), 0});
            poll(watched.data(), watched.size(), 10);
            const qint64 now = clock.elapsed();
            for (size_t i = 0; i < _slots.size(); ++i) {
                Slot& slot = _slots[i];
                const short events = watched[i].revents;
                if (slot.fd < 0) {
                    Open(i, now);
                    continue;
                }
                if (!slot.sent && (events & POLLOUT)) {
                    const std::string request = _request(static_cast<int>(i));
                    slot.sent = send(slot.fd, request.data(), request.size(), MSG_NOSIGNAL) ==
                                static_cast<ssize_t>(request.size());
                    if (!slot.sent) ++lost, Open(i, now);
                    continue;
                }
                if (slot.sent && (events & (POLLIN | POLLHUP | POLLERR))) {
                    char buffer[4096];
                    const ssize_t got = recv(slot.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (got > 0) slot.answer.append(buffer, static_cast<size_t>(got));
                    if (Whole(slot.answer)) ++answered, Open(i, now);
                    else if (got == 0 || (got < 0 && errno != EAGAIN)) ++lost, Open(i, now);
                    continue;
                }
                if (now - slot.since > _patienceMs) ++lost, Open(i, now);
            }
        }
        for (Slot& slot : _slots)
            if (slot.fd >= 0) close(std::exchange(slot.fd, -1));
        return {answered, lost};
    }

private:
    struct Slot {
        int fd = -1;
        bool sent = false;
        qint64 since = 0;
        std::string answer;
    };

    static bool Whole(const std::string& answer) {
        const size_t body = answer.find("\r\n\r\n");
        const size_t length = answer.find("Content-Length: ");
        return body != std::string::npos && length != std::string::npos &&
               answer.size() >= body + 4 + std::stoul(answer.substr(length + 16));
    }

    /// Closes the slot's connection, if any, and opens its next one.
    void Open(size_t i, qint64 now) {
        Slot& slot = _slots[i];
        if (slot.fd >= 0) close(slot.fd);
        slot = {.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), .sent = false, .since = now, .answer = {}};
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, _from(static_cast<int>(i)).c_str(), &local.sin_addr);
        bind(slot.fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(_port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(slot.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
            close(std::exchange(slot.fd, -1));
    }

    const int _port;
    std::vector<Slot> _slots;
    std::function<std::string(int)> _from, _request;
    const int _patienceMs;
};

struct ServerLeftoversTest : ServerSockets {
    /// The server under a limit of 1,024 files, from before its first connection, with the budgets of each address's
    /// calls as a server has them.
    void StartUnder1024Files() {
        Start(Json::Object({{ServerProcess::AddressCallBurst, 200}, {ServerProcess::AddressCallPace, 20}}));
        const rlimit files{1024, 1024};
        ASSERT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &files, nullptr), 0);
    }

    /// A call without a session, by the server's key, on a connection that it closes.
    static std::string KeyedCall(const std::string& path, const Json& body) {
        const std::string text = body.Dump();
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " +
               Settings::GetString("serverKey") + "\r\nContent-Length: " + std::to_string(text.size()) + "\r\n\r\n" +
               text;
    }
    static std::string Renewal(const std::string& refreshToken) {
        return KeyedCall("/session/refresh", Json::Object({{"refresh_token", refreshToken}}));
    }

    /// The answer's JSON to the call, made from that address.
    Json Asked(const std::string& from, const std::string& request) {
        const int fd = Connect(port, 0, from.c_str());
        WriteAll(fd, request);
        const std::string answer = ReadAnswer(fd);
        close(fd);
        const size_t body = answer.find("\r\n\r\n");
        return body == std::string::npos ? Json() : Json::TryParse(answer.substr(body + 4)).value_or(Json());
    }

    /// `count` accounts, each signed in by a device of its own from the address `from(i)`, whose refresh tokens have
    /// each been spent once.
    std::vector<std::string> SpentRefreshTokens(int count, const std::function<std::string(int)>& from) {
        std::vector<std::string> spent;
        for (int i = 0; i < count; ++i) {
            const Json session = Asked(
                from(i),
                KeyedCall("/session/device", Json::Object({{"device_id", "renewing-device-" + std::to_string(i)}})));
            const std::string refresh = session["refresh_token"].StringOr();
            EXPECT_FALSE(refresh.empty()) << session.Dump();
            EXPECT_TRUE(Asked(from(i), Renewal(refresh))["refresh_token"].IsString()) << i;
            spent.push_back(refresh);
        }
        return spent;
    }

    /// The server's resident memory once the heap's free memory has gone back to the system, which it does within 2
    /// seconds of a peak.
    long SettledKb() {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return ResidentKb(server->Pid());
    }
};

TEST_F(ServerLeftoversTest, ACrowdRenewingWithSpentTokensOnNewConnectionsLeavesNoMemoryBehind) {
    StartUnder1024Files();
    ASSERT_FALSE(HasFailure());
    // 800 accounts from 200 addresses, each renewing by its spent refresh token on a new connection, and giving up
    // after 2 s: far more wait for their first answer than the 240 places that 1,024 files leave them, so that the
    // server closes the newest of them as others come, most while their calls wait for their turn or their
    // address's budget. Those it closed while it did not listen to them once stayed, socket and all, for as long as
    // the server ran: it grew by some 15 MB every 30 s of this, and gave none of it back.
    const auto from = [](int i) { return "127.0.30." + std::to_string(1 + i % 200); };
    const std::vector<std::string> spent = SpentRefreshTokens(800, from);
    ASSERT_FALSE(HasFailure());
    Churn crowd(port, 800, from, [&](int i) { return Renewal(spent[static_cast<size_t>(i)]); }, 2000);
    std::vector<long> after;
    const long before = SettledKb();
    for (int round = 0; round < 4; ++round) {
        const auto [answered, lost] = crowd.Run(8000);
        after.push_back(SettledKb());
        std::printf("round %d: %ld answered, %ld given up or turned away; the server at %.1f MB\n", round + 1, answered,
                    lost, static_cast<double>(after.back()) / 1024);
        EXPECT_GT(answered, 0);
    }
    std::printf("before the crowd: %.1f MB\n", static_cast<double>(before) / 1024);
    // The first round fills what the server keeps for as many callers (their budgets, their shares, the statements'
    // caches); the rounds after it hold the same, beside the few MB that the heap keeps free after a peak, and grow
    // it by less than a quarter of what the first took, or of what the server held before the crowd came (before,
    // by half as much again as it held, every round).
    const long first = after.front() - before;
    EXPECT_LT(after.back() - after.front(), std::max(first, before) / 4)
        << "before " << before << " kB, after the first round " << after.front() << " kB, after the last "
        << after.back() << " kB";
}

TEST_F(ServerLeftoversTest, ASavingCrowdsLogIsGivenBackOnceItStopsAndEverySaveItWasToldOfOutlastsAKill) {
    Start(WithoutPaceLimits());
    const std::vector<SessionPtr> savers = Players("saver", 16);
    ASSERT_FALSE(HasFailure());
    const std::string log = Paths::Data("host") + "/server/orvale.db-wal";
    // 16 players saving 60 KB back to back, each save told apart from every other, for 3 s: the last save that each
    // was told was kept.
    std::vector<std::string> kept(savers.size());
    std::atomic<bool> done = false;
    std::vector<std::thread> saving;
    for (size_t i = 0; i < savers.size(); ++i) {
        saving.emplace_back([&, i] {
            int fd = -1;
            for (int turn = 0; !done; ++turn) {
                std::string data = "save " + std::to_string(turn) + " of " + std::to_string(i) + " ";
                data.append(60 << 10, static_cast<char>('a' + turn % 26));
                const std::string body =
                    Json::Object({{"data", Json::Object({{"save_player_data", data}})}, {"level", 8}}).Dump();
                try {
                    if (fd < 0) fd = Connect(port);
                } catch (const std::runtime_error&) {
                    continue;
                }
                WriteAll(fd, "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                                 savers[i]->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\n\r\n" + body);
                const std::string answer = ReadAnswer(fd);
                if (answer.starts_with("HTTP/1.1 200") && answer.find("\"status_code\":1") != std::string::npos)
                    kept[i] = std::move(data);
                if (answer.empty()) close(std::exchange(fd, -1));
            }
            if (fd >= 0) close(fd);
        });
    }
    uintmax_t largest = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        std::error_code missing;
        largest = std::max(largest, std::filesystem::file_size(log, missing));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    done = true;
    for (std::thread& each : saving) each.join();
    // A moment after the last save, the log is folded back into the file, and the next write, a save of a player who
    // comes along, starts it again from its beginning and cuts it down. Before, the folds made beside the commits
    // folded nothing, and the log, once grown, stayed at its largest for good.
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    kept.front() = "save after the crowd";
    Await(client->RpcAsync(savers.front(), "set_user_data",
                           Json::Object({{"data", Json::Object({{"save_player_data", kept.front()}})}, {"level", 8}})));
    std::error_code missing;
    const uintmax_t after = std::filesystem::file_size(log, missing);
    std::printf("the log at its largest: %.1f MB; after the next save: %.1f MB\n",
                static_cast<double>(largest) / (1 << 20), static_cast<double>(after) / (1 << 20));
    EXPECT_GT(largest, uintmax_t{4} << 20);
    // Cut down to what a fold is due at: 1,000 pages of 4 kB.
    EXPECT_LE(after, uintmax_t{4'096'000});
    EXPECT_LT(after, largest);
    // Each save that the server said it kept is what it reads back after a kill -9.
    server->Kill();
    server->Restart();
    for (size_t i = 0; i < savers.size(); ++i) {
        ASSERT_FALSE(kept[i].empty()) << i;
        const int fd = Connect(port);
        const std::string body = R"({"keys":["save_player_data"]})";
        WriteAll(fd, "POST /game/function/save_download HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                         savers[i]->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                         body);
        const std::string answer = ReadAnswer(fd);
        close(fd);
        const Json read =
            Json::TryParse(answer.substr(std::min(answer.find("\r\n\r\n") + 4, answer.size()))).value_or(Json());
        EXPECT_EQ(read["payload"]["save_player_data"].StringOr(), kept[i]) << i;
    }
}

TEST_F(ServerLeftoversTest, ASavingCrowdWokenFromAStopLeavesTheLogCleanAndKeepsWhatItWasTold) {
    const std::string log = Paths::Data("host") + "/server.log";
    Start(WithoutPaceLimits(), "2>'" + log + "'");
    const rlimit files{1024, 1024};
    ASSERT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &files, nullptr), 0);
    const std::vector<SessionPtr> savers = Players("saver", 200);
    ASSERT_FALSE(HasFailure());
    // Under 1,024 files, 200 players from 10 addresses each sending a 500 KB save on a new connection, over and over,
    // giving up on an answer after 2 s: more than the room that the bodies coming in have, so that many are refused as
    // they come, and all the more once the server, stopped for 3 s meanwhile, wakes with all of them come at once.
    std::vector<int> kept(savers.size(), -1);
    std::atomic<bool> done = false;
    std::atomic<long> answered = 0, refused = 0;
    std::vector<std::thread> saving;
    for (size_t i = 0; i < savers.size(); ++i) {
        saving.emplace_back([&, i] {
            const std::string from = "127.0.31." + std::to_string(1 + i % 10);
            for (int turn = 0; !done; ++turn) {
                std::string data = "save " + std::to_string(turn) + " of " + std::to_string(i) + " ";
                data.append(500 << 10, 'x');
                const std::string body =
                    Json::Object({{"data", Json::Object({{"save_player_data", data}})}, {"level", 8}}).Dump();
                int fd = -1;
                try {
                    fd = Connect(port, 0, from.c_str());
                } catch (const std::runtime_error&) {
                    continue;
                }
                const timeval patience{.tv_sec = 2, .tv_usec = 0};
                setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
                setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
                WriteAll(fd, "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                                 savers[i]->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\n\r\n" + body);
                const std::string answer = ReadAnswer(fd);
                close(fd);
                if (answer.starts_with("HTTP/1.1 200") && answer.find("\"status_code\":1") != std::string::npos) {
                    kept[i] = turn;
                    ++answered;
                } else {
                    ++refused;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_EQ(kill(server->Pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    EXPECT_EQ(kill(server->Pid(), SIGCONT), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    done = true;
    for (std::thread& each : saving) each.join();
    // The server read or wrote on connections that it had closed already, as it refused them: its log said so,
    // thousands of times.
    const std::string said = Files::Read(log).value_or("");
    size_t closedReads = 0;
    for (size_t at = said.find("device not open"); at != std::string::npos; at = said.find("device not open", at + 1))
        ++closedReads;
    std::printf("%ld saves answered, %ld refused or given up on; \"device not open\" %zu times in the log\n",
                answered.load(), refused.load(), closedReads);
    EXPECT_GT(answered.load(), 0);
    EXPECT_GT(refused.load(), 0);
    EXPECT_EQ(closedReads, 0U) << said.substr(
        said.find("device not open") == std::string::npos ? 0 : said.find("device not open"), 400);
    // Nothing that it answered was lost: each player's save is the last one that it was told was kept, or one that
    // it sent after it, whose answer it gave up on.
    for (size_t i = 0; i < savers.size(); ++i) {
        const Json read = Await(
            client->RpcAsync(savers[i], "save_download", Json::Object({{"keys", Json::Array({"save_player_data"})}})));
        const std::string save = read["payload"]["save_player_data"].StringOr();
        const int turn = save.starts_with("save ") ? Strings::ParseInt(save.substr(5, save.find(' ', 5) - 5)) : -1;
        if (kept[i] >= 0) EXPECT_GE(turn, kept[i]) << i;
    }
}

}  // namespace
}  // namespace orvale::backend
