#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include <algorithm>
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

namespace orvale::backend {
namespace {

int PortOf(const std::string& url) { return Strings::ParseInt(url.substr(url.rfind(':') + 1)); }

int Connect(int port, int receiveBuffer = 0) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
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

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

/// A chat connection made by hand that, after its handshake, reads nothing: what the server sends it piles up.
class SilentSocket {
public:
    SilentSocket(int port, const std::string& token) : _fd(Connect(port, 4096)) {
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
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    /// A text frame, masked as a client's must be (with a mask of zeros, which leaves it as it is).
    void Send(const Json& frame) {
        const std::string text = frame.Dump();
        std::string bytes = "\x81";
        if (text.size() < 126) {
            bytes += static_cast<char>(0x80 | text.size());
        } else {
            bytes += static_cast<char>(0x80 | 126);
            bytes += static_cast<char>(text.size() >> 8);
            bytes += static_cast<char>(text.size() & 0xff);
        }
        bytes += std::string(4, '\0') + text;
        WriteAll(_fd, bytes);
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
std::pair<double, std::string> TimedCall(int port, const std::string& token) {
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
long QueuedKb(int port) {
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

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

/// Answer times in milliseconds. A busy machine stalls now and then for a disk's sync or another process, whatever the
/// server does; the limit holds for the 95th percentile, and the slowest is told.
struct Latencies {
    std::vector<double> times;

    void Add(double ms) { times.push_back(ms); }
    double Percentile(double share) {
        std::ranges::sort(times);
        return times.empty() ? 0 : times[static_cast<size_t>(share * static_cast<double>(times.size() - 1))];
    }
};

/// The server program on its own port with its own settings, and the players of a guild on it.
struct ServerSocketsTest : testing::Test {
    ServerSocketsTest() {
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

    std::string Guild(const SessionPtr& leader, const std::vector<SessionPtr>& members) {
        const std::string guild = Await(client->RpcAsync(
            leader, "create_group", Json::Object({{"name", "Lantern Club"}})))["payload"]["guild_id"]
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

TEST_F(ServerSocketsTest, HundredsOfSilentSocketsOfOnePlayerHoldLittleMemoryAndSlowNobody) {
    // Lines as fast as the sender writes them: what is measured here is the sockets' queues, not the chat's limit.
    Start(Json::Object({{"backendChatBurst", 100000}, {"backendChatLinesPerSecond", 100000}}));
    const auto [ada, bob, guild] = AdaAndBob();
    const SessionPtr cid = Player("cid");
    const auto bobLine = OnChannel(bob, guild);
    ChannelClient cidLine(cid->AuthToken);
    ASSERT_FALSE(HasFailure());
    // The server's own memory and what the kernel keeps for its sockets, which would hold the most of it.
    const auto held = [&] { return ResidentKb(server->Pid()) + QueuedKb(port); };
    const long before = held();

    std::vector<std::unique_ptr<SilentSocket>> silent;
    for (int i = 0; i < 500; ++i) {
        silent.push_back(std::make_unique<SilentSocket>(port, ada->AuthToken));
        ASSERT_TRUE(silent.back()->upgraded) << i;
        silent.back()->Send(JoinFrame(guild));
    }

    constexpr int Lines = 5000;
    // Two lines at a time, each followed by the other player's calls: those wait for what the server is doing for the
    // silent sockets and for the lines on their way, and for nothing that one player's traffic piles up.
    constexpr int Chunk = 2;
    const std::string text(90, 'x');
    Latencies answers;
    for (int sent = 0; sent < Lines; sent += Chunk) {
        for (int i = 0; i < Chunk; ++i) bobLine->Post(LineFrame(guild, text, sent + i));
        answers.Add(SlowestAnswer(cidLine, cid->AuthToken));
    }
    const auto acked = [&] {
        return std::ranges::count_if(
            bobLine->frames, [](const Json& frame) { return frame.Find("cid") && frame.Find("channel_message_ack"); });
    };
    ChannelClient::Until([&] { return acked() == Lines; });
    EXPECT_EQ(acked(), Lines);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long after = held();

    const auto open = std::ranges::count_if(silent, [](const auto& socket) { return !socket->Ended(); });
    RecordProperty("grown_kb", std::to_string(after - before));
    const double typical = answers.Percentile(0.95);
    std::printf(
        "server memory %ld kB -> %ld kB; another player's answers: 95%% within %.1f ms, the slowest %.1f ms; "
        "%ld silent sockets open\n",
        before, after, typical, answers.Percentile(1), static_cast<long>(open));
    EXPECT_LT(after - before, 100 * 1024);
    EXPECT_LT(typical, 50);
    EXPECT_LE(open, 8) << "a player keeps a few connections at most";

    // Those left, with lines waiting for them that they never take, go within seconds.
    const auto ended = [&] { return std::ranges::all_of(silent, [](const auto& socket) { return socket->Ended(); }); };
    for (int waited = 0; waited < 150 && !ended(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(ended());
}

TEST_F(ServerSocketsTest, OneMembersFloodIsRefusedAndSlowsNoOtherMember) {
    Start();
    const auto [ada, bob, guild] = AdaAndBob();
    const auto adaLine = OnChannel(ada, guild);
    const auto bobLine = OnChannel(bob, guild);
    ASSERT_FALSE(HasFailure());

    // A thousand lines in a second, in twenty bursts.
    Latencies answers;
    QElapsedTimer second;
    second.start();
    for (int burst = 0; burst < 20; ++burst) {
        for (int i = 0; i < 50; ++i) bobLine->Post(LineFrame(guild, "flood " + std::to_string(burst), burst * 50 + i));
        answers.Add(SlowestAnswer(*adaLine, ada->AuthToken));
        while (second.elapsed() < (burst + 1) * 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const Json payload = Json::Object({{"sender_uid", ada->UserId}, {"target_uid", ""}, {"requestMessageKey", "ask"}});
    const Json request = Json::Object({{"MessageType", "REQ_ENERGY"}, {"MessageContent", payload.Dump()}});
    QElapsedTimer asked;
    asked.start();
    const Json ack = adaLine->Ask(
        Json::Object({{"channel_message_send", Json::Object({{"group_id", guild}, {"content", request.Dump()}})}}));
    answers.Add(static_cast<double>(asked.nsecsElapsed()) / 1e6);
    EXPECT_TRUE(ack.Find("channel_message_ack")) << ack.Dump();

    const auto replies = [&](int code) {
        return std::ranges::count_if(bobLine->frames, [&](const Json& frame) {
            return code ? frame["error"]["code"] == Json(code) : frame.Find("channel_message_ack") != nullptr;
        });
    };
    ChannelClient::Until([&] { return replies(0) + replies(8) == 1000; });
    const double typical = answers.Percentile(0.95);
    std::printf("flood: %ld kept, %ld refused; another member's answers: 95%% within %.1f ms, the slowest %.1f ms\n",
                static_cast<long>(replies(0)), static_cast<long>(replies(8)), typical, answers.Percentile(1));
    EXPECT_LE(replies(0), 10) << "a burst of five, and two a second after it";
    EXPECT_EQ(replies(0) + replies(8), 1000);
    EXPECT_LT(typical, 50);
}

TEST_F(ServerSocketsTest, ASocketEndsWhenItsSessionRunsOut) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string payload = ada->AuthToken.substr(0, ada->AuthToken.find('.'));
    const int64_t expires = Json::Parse(Base64::DecodeUrl(payload))["exp"].AsLong();

    // The same server, its clock two seconds before the token runs out.
    const std::string moment = DateTimeOffset::FromUnixTimeSeconds(expires - 2).DateTime().ToIso8601();
    Start(Json::Object(), "--now " + moment.substr(0, 19));
    ChannelClient line(ada->AuthToken);
    ASSERT_FALSE(line.closed);
    EXPECT_FALSE(line.Ask(Json::Object({{"channel_leave", Json::Object({{"group_id", "none"}})}})).Find("error"));
    QElapsedTimer timer;
    timer.start();
    ChannelClient::Until([&] { return line.closed; });
    EXPECT_TRUE(line.closed);
    EXPECT_LT(timer.elapsed(), 4000) << "at the moment it runs out, with no frame to wait for";
}

}  // namespace
}  // namespace orvale::backend
