#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// Connections that ask for nothing, held open by one address or by several.
struct ServerConnectionsTest : ServerSockets {
    /// The server's limit of files: its soft and hard value.
    std::pair<rlim_t, rlim_t> FileLimitOf(pid_t pid) {
        rlimit files{};
        prlimit(pid, RLIMIT_NOFILE, nullptr, &files);
        return {files.rlim_cur, files.rlim_max};
    }

    void LimitFiles(pid_t pid, rlim_t most) {
        const rlimit files{most, most};
        ASSERT_EQ(prlimit(pid, RLIMIT_NOFILE, &files, nullptr), 0);
    }

    /// Idle connections, `each` from each of the addresses 127.0.0.2 onwards.
    std::vector<int> Idle(int addresses, int each) {
        std::vector<int> sockets;
        for (int a = 0; a < addresses; ++a) {
            const std::string from = "127.0.0." + std::to_string(2 + a);
            try {
                for (int i = 0; i < each; ++i) sockets.push_back(Connect(port, 0, from.c_str()));
            } catch (const std::runtime_error&) {
                ADD_FAILURE() << "the server took no more connections after " << sockets.size();
                return sockets;
            }
        }
        return sockets;
    }

    static int FilesOf(pid_t pid) {
        const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    /// The share of one core that the server used over that time.
    double CpuShareOver(int milliseconds) {
        const double before = CpuMs(server->Pid());
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return (CpuMs(server->Pid()) - before) / milliseconds;
    }

    ~ServerConnectionsTest() override {
        for (const int fd : held) close(fd);
    }

    std::vector<int> held;
};

TEST_F(ServerConnectionsTest, ElevenHundredIdleConnectionsOfOneAddressLeaveRoomForOthers) {
    // A soft limit of 1,024 files, as a shell often gives, below a higher hard one: the server raises it.
    rlimit mine{};
    getrlimit(RLIMIT_NOFILE, &mine);
    const rlimit lowered{1024, mine.rlim_max};
    setrlimit(RLIMIT_NOFILE, &lowered);
    Start();
    setrlimit(RLIMIT_NOFILE, &mine);
    const rlim_t raised = FileLimitOf(server->Pid()).first;
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());

