#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpTransport.h"
#include "engine/qt/Application.h"
#include "game/net/GameServerClient.h"
#include "game/net/NetWorkController.h"
#include "support/Await.h"
#include "support/LoopbackListener.h"

namespace orvale {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A server on the loopback address that gives every request the same answer from a thread of its own: a head, then
/// a body of `bodySize` bytes (or as many as the game takes), sent in pieces as fast as the game reads them. It counts
/// the requests and the bytes that the game's side took in.
class HostilePeer {
public:
    struct Answer {
        std::string head;
        int64_t bodySize = 0;
        bool chunked = false;
        /// The body's first bytes; `filler` pads the rest, and `tail` ends it.
        std::string start;
        char filler = 'a';
        std::string tail;
    };

    explicit HostilePeer(Answer answer) : _answer(std::move(answer)), _listener(LoopbackListener(_port)) {
        _thread = std::thread([this] {
            for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0;) {
                _client = client;
                Serve(client);
                _client = -1;
                close(client);
            }
        });
    }
    ~HostilePeer() {
        // A connection that the game keeps for its next request ends with the server.
        shutdown(_client, SHUT_RDWR);
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        _thread.join();
    }

    std::string Url(std::string_view path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }
    int64_t Sent() const { return _sent; }
    std::vector<double> RequestTimes() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    void Serve(int client) {
        // Each piece goes as it is written, the head alone first.
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::string request;
        char bytes[4096];
        while (true) {
            const size_t end = request.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::string head = Strings::ToLower(request.substr(0, end));
                const size_t field = head.find("content-length:");
                const size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + 15));
                if (request.size() >= end + 4 + length) {
                    {
                        const std::scoped_lock lock(_mutex);
                        _requests.push_back(std::chrono::duration<double>(SteadyClock::now() - _started).count());
                    }
                    if (!Reply(client)) return;
                    request.erase(0, end + 4 + length);
                    continue;
                }
            }
            const ssize_t got = recv(client, bytes, sizeof bytes, 0);
            if (got <= 0) return;
            request.append(bytes, got);
        }
    }

    bool Write(int client, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t wrote = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (wrote <= 0) return false;
            _sent += wrote;
            bytes.remove_prefix(wrote);
        }
        return true;
    }

    /// Whether the game's side kept the connection.
    bool Reply(int client) {
        if (!Write(client, _answer.head)) return false;
        constexpr int64_t Piece = 1 << 20;
        const std::string filler(Piece, _answer.filler);
        int64_t left = _answer.bodySize;
        std::string first = _answer.start;
        while (left > 0) {
            const int64_t size = std::min(left, Piece);
            std::string piece = first + filler.substr(0, size - std::min<int64_t>(size, std::ssize(first)));
            first.clear();
            if (left == size && !_answer.tail.empty())
                piece.replace(size - _answer.tail.size(), _answer.tail.size(), _answer.tail);
            if (_answer.chunked) {
                char size[20];
                snprintf(size, sizeof size, "%zx\r\n", piece.size());
                piece = size + piece + "\r\n";
            }
            if (!Write(client, piece)) return false;
            left -= size;
        }
        return !_answer.chunked || Write(client, "0\r\n\r\n");
    }

    const Answer _answer;
    // Set as the listener is made, so before it.
    int _port = 0;
    int _listener;
    std::thread _thread;
    std::atomic<int> _client = -1;
    std::atomic<int64_t> _sent = 0;
    const SteadyClock::time_point _started = SteadyClock::now();
    mutable std::mutex _mutex;
    std::vector<double> _requests;
};

/// A figure of this process's memory, in bytes: "VmRSS" what it holds now, "VmHWM" the most since `ForgetPeak`.
int64_t Memory(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure)) return std::stoll(line.substr(figure.size() + 1)) * 1024;
    }
    return 0;
}

void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

constexpr int64_t MB = 1 << 20;

struct HostileServer : testing::Test {
    // The network library needs the application's toolkit to be up, and the game's frames run its events.
    const Application application;
};

struct OversizedCase : NamedCase {
    std::string head;
    bool chunked;
    int64_t bodySize;
};

