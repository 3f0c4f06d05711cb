#include <signal.h>
#include <sys/wait.h>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

struct ServerFramesTest : ServerSockets {};

struct Oversized {
    const char* name;
    /// The frames' headers: the announced length of each, and whether it ends the message.
    std::vector<std::pair<uint64_t, bool>> frames;
};

TEST_F(ServerFramesTest, AFrameOrMessageBeyondTheLimitIsRefusedByItsHeaderAndCostsTheServerNothing) {
    Start();
    const SessionPtr ada = Player("ada");
    const SessionPtr bob = Player("bob");
    const Oversized cases[] = {
        {"one frame announced as 1,000 MB", {{1'000'000'000, true}}},
        {"one frame of 100 kB", {{100'000, true}}},
        {"a message of 60 kB frames, 600 kB in all", std::vector<std::pair<uint64_t, bool>>(10, {60'000, false})},
    };
    for (const Oversized& oversized : cases) {
        SCOPED_TRACE(oversized.name);
        SilentSocket socket(port, ada->AuthToken, 1 << 20);
        ASSERT_TRUE(socket.upgraded);
        const long before = ResidentKb(server->Pid());
        long most = before;
        // Up to 300 MB of the body, for five seconds at most, for as long as the server takes it.
        const std::string chunk(1 << 20, 'x');
        QElapsedTimer timer;
        timer.start();
        uint64_t sent = 0;
        bool taken = true;
        for (size_t frame = 0; taken && frame < oversized.frames.size(); ++frame) {
            const auto [length, final] = oversized.frames[frame];
            taken = socket.Write(SilentSocket::Header(length, frame == 0 ? 1 : 0, final));
            for (uint64_t body = 0; taken && body < length && sent < 300'000'000 && timer.elapsed() < 5000;) {
                const uint64_t part = std::min<uint64_t>(chunk.size(), length - body);
                taken = socket.Write(std::string_view(chunk).substr(0, part));
                body += part, sent += part;
                most = std::max(most, ResidentKb(server->Pid()));
            }
        }
        for (int waited = 0; waited < 50 && !socket.Ended(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        most = std::max(most, ResidentKb(server->Pid()));
        std::printf("%s: %llu kB sent, server memory %ld kB -> %ld kB at most\n", oversized.name,
                    static_cast<unsigned long long>(sent >> 10), before, most);
        EXPECT_LT(most - before, 20 * 1024);
        EXPECT_TRUE(socket.Ended()) << "the connection is closed";
        // The server goes on for everyone else.
        const auto [ms, status] = TimedCall(port, bob->AuthToken);
        EXPECT_EQ(status, "HTTP/1.1 200 OK");
    }

    // A frame within the limit is still answered.
    SilentSocket socket(port, ada->AuthToken, 1 << 20);
    socket.Send(
        Json::Object({{"cid", "big"}, {"channel_leave", Json::Object({{"group_id", std::string(60'000, 'a')}})}}));
    std::string answer;
    for (int waited = 0; waited < 100 && answer.find("\"cid\":\"big\"") == std::string::npos; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        answer += socket.Take();
    }
    EXPECT_NE(answer.find("\"cid\":\"big\""), std::string::npos);
}

TEST_F(ServerFramesTest, ARestartListensAtOnceOnTheSamePort) {
    Start();
    const int first = port;
    const SessionPtr ada = Player("ada");
    // Connections open when the server dies leave their ends behind on the port.
    ChannelClient line(ada->AuthToken);
    SilentSocket silent(port, ada->AuthToken);
    const int held = Connect(port);
    kill(server->Pid(), SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Start(Json::Object(), "--port " + std::to_string(first));
    EXPECT_EQ(port, first);
    EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
    close(held);

    // A server killed in the middle of a write to the disk lets go of its port only once the write is done: the
    // one started in its place waits for the port, rather than giving up at once.
    const int before = port;
    server.reset();
    // Of this process alone: the server started meanwhile must not inherit it.
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(before));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(holder, 8), 0);
    const std::jthread letGo([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        close(holder);
    });
    Start(Json::Object(), "--port " + std::to_string(before));
    EXPECT_EQ(port, before);
    EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
}

TEST_F(ServerFramesTest, AnUnmaskedFrameFromAClientClosesItsConnection) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const auto frame = [](const std::string& cid) {
        return Json::Object({{"cid", cid}, {"channel_leave", Json::Object({{"group_id", "none"}})}}).Dump();
    };
    const auto masked = [&](const std::string& cid) { return SilentSocket::Header(frame(cid).size()) + frame(cid); };
    const auto unmasked = [&](const std::string& cid) {
        return std::string(1, '\x81') + static_cast<char>(frame(cid).size()) + frame(cid);
    };
    struct Case {
        const char* name;
        /// What is written, one part after another with a pause between.
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"an unmasked frame alone", {unmasked("bare")}},
        {"behind masked frames in the same write", {masked("one") + masked("two") + unmasked("bare")}},
        {"its header split from its body", {masked("one") + unmasked("bare").substr(0, 1), unmasked("bare").substr(1)}},
        {"a frame announced as masked", {masked("one") + masked("two")}},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        SilentSocket socket(port, ada->AuthToken);
        ASSERT_TRUE(socket.upgraded);
        for (const std::string& part : sent.parts) {
            socket.Write(part);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::string answer;
        for (int waited = 0; waited < 150 && !socket.Ended(); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            answer += socket.Take();
        }
        answer += socket.Take();
        const bool bare = sent.parts.back().find("bare") != std::string::npos;
        // The close frame says why: 1002, a breach of the protocol.
        EXPECT_EQ(answer.find("\x88") != std::string::npos && answer.find("\x03\xea") != std::string::npos, bare)
            << answer;
        EXPECT_EQ(socket.Ended(), bare);
        EXPECT_EQ(answer.find("\"cid\":\"bare\""), std::string::npos) << "the unmasked frame is not answered";
        if (sent.parts.size() > 1 || !bare)
            EXPECT_NE(answer.find("\"cid\":\"one\""), std::string::npos) << "masked frames before it are";
    }
}

}  // namespace
}  // namespace orvale::backend