    // Where the hard limit is 1,024 as well.
    LimitFiles(server->Pid(), 1024);
    QElapsedTimer connecting;
    connecting.start();
    held = Idle(1, 1100);
    std::printf("1,100 connections made in %lld ms\n", static_cast<long long>(connecting.elapsed()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double cpu = CpuShareOver(1000);
    Latencies calls = AnsweredCalls(port, ada->AuthToken, 20);
    std::printf(
        "1,100 idle connections of one address under 1,024 files: another player's calls within %.1f ms "
        "(median %.1f ms); the server used %.1f%% of a core\n",
        calls.Percentile(1), calls.Median(), 100 * cpu);
    EXPECT_LT(calls.Percentile(1), 100);
    EXPECT_LT(cpu, 0.05);
    EXPECT_EQ(raised, mine.rlim_max) << "the server raises its soft limit of files to the hard one";
}

TEST_F(ServerConnectionsTest, OutOfFilesTheServerWaitsForOneToFreeAndDoesNotSpin) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // Fewer files than the idle connections of eight addresses need: accepting fails until some go.
    LimitFiles(server->Pid(), 96);
    held = Idle(8, 20);
    QElapsedTimer filling;
    filling.start();
    while (FilesOf(server->Pid()) < 94 && filling.elapsed() < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(FilesOf(server->Pid()), 94) << "the server has run out of files";
    const double cpu = CpuShareOver(1000);

    // Those that never ask for anything go within seconds, and a call that waited is answered.
    QElapsedTimer timer;
    timer.start();
    const auto [ms, status] = TimedCall(port, ada->AuthToken);
    std::printf("out of files: the server used %.1f%% of a core; a call was answered after %.0f ms\n", 100 * cpu, ms);
    EXPECT_LT(cpu, 0.05);
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
    EXPECT_LT(timer.elapsed(), 8000);
}

TEST_F(ServerConnectionsTest, AnotherPlayersCallCostsNoMoreWithThousandsOfIdleKeptConnectionsOpen) {
    // Room for the connections, in this process and in the server, which takes its limit from it.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 8192));
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GE(files.rlim_cur, 6500u) << "too few files for the connections";
    Json settings = WithoutPaceLimits();
    settings.Set("backendAddressCallBurst", 100000);
    settings.Set("backendAddressCallsPerSecond", 100000);
    Start(settings);
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // The player's calls on one kept connection, one after another: the median of their times.
    const int kept = Connect(port);
    const std::string call = "POST /game/function/get_metadata HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                             ada->AuthToken + "\r\nContent-Length: 2\r\n\r\n{}";
    const auto median = [&] {
        Latencies calls;
        for (int i = 0; i < 60; ++i) {
            QElapsedTimer timer;
            timer.start();
            WriteAll(kept, call);
            std::string answer;
            char buffer[4096];
            size_t body = std::string::npos;
            while (body == std::string::npos || answer.size() < body) {
                const ssize_t got = recv(kept, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    ADD_FAILURE() << "the kept connection closed";
                    return 0.0;
                }
                answer.append(buffer, static_cast<size_t>(got));
                if (const size_t end = answer.find("\r\n\r\n"); end != std::string::npos) {
                    const size_t length = answer.find("Content-Length: ");
                    body = end + 4 + std::stoul(answer.substr(length + 16));
                }
            }
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer.substr(0, 40);
            calls.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        return calls.Median();
    };
    const double alone = median();

    // 6,000 connections from 12 addresses, each answered once and silent since, as a game's kept connections are
    // between its calls. They are opened 50 at a time, each address's in turn, within what may wait unanswered.
    int answered = 0;
    for (int batch = 0; batch < 120; ++batch) {
        const std::string from = "127.0.0." + std::to_string(2 + batch % 12);
        std::vector<int> fresh;
        for (int i = 0; i < 50; ++i) fresh.push_back(Connect(port, 0, from.c_str()));
        for (const int fd : fresh) WriteAll(fd, "GET /promotion/Harbo.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        for (const int fd : fresh) {
            char buffer[4096];
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            answered += got > 0 && std::string_view(buffer, static_cast<size_t>(got)).starts_with("HTTP/1.1 200 ");
            held.push_back(fd);
        }
    }
    ASSERT_EQ(answered, 6000);
    const double beside = median();
    std::printf("another player's call on a kept connection: median %.2f ms alone, %.2f ms beside 6,000 idle ones\n",
                alone, beside);
    // When the event loop looked at every one of them at each of its turns: 1.3 ms alone, 4.4 ms beside them.
    EXPECT_LT(beside, 1.5 * alone + 0.2);
    close(kept);
}

TEST_F(ServerConnectionsTest, APlayersCallsOnNewConnectionsGoBeforeACrowdThatWaitsUnanswered) {
    // Under 1,024 files 240 connections may wait for a first answer: a crowd from 120 addresses holds them all, two
    // each, with heads that never end.
    Start();
    LimitFiles(server->Pid(), 1024);
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    for (int a = 1; a <= 120; ++a) {
        const std::string from = "127.0.9." + std::to_string(a);
        for (int i = 0; i < 2; ++i) {
            held.push_back(Connect(port, 0, from.c_str()));
            WriteAll(held.back(), "POST /session/refresh HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string call = "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                             ada->AuthToken + "\r\nContent-Length: 0\r\n\r\n";
    // Three calls at once on new connections, as a game opens them beside its kept one: how many are answered.
    const auto threeAtOnce = [&](const char* from) {
        std::vector<int> fresh;
        for (int i = 0; i < 3; ++i) fresh.push_back(Connect(port, 0, from));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int answered = 0;
        for (const int fd : fresh) {
            WriteAll(fd, call);
            answered += ReadAnswer(fd).starts_with("HTTP/1.1 200");
            close(fd);
        }
        return answered;
    };
    // An address whose connections have shown no session holds no more places than the crowd's heaviest: its third
    // is turned away, as an address that opens connections as fast as they close would be.
    EXPECT_EQ(threeAtOnce("127.0.0.77"), 2);
    // A player who has shown a good session on a kept connection is answered on all three.
    const int kept = Connect(port);
    WriteAll(kept, call);
    ASSERT_TRUE(ReadAnswer(kept).starts_with("HTTP/1.1 200"));
    held.push_back(kept);
    EXPECT_EQ(threeAtOnce("127.0.0.1"), 3);
}

/// A caller turned away at the door reads the server's 503: the server does not close the connection with the
/// request unread, which would reset it and lose the answer. Whoever runs the server hears of the crowd turned away
/// once, not by a line for each of them.
TEST_F(ServerConnectionsTest, ACallerTurnedAwayAtTheDoorReadsItsAnswer) {
    const std::string log = Paths::Data("host") + "/door.log";
    Start(Json::Object(), "2>'" + log + "'");
    // One address holds as many connections that have asked nothing as it may.
    held = Idle(1, 128);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string half = "POST /game/function/get_metadata HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\n";
    const auto answers = [](const std::vector<int>& turned) {
        std::map<std::string, int> read;
        for (const int fd : turned) {
            std::string answer;
            char bytes[512];
            ssize_t got = 0;
            while ((got = recv(fd, bytes, sizeof bytes, 0)) > 0) answer.append(bytes, static_cast<size_t>(got));
            ++read[got < 0 ? std::string("error: ") + std::strerror(errno) : answer.substr(0, answer.find("\r\n"))];
            close(fd);
        }
        for (const auto& [answer, count] : read) std::printf("%d turned away: %s\n", count, answer.c_str());
        return read;
    };
    // Its next ones have sent half a head by the time the server looks, as a caller writes its request at once.
    ASSERT_EQ(kill(server->Pid(), SIGSTOP), 0);
    std::vector<int> turned;
    for (int i = 0; i < 20; ++i) {
        turned.push_back(Connect(port, 0, "127.0.0.2"));
        send(turned.back(), half.data(), half.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(kill(server->Pid(), SIGCONT), 0);
    EXPECT_EQ(answers(turned)["HTTP/1.1 503 Service Unavailable"], 20);
    const std::string written = Files::Read(log).value_or("");
    const auto said = Strings::Split(written, '\n');
    EXPECT_EQ(
        std::ranges::count_if(said, [](const auto& line) { return line.find("turned away") != std::string::npos; }), 1)
        << written.substr(0, 2000);
}

/// Under 1,024 files, a quarter of them is left for connections that have asked nothing yet: 300 addresses each
/// opening a connection at once, and writing a call into it, at once as a game does or a moment later. Beyond the
/// places, a connection gives up its place for a newcomer or is turned away, and either reads the refusal and the end
/// of the stream, never a reset: what it wrote is read and dropped until it closes. Before, each one that gave up its
/// place was reset (all 60 of those that wrote a moment later).
TEST_F(ServerConnectionsTest, ConnectionsBeyondTheWaitingPlacesUnder1024FilesReadTheirRefusalNotAReset) {
    Start();
    LimitFiles(server->Pid(), 1024);
    constexpr int Addresses = 300;
    const std::string call = "POST /game/account HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
    for (const int laterMs : {300, 0}) {
        SCOPED_TRACE("the call written " + std::to_string(laterMs) + " ms after the connection");
        for (const int fd : std::exchange(held, {})) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        for (int a = 0; a < Addresses; ++a) {
            const std::string from = "127.0." + std::to_string(10 + a / 200) + "." + std::to_string(1 + a % 200);
            held.push_back(Connect(port, 0, from.c_str()));
            if (laterMs == 0) send(held.back(), call.data(), call.size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(laterMs));
        if (laterMs > 0)
            for (const int fd : held) send(fd, call.data(), call.size(), MSG_NOSIGNAL);
        std::map<std::string, int> read;
        for (const int fd : held) {
            timeval wait{.tv_sec = 5, .tv_usec = 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            std::string answer;
            char bytes[4096];
            ssize_t got = 0;
            // An answer of the server's is whole once its head is; a refusal at the door ends the stream after it.
            while (answer.find("\r\n\r\n") == std::string::npos || answer.starts_with("HTTP/1.1 503")) {
                got = recv(fd, bytes, sizeof bytes, 0);
                if (got <= 0) break;
                answer.append(bytes, static_cast<size_t>(got));
            }
            const std::string status = answer.substr(0, answer.find("\r\n"));
            ++read[got < 0 ? status + " then " + std::strerror(errno) : status.empty() ? "closed unanswered" : status];
        }
        for (const auto& [answer, count] : read)
            std::printf("written %d ms later: %d of the %d: %s\n", laterMs, count, Addresses, answer.c_str());
        EXPECT_EQ(read["HTTP/1.1 401 Unauthorized"] + read["HTTP/1.1 503 Service Unavailable"], Addresses);
        // Written a moment later, none has asked by the time the places are full.
        if (laterMs > 0) EXPECT_EQ(read["HTTP/1.1 401 Unauthorized"], 240);
    }
}

}  // namespace
}  // namespace orvale::backend
