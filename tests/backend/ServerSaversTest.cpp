// A crowd that saves as fast as its budgets let it slows only itself: a newcomer's first save, a returning player's
// first call after signing in and another player's calls while the crowd comes back all at once from its refusals go
// before the crowd's saves, as on a quiet server.

#include <poll.h>

#include <cstdlib>
#include <mutex>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// A setting of the environment's, for measuring a crowd beyond what a test run takes.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

std::string Post(const std::string& path, const std::string& authorization, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + authorization +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string SaveBody(size_t bytes, int turn) {
    return Json::Object(
               {{"data", Json::Object({{"save_player_data", std::string(bytes, 'a' + turn % 26)}})}, {"level", 8}})
        .Dump();
}

std::string StatusOf(const std::string& answer) {
    return answer.empty() ? "no answer" : answer.substr(0, answer.find("\r\n"));
}

/// The whole seconds that an answer asks its caller to wait before it asks again, 0 for none.
int RetryAfterOf(const std::string& answer) {
    const size_t at = answer.find("Retry-After: ");
    return at == std::string::npos ? 0 : std::atoi(answer.c_str() + at + 13);
}

/// A crowd of players, three to an address, each on a kept connection of its own, from one thread: each sends a save
/// of `bytes` as soon as its last is answered, and a save refused with `Retry-After` again once that time has gone,
/// as the game does. With `waves`, every player sends its next save at the same moment, every `waves` ms, as a crowd
/// that was refused together comes back together.
struct SavingCrowd {
    std::map<std::string, long> statuses;
    Latencies times;
    /// When the last wave was sent, on the steady clock, in ms.
    std::atomic<qint64> waveAt = 0;
    std::atomic<int> waves = 0;

    void Run(int port, const std::vector<std::string>& tokens, size_t bytes, int waveMs,
             const std::atomic<bool>& done) {
        struct Member {
            int fd = -1, turn = 0;
            std::string answer;
            bool asking = false;
            qint64 next = 0, sent = 0;
        };
        std::vector<Member> members(tokens.size());
        QElapsedTimer clock;
        clock.start();
        qint64 nextWave = 0;
        const auto send = [&](size_t i, qint64 now) {
            Member& member = members[i];
            try {
                if (member.fd < 0) member.fd = Connect(port, 0, From(i).c_str());
            } catch (const std::runtime_error&) {
                ++statuses["no connection"];
                member.next = now + 100;
                return;
            }
            WriteAll(member.fd,
                     Post("/game/function/set_user_data", "Bearer " + tokens[i], SaveBody(bytes, member.turn++)));
            member.asking = true, member.answer.clear(), member.sent = now;
        };
        while (!done) {
            const qint64 now = clock.elapsed();
            if (waveMs > 0 && now >= nextWave) {
                for (size_t i = 0; i < members.size(); ++i)
                    if (!members[i].asking) send(i, now);
                nextWave = now + waveMs;
                waveAt = QDateTime::currentMSecsSinceEpoch();
                ++waves;
            }
            std::vector<pollfd> polled;
            std::vector<size_t> whose;
            for (size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                if (waveMs == 0 && !member.asking && now >= member.next) send(i, now);
                if (member.asking)
                    polled.push_back({.fd = member.fd, .events = POLLIN, .revents = 0}), whose.push_back(i);
            }
            if (poll(polled.data(), polled.size(), 2) <= 0) continue;
            for (size_t p = 0; p < polled.size(); ++p) {
                if (!polled[p].revents) continue;
                Member& member = members[whose[p]];
                char buffer[4096];
                const ssize_t got = recv(member.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got <= 0) {
                    ++statuses["closed"];
                    close(std::exchange(member.fd, -1));
                    member.asking = false;
                    continue;
                }
                member.answer.append(buffer, static_cast<size_t>(got));
                const size_t end = member.answer.find("\r\n\r\n");
                const size_t length = member.answer.find("Content-Length: ");
                if (end == std::string::npos || length == std::string::npos ||
                    member.answer.size() < end + 4 + std::stoul(member.answer.substr(length + 16)))
                    continue;
                ++statuses[StatusOf(member.answer)];
                times.Add(static_cast<double>(clock.elapsed() - member.sent));
                member.asking = false;
                member.next = clock.elapsed() + 1000 * RetryAfterOf(member.answer);
                if (member.answer.find("Connection: close") != std::string::npos) close(std::exchange(member.fd, -1));
            }
        }
        for (Member& member : members)
            if (member.fd >= 0) close(member.fd);
    }

    static std::string From(size_t i) {
        return "127.4." + std::to_string(i / 3 / 250) + "." + std::to_string(1 + i / 3 % 250);
    }
    void Print(const char* what) {
        for (const auto& [status, count] : statuses) std::printf("%s: %ld %s\n", what, count, status.c_str());
        std::printf("%s: median %.0f ms, 95%% %.0f ms\n", what, times.Median(), times.Percentile(0.95));
    }
};

struct ServerSaversTest : ServerSockets {
    /// A call from that address on a new connection: its time and its answer.
    std::pair<double, std::string> Timed(const std::string& from, const std::string& request) {
        QElapsedTimer timer;
        timer.start();
        const int fd = Connect(port, 0, from.c_str());
        WriteAll(fd, request);
        const std::string answer = ReadAnswer(fd);
        close(fd);
        return {static_cast<double>(timer.nsecsElapsed()) / 1e6, answer};
    }

    /// Signs the device in from that address (a new account for a new device), and gives the session's token.
    std::string SignIn(const std::string& from, const std::string& device) {
        const auto [ms, answer] = Timed(from, Post("/session/device", "Key " + Settings::GetString("serverKey"),
                                                   Json::Object({{"device_id", device}}).Dump()));
        EXPECT_EQ(StatusOf(answer), "HTTP/1.1 200 OK") << answer.substr(0, 300);
        const size_t body = answer.find("\r\n\r\n");
        const auto reply = Json::TryParse(body == std::string::npos ? "" : answer.substr(body + 4));
        return reply && reply->IsObject() && (*reply)["token"].IsString() ? (*reply)["token"].AsString() : "";
    }

    /// What a newcomer and a returning player take, each from an address of their own: a newcomer signs up and
    /// sends their first save, of `bytes`; a returning player (one of `returning`, who has saved before) signs in
    /// and asks for their metadata, as the game does first.
    struct Arrivals {
        Latencies firstSaves, firstCalls;
        std::map<std::string, int> statuses;
    };
    void Arrive(Arrivals& arrivals, const std::string& tag, int count, size_t bytes,
                const std::vector<std::string>& returning) {
        for (int i = 0; i < count; ++i) {
            const std::string from = "127.0.16." + std::to_string(1 + i);
            const std::string token = SignIn(from, "newcomer-" + tag + std::to_string(i));
            const auto [saveMs, saved] =
                Timed(from, Post("/game/function/set_user_data", "Bearer " + token, SaveBody(bytes, i)));
            ++arrivals.statuses["first save " + StatusOf(saved)];
            if (!saved.starts_with("HTTP/1.1 200")) std::printf("a newcomer's first save: %s\n", saved.c_str());
            if (saved.starts_with("HTTP/1.1 200")) arrivals.firstSaves.Add(saveMs);
            const std::string back = "127.0.17." + std::to_string(1 + i);
            const std::string again = SignIn(back, returning[static_cast<size_t>(i) % returning.size()]);
            const auto [callMs, called] = Timed(back, Post("/game/function/get_metadata", "Bearer " + again, "{}"));
            ++arrivals.statuses["first call " + StatusOf(called)];
            if (called.starts_with("HTTP/1.1 200")) arrivals.firstCalls.Add(callMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    static void Print(Arrivals& arrivals, const char* during) {
        for (const auto& [status, count] : arrivals.statuses) std::printf("%s: %d %s\n", during, count, status.c_str());
        std::printf(
            "%s: a newcomer's first save median %.1f ms, 95%% %.1f ms; a returning player's first call "
            "median %.1f ms, 95%% %.1f ms\n",
            during, arrivals.firstSaves.Median(), arrivals.firstSaves.Percentile(0.95), arrivals.firstCalls.Median(),
            arrivals.firstCalls.Percentile(0.95));
    }
};

/// The crowd's saves, as large as a newcomer's first: under 64 KB, a call's, and over it, which waits among the
/// large bodies; and how many save back to back.
struct Sizes {
    const char* name;
    size_t bytes;
    int savers;
};

struct ServerSaversBySize : ServerSaversTest, testing::WithParamInterface<Sizes> {};

TEST_P(ServerSaversBySize, ANewcomersFirstSaveAndAReturningPlayersFirstCallGoBeforeACrowdSavingBackToBack) {
    Start();
    const std::vector<SessionPtr> crowd = Players("saver", Setting("ORVALE_SAVERS", GetParam().savers));
    std::vector<std::string> returning;
    for (int i = 0; i < 4; ++i) {
        Player("back" + std::to_string(i));
        returning.push_back("device-of-back" + std::to_string(i));
    }
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> tokens;
    for (const SessionPtr& member : crowd) tokens.push_back(member->AuthToken);
    // The crowd's accounts were made from the test's own address, which has faded by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    const int count = 10;
    Arrivals alone, beside;
    Arrive(alone, "alone", count, GetParam().bytes, returning);
    SavingCrowd savers;
    std::atomic<bool> done = false;
    std::thread saving([&] { savers.Run(port, tokens, GetParam().bytes, 0, done); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    Arrive(beside, "beside", count, GetParam().bytes, returning);
    done = true;
    saving.join();
    savers.Print("the crowd");
    Print(alone, "alone");
    Print(beside, "beside the crowd");
    // Every newcomer's first save is kept, none refused for a room that the crowd fills, and it goes before the
    // crowd's saves, which wait their turns (a newcomer's save waits for the sync of what was committed before it,
    // a few milliseconds). Before, a newcomer weighed their sign-up ten times over and waited behind the whole crowd,
    // as long as its saves or longer, 3 of 10 refused; and a save over 64 KB waited behind every one of the crowd's.
    EXPECT_EQ(beside.statuses["first save HTTP/1.1 200 OK"], count);
    EXPECT_EQ(beside.statuses["first call HTTP/1.1 200 OK"], count);
    EXPECT_GT(savers.times.Median(), 10 * alone.firstSaves.Median()) << "the crowd filled the server";
    EXPECT_LT(beside.firstSaves.Median(), savers.times.Median() / 4);
    EXPECT_LT(beside.firstCalls.Median(), 3 * alone.firstCalls.Median() + 5);
    EXPECT_LT(beside.firstCalls.Percentile(0.9), savers.times.Median() / 4);
}

TEST_F(ServerSaversTest, AnotherPlayersCallsLandingInTheWaveOfACrowdBackFromItsRefusalsGoFirst) {
    Start();
    const SessionPtr bea = Player("bea");
    const std::vector<SessionPtr> crowd = Players("saver", Setting("ORVALE_SAVERS", 300));
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> tokens;
    for (const SessionPtr& member : crowd) tokens.push_back(member->AuthToken);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    // Her call on a kept connection and one on a new connection, from an address of her own, each timed.
    const std::string from = "127.0.16.1";
    const int kept = Connect(port, 0, from.c_str());
    const auto calls = [&](Latencies& times) {
        for (const bool fresh : {false, true}) {
            QElapsedTimer timer;
            timer.start();
            const int fd = fresh ? Connect(port, 0, from.c_str()) : kept;
            WriteAll(fd, Post("/game/function/get_metadata", "Bearer " + bea->AuthToken, "{}"));
            const std::string answer = ReadAnswer(fd);
            if (fresh) close(fd);
            EXPECT_EQ(StatusOf(answer), "HTTP/1.1 200 OK");
            times.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    };
    Latencies alone;
    for (int i = 0; i < 10; ++i) {
        calls(alone);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The crowd saves back to back until its budgets of bytes are spent, and then comes back all at once every
    // 4 s, when each one's budget holds a save again.
    SavingCrowd savers;
    std::atomic<bool> done = false, spent = false;
    std::thread saving([&] {
        SavingCrowd first;
        std::thread spending([&] { first.Run(port, tokens, 60 << 10, 0, spent); });
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60'000 && first.statuses["HTTP/1.1 429 Too Many Requests"] < 2 * std::ssize(tokens))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        spent = true;
        spending.join();
        first.Print("the crowd, spending its budgets");
        std::this_thread::sleep_for(std::chrono::milliseconds(4000));
        savers.Run(port, tokens, 60 << 10, 4000, done);
    });
    // Her calls as each wave comes in.
    Latencies inWaves;
    int seen = 0;
    QElapsedTimer timer;
    timer.start();
    while (seen < 6 && timer.elapsed() < 120'000) {
        if (savers.waves > seen) {
            seen = savers.waves;
            calls(inWaves);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    done = true;
    saving.join();
    close(kept);
    savers.Print("the crowd, in waves");
    std::printf("alone: median %.1f ms, 90%% %.1f ms; in the waves: median %.1f ms, 90%% %.1f ms\n", alone.Median(),
                alone.Percentile(0.9), inWaves.Median(), inWaves.Percentile(0.9));
    EXPECT_EQ(seen, 6);
    // Her calls wait neither for the wave's saves, which weigh what their callers have spent, nor for the reading of
    // all of them: where the wave was read whole first, 1 call in 3 took as long as the wave took to come in.
    EXPECT_LT(inWaves.Median(), 3 * alone.Median() + 3);
    EXPECT_LT(inWaves.Percentile(0.9), 3 * alone.Percentile(0.9) + 10);
}

INSTANTIATE_TEST_SUITE_P(Saves, ServerSaversBySize,
                         testing::Values(Sizes{"Of60KB", 60 << 10, 1000}, Sizes{"Of100KB", 100 << 10, 300}),
                         [](const testing::TestParamInfo<Sizes>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvale::backend
