#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/qt/Application.h"
#include "game/net/GameServerClient.h"
#include "support/Await.h"
#include "support/ChannelClient.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

namespace orvale::backend {

inline int PortOf(const std::string& url) { return Strings::ParseInt(url.substr(url.rfind(':') + 1)); }

/// A connection from `from`, an address of the loopback, to the server on 127.0.0.1.
inline int Connect(int port, int receiveBuffer = 0, const char* from = nullptr) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // A server that takes no connections fails the test rather than holding it up.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw std::runtime_error("Cannot connect to the server");
    }
    return fd;
}

inline void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

/// Reads an HTTP answer whole, so that a kept connection stands ready for the next call, or what came before the
/// server closed the connection or its time ran out.
inline std::string ReadAnswer(int fd) {
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<size_t>(got));
        const size_t body = answer.find("\r\n\r\n");
        if (body == std::string::npos) continue;
        // A header's name is in any case: the proxy writes it in lower case.
        std::string head = answer.substr(0, body);
        std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
        const size_t length = head.find("content-length: ");
        if (length != std::string::npos && answer.size() >= body + 4 + std::stoul(head.substr(length + 16))) break;
    }
    return answer;
}

/// A chat connection made by hand that, after its handshake, reads nothing unless asked: what the server sends it
/// piles up.
class SilentSocket {
public:
    SilentSocket(int port, const std::string& token, int receiveBuffer = 4096, const char* from = nullptr)
        : _fd(Connect(port, receiveBuffer, from)) {
        WriteAll(_fd,
                 "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: c2lsZW50IGxpc3RlbmVyIQ==\r\nSec-WebSocket-Version: 13\r\n"
                 "Authorization: Bearer " +
                     token + "\r\n\r\n");
        // The answer to the handshake, a byte at a time so that nothing after it is taken.
        std::string answer;
        char c;
        while (!answer.ends_with("\r\n\r\n") && recv(_fd, &c, 1, 0) == 1) answer += c;
        upgraded = answer.starts_with("HTTP/1.1 101");
    }
    ~SilentSocket() { close(_fd); }
    int Descriptor() const { return _fd; }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    /// A text frame, masked as a client's must be (with a mask of zeros, which leaves it as it is).
    void Send(const Json& frame) {
        const std::string text = frame.Dump();
        WriteAll(_fd, Header(text.size()) + text);
    }

    /// Bytes as they stand, a frame's header or a part of its body; false once the server takes no more.
    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

    /// As much of the bytes as the socket takes within 50 ms: their count, or -1 once the server takes no more.
    ssize_t WriteSome(std::string_view bytes) {
        pollfd watched{_fd, POLLOUT, 0};
        if (poll(&watched, 1, 50) <= 0) return 0;
        const ssize_t written = send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return written >= 0 ? written : errno == EAGAIN ? 0 : -1;
    }

