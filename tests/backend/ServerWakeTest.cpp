// A server whose process was stopped (its machine asleep) answers the clients still there as soon as it wakes,
// whatever crowd of connections gave up on it meanwhile.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>

#include <functional>
#include <map>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// A connection from `from` to the server on 127.0.0.1, made while the server may be stopped: the kernel completes
/// it and keeps it until the server takes it, as long as its queue has room. Gives up after `patienceMs` (-1 where it
/// did not come within that time).
int ConnectWhileStopped(int port, const std::string& from, int patienceMs = 30'000) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    pollfd made{.fd = fd, .events = POLLOUT, .revents = 0};
    int error = 0;
    socklen_t size = sizeof error;
    if ((connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) ||
        poll(&made, 1, patienceMs) <= 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

struct ServerWakeTest : ServerSockets {
    /// Stops the server for 2 s, during which `meanwhile` runs and then Ada's game asks for her metadata on a new
    /// connection; gives how long after the server woke she was answered, and the answer.
    std::pair<double, std::string> AnsweredAfterWaking(const std::string& token,
                                                       const std::function<void()>& meanwhile) {
        EXPECT_EQ(kill(server->Pid(), SIGSTOP), 0);
        meanwhile();
        const int fd = ConnectWhileStopped(port, "127.0.21.1", 5000);
        EXPECT_GE(fd, 0);
        WriteAll(fd, "POST /game/function/get_metadata HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                         "\r\nContent-Length: 2\r\n\r\n{}");
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(kill(server->Pid(), SIGCONT), 0);
        const std::string answer = ReadAnswer(fd);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        close(fd);
        return {ms, answer};
    }
};

TEST_F(ServerWakeTest, AClientStillThereWhenAStoppedServerWakesIsAnsweredBeforeThoseThatGaveUp) {
    Start();
    // Under 1,024 files, from before its first connection, as a shell often gives.
    const rlimit files{1024, 1024};
    ASSERT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &files, nullptr), 0);
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // Alone: the server wakes with her call waiting.
    std::vector<double> alone;
    for (int i = 0; i < 3; ++i) {
        const auto [ms, answer] = AnsweredAfterWaking(ada->AuthToken, [] {});
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 200);
        alone.push_back(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // While it is stopped, 1,500 games from 250 addresses each ask to sign a new device in and give up, closing their
    // connections, as games do whose server does not answer, and 500 more give up before they have asked anything:
    // all of them wait in the kernel before hers, more than the files leave the server room for.
    int stale = 0;
    const auto [ms, answer] = AnsweredAfterWaking(ada->AuthToken, [&] {
        const std::string key = Settings::GetString("serverKey");
        for (int i = 0; i < 2000; ++i) {
            const int fd = ConnectWhileStopped(port, "127.0.20." + std::to_string(1 + i % 250), 20);
            if (fd < 0) continue;
            if (i < 1500) {
                const std::string body = Json::Object({{"device_id", "gave-up-" + std::to_string(i)}}).Dump();
                WriteAll(fd, "POST /session/device HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " + key +
                                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
            }
            close(fd);
            ++stale;
        }
    });
    const double fastestAlone = *std::ranges::min_element(alone);
    std::printf(
        "alone: answered %.1f ms after the server woke (the fastest of 3); behind %d connections given up "
        "on: %.1f ms\n",
        fastestAlone, stale, ms);
    EXPECT_EQ(stale, 2000);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 200);
    // Before, the server's queue held 1,024 connections: the rest, hers among them, were left half made until the
    // kernel tried again, a second and more later; and the server took the connections in their order, 64 at each
    // turn of its loop, and answered each of those given up on before hers.
    EXPECT_LT(ms, 3 * fastestAlone + 50);
}

TEST_F(ServerWakeTest, ACrowdThatAsksAtOnceAsTheServerWakesKeepsEveryConnection) {
    Start();
    // While the server is stopped, 1,500 games from 500 addresses, three to each, open a connection each and ask for
    // the catalogue on it: each far within its address's bounds, and together more than the server lets wait
    // unanswered at once.
    ASSERT_EQ(kill(server->Pid(), SIGSTOP), 0);
    const std::string call = "GET /content/android/catalog.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<int> games;
    for (int i = 0; i < 1500; ++i) {
        const int fd = ConnectWhileStopped(
            port, "127.0." + std::to_string(22 + i / 750) + "." + std::to_string(1 + i / 3 % 250), 1000);
        if (fd < 0) continue;
        WriteAll(fd, call);
        games.push_back(fd);
    }
    EXPECT_EQ(kill(server->Pid(), SIGCONT), 0);
    // Each is answered, and its connection kept: the next call on it is answered too.
    std::map<std::string, int> first, second;
    for (const int fd : games) {
        const std::string answer = ReadAnswer(fd);
        ++first[answer.empty() ? "closed" : answer.substr(0, answer.find("\r\n"))];
    }
    for (const int fd : games) WriteAll(fd, call);
    for (const int fd : games) {
        const std::string answer = ReadAnswer(fd);
        ++second[answer.empty() ? "closed" : answer.substr(0, answer.find("\r\n"))];
        close(fd);
    }
    for (const auto& [call, statuses] : {std::pair{"first", &first}, {"second", &second}})
        for (const auto& [status, count] : *statuses) std::printf("the %s calls: %d %s\n", call, count, status.c_str());
    EXPECT_EQ(games.size(), 1500U);
    EXPECT_EQ(first["HTTP/1.1 200 OK"], 1500);
    EXPECT_EQ(second["HTTP/1.1 200 OK"], 1500);
}

}  // namespace
}  // namespace orvale::backend