TEST_F(HostileServer, AReplyLargerThanItsCallCanNeedIsDroppedAsItPassesTheBoundAndHeldNoFurther) {
    constexpr int64_t Bound = 2 * MB;
    for (const OversizedCase& test : {
             OversizedCase{
                 {"chunked, without end"}, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", true, 512 * MB},
             OversizedCase{
                 {"announced, 4 GB"}, "HTTP/1.1 200 OK\r\nContent-Length: 4000000000\r\n\r\n", false, 512 * MB},
             OversizedCase{
                 {"unannounced, to the close"}, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", false, 512 * MB},
             OversizedCase{
                 {"a refusal's body"}, "HTTP/1.1 503 Busy\r\nTransfer-Encoding: chunked\r\n\r\n", true, 512 * MB},
         }) {
        SCOPED_TRACE(test);
        const HostilePeer peer({.head = test.head, .bodySize = test.bodySize, .chunked = test.chunked});
        // The first request of a transport, whose connection is new, as well as those that follow.
        const auto transport = CreateNetworkTransport();
        const int64_t before = Memory("VmRSS");
        ForgetPeak();
        const auto started = SteadyClock::now();
        // A call of the game's, with a body to send.
        const HttpRequest call{
            .method = "POST", .url = peer.Url(), .body = R"({"keys":[]})", .timeout = 60, .largestReply = Bound};
        const HttpResponse response = Await(transport->Send(call));
        const int64_t grown = Memory("VmHWM") - before;
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(response.oversized) << response.error;
        EXPECT_TRUE(response.body.empty());
        // The connection was dropped soon after the bound: what the server got out is the bound, and what the
        // sockets' buffers hold between the two.
        EXPECT_LT(peer.Sent(), Bound + 16 * MB);
        EXPECT_LT(std::chrono::duration<double>(SteadyClock::now() - started).count(), 5);
        // This process held about the bound at most, whatever the server sent.
        EXPECT_LT(grown, 3 * Bound + 16 * MB) << grown / MB << " MB";
        EXPECT_TRUE(Await(transport->Send(call)).oversized);
    }
}

struct CallCase : NamedCase {
    std::string function;
    int64_t saveSize;
    bool taken;
};

TEST_F(HostileServer, EachCallOfTheGameServerTakesWhatItCanNeedAndATooLargeReplyFailsOnceWithoutTakingTheGameOffline) {
    Settings::Override("serverUrl", "http://127.0.0.1:1");
    // A saved game read back may hold megabytes; a list never does.
    for (const CallCase& test : {
             CallCase{{"a save of 2 MB read back"}, "save_download", 2 * MB, true},
             CallCase{{"a save of 5 MB read back"}, "save_download", 5 * MB, false},
             CallCase{{"a list of 2 MB"}, "filter_users", 2 * MB, false},
             CallCase{{"a list of 200 KB"}, "filter_users", 200 << 10, true},
             CallCase{{"a guild's record of 3 MB"}, "group_info", 3 * MB, true},
         }) {
        SCOPED_TRACE(test);
        const std::string start = R"({"status_code":1,"payload":{"save_player_data":")";
        const std::string tail = R"("}})";
        const int64_t size = std::ssize(start) + test.saveSize + std::ssize(tail);
        const HostilePeer peer({.head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n",
                                .bodySize = size,
                                .start = start,
                                .tail = tail});
        GameServerClient client(peer.Url(""), "key");
        const auto tomorrow = DateTime::UtcNow().AddHours(24);
        const auto session =
            std::make_shared<GameServerSession>(GameServerSession{"a", "r", "ada", tomorrow, tomorrow});
        Json reply;
        std::string error;
        try {
            reply = Await(client.RpcAsync(session, test.function, Json::Object({{"keys", Json::Array()}})));
        } catch (const NoReplyError& failure) {
            error = failure.what();
        }
        if (test.taken) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(std::ssize(reply["payload"]["save_player_data"].StringOr()), test.saveSize);
        } else {
            EXPECT_TRUE(Strings::Contains(error, "larger than")) << error;
            // Asked again at once, the server would send as much again: the call fails at its first reply, and the
            // game, which was answered, is not taken offline for it.
            EXPECT_EQ(peer.RequestTimes().size(), 1U);
            EXPECT_TRUE(NetWorkController::IsNetworkAvailable());
        }
    }
}

TEST_F(HostileServer, ARefusalThatAsksForNoWaitIsAskedAgainAfterAMomentAndARunOfThemWaitsLongerEachTime) {
    const HostilePeer peer({.head = "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 0\r\nContent-Length: 40\r\n\r\n",
                            .bodySize = 40,
                            .start = R"({"code":8,"message":"Too many requests"})"});
    const auto transport = CreateNetworkTransport();
    const HttpResponse response = Await(transport->Send({.url = peer.Url(), .timeout = 8}));
    EXPECT_EQ(response.status, 429);
    // Asked at once, then after 1 s and 2 s, and no more: the next wait, 4 s, and a try would pass the 8 s.
    const std::vector<double> times = peer.RequestTimes();
    ASSERT_EQ(times.size(), 3U);
    EXPECT_NEAR(times[1] - times[0], 1, 0.3);
    EXPECT_NEAR(times[2] - times[1], 2, 0.3);
}

}  // namespace
}  // namespace orvale