    /// What the server has sent, as far as it has come, without waiting for more.
    std::string Take() {
        std::string taken;
        char buffer[65536];
        for (ssize_t got; (got = recv(_fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            taken.append(buffer, static_cast<size_t>(got));
        return taken;
    }

    /// The header of a masked frame (with a mask of zeros) of that opcode, whose body announces `length` bytes.
    static std::string Header(uint64_t length, int opcode = 1, bool final = true) {
        std::string bytes(1, static_cast<char>((final ? 0x80 : 0) | opcode));
        if (length < 126) {
            bytes += static_cast<char>(0x80 | length);
        } else if (length <= 0xffff) {
            bytes += static_cast<char>(0x80 | 126);
            for (int shift = 8; shift >= 0; shift -= 8) bytes += static_cast<char>((length >> shift) & 0xff);
        } else {
            bytes += static_cast<char>(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>((length >> shift) & 0xff);
        }
        return bytes + std::string(4, '\0');
    }

    /// Whether the server has ended the connection, without reading what waits on it.
    bool Ended() const {
        pollfd watched{_fd, POLLRDHUP, 0};
        return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }

    bool upgraded = false;

private:
    int _fd;
};

/// The milliseconds that a plain HTTP call of the player takes to be answered, and its status line.
inline std::pair<double, std::string> TimedCall(int port, const std::string& token) {
    QElapsedTimer timer;
    timer.start();
    const int fd = Connect(port);
    WriteAll(fd, "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                     "\r\nContent-Length: 0\r\n\r\n");
    // The server keeps the connection: the answer is whole once its body has the length that its header says.
    std::string answer;
    const auto whole = [&answer] {
        const size_t body = answer.find("\r\n\r\n");
        const size_t length = answer.find("Content-Length: ");
        return body != std::string::npos && length != std::string::npos &&
               answer.size() >= body + 4 + std::stoul(answer.substr(length + 16));
    };
    char buffer[4096];
    for (ssize_t got; !whole() && (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, answer.substr(0, answer.find("\r\n"))};
}

/// What the kernel holds for the server's sockets of that port, sent but not taken yet by the other side (kB).
inline long QueuedKb(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    long bytes = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port) {
            bytes += std::stol(queues.substr(0, queues.find(':')), nullptr, 16);
        }
    }
    return bytes / 1024;
}

inline long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

/// The most resident memory of a process, looked at every 50 ms on a thread of its own from when the watch is made
/// until it is stopped.
class MemoryWatch {
public:
    explicit MemoryWatch(pid_t pid) : _pid(pid), before(ResidentKb(pid)), _most(before) {}
    ~MemoryWatch() { Stop(); }
    /// Stops looking; the most seen.
    long Stop() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
        return _most;
    }

private:
    const pid_t _pid;

public:
    const long before;

private:
    std::atomic<long> _most;
    std::atomic<bool> _stop = false;
    std::thread _thread{[this] {
        while (!_stop) {
            _most = std::max(_most.load(), ResidentKb(_pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }};
};

/// The processor time that the process has used so far, in milliseconds.
inline double CpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    // After the name: state is the 3rd field; user and system time the 14th and 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stol(field);
    }
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Answer times in milliseconds. A busy machine stalls now and then for a disk's sync or another process, whatever the
/// server does; the limit holds for the 95th percentile, and the slowest is told.
struct Latencies {
    std::vector<double> times;

    void Add(double ms) { times.push_back(ms); }
    double Median() { return Percentile(0.5); }
    double Percentile(double share) {
        std::ranges::sort(times);
        return times.empty() ? 0 : times[static_cast<size_t>(share * static_cast<double>(times.size() - 1))];
    }
};

/// The times of the player's calls, one after another, each of which must be answered.
inline Latencies AnsweredCalls(int port, const std::string& token, int count) {
    Latencies calls;
    for (int i = 0; i < count; ++i) {
        const auto [ms, status] = TimedCall(port, token);
        EXPECT_EQ(status, "HTTP/1.1 200 OK");
        calls.Add(ms);
    }
    return calls;
}

/// The server program on its own port with its own settings, and the players of a guild on it.
/// Settings that lift every pace limit, for tests that measure something other than the limits.
inline Json WithoutPaceLimits() {
    return Json::Object({{"backendChatBurst", 100000},
                         {"backendChatLinesPerSecond", 100000},
                         {"backendCallBurst", 100000},
                         {"backendCallsPerSecond", 100000}});
}

struct ServerSockets : testing::Test {
    ServerSockets() {
        const Application application;
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
        setrlimit(RLIMIT_NOFILE, &files);
    }

    void Start(const Json& settings = Json::Object(), const std::string& options = {}) {
        Files::CreateFolder(Paths::Data("host"));
        std::ofstream(Paths::Data("host") + "/settings.json") << settings.Dump();
        server.reset();
        server.emplace(options);
        port = PortOf(Settings::GetString("serverUrl"));
        client.emplace(Settings::GetString("serverUrl"), Settings::GetString("serverKey"));
    }

    SessionPtr Player(const std::string& name) {
        const SessionPtr session = Await(client->AuthenticateDeviceAsync("device-of-" + name));
        const Json save = Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 8}});
        Await(client->RpcAsync(session, "set_user_data", save));
        Await(client->RpcAsync(session, "create_profile", Json::Object({{"user_name", name}, {"profile_image", 2}})));
        return session;
    }

    /// The size of a save near the largest that the server keeps.
    static constexpr size_t LargeSave = 900 << 10;

    /// `count` players named `prefix` and a number, each with a save of `LargeSave` bytes when `largeSaves`.
    std::vector<SessionPtr> Players(const std::string& prefix, int count, bool largeSaves = false) {
        std::vector<SessionPtr> players;
        const std::string value(LargeSave, 'x');
        for (int i = 0; i < count; ++i) {
            players.push_back(Player(prefix + std::to_string(i)));
            if (!largeSaves) continue;
            const Json save = Json::Object({{"data", Json::Object({{"save_player_data", value}})}, {"level", 8}});
            Await(client->RpcAsync(players.back(), "set_user_data", save));
        }
        return players;
    }

    std::string Guild(const SessionPtr& leader, const std::vector<SessionPtr>& members,
                      const std::string& name = "Lantern Club") {
        const std::string guild =
            Await(client->RpcAsync(leader, "create_group", Json::Object({{"name", name}})))["payload"]["guild_id"]
                .AsString();
        for (const SessionPtr& member : members) {
            Await(client->CallAsync(member, "group/join", Json::Object({{"group_id", guild}})));
        }
        return guild;
    }

    static Json JoinFrame(const std::string& guild) {
        return Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}});
    }

    /// Ada, who founds a guild, and Bob, who joins it.
    struct TwoMembers {
        SessionPtr ada, bob;
        std::string guild;
    };
    TwoMembers AdaAndBob() {
        TwoMembers two{Player("ada"), Player("bob")};
        two.guild = Guild(two.ada, {two.bob});
        return two;
    }

    /// A chat connection of the player's on the guild's channel.
    static std::unique_ptr<ChannelClient> OnChannel(const SessionPtr& player, const std::string& guild) {
        auto line = std::make_unique<ChannelClient>(player->AuthToken);
        const Json joined = line->Ask(JoinFrame(guild));
        EXPECT_TRUE(joined.Find("channel")) << joined.Dump();
        return line;
    }

    static Json LineFrame(const std::string& guild, const std::string& text, int cid) {
        const Json line = Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", text}});
        return Json::Object({{"cid", std::to_string(cid)},
                             {"channel_message_send", Json::Object({{"group_id", guild}, {"content", line.Dump()}})}});
    }

    /// The slower of a round trip on the channel and an HTTP call of a player who takes no part in the traffic.
    double SlowestAnswer(ChannelClient& line, const std::string& token) {
        QElapsedTimer timer;
        timer.start();
        const Json answer = line.Ask(Json::Object({{"channel_leave", Json::Object({{"group_id", "none"}})}}));
        const double channelMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        EXPECT_FALSE(answer.Find("error")) << answer.Dump();
        const auto [httpMs, status] = TimedCall(port, token);
        EXPECT_EQ(status, "HTTP/1.1 200 OK");
        return std::max(channelMs, httpMs);
    }

    std::optional<ServerProcess> server;
    std::optional<GameServerClient> client;
    int port = 0;
};

}  // namespace orvale::backend
