#include <signal.h>
#include <sys/wait.h>

#include <atomic>

#include "backend/Bystander.h"
#include "support/LoopbackListener.h"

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
    const int holder = ListenOnLoopback(before, 8, true);
    ASSERT_GE(holder, 0);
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

namespace orvale::backend {
namespace {

/// A masked frame of that opcode and body.
std::string Frame(std::string_view body, int opcode = 1, bool final = true) {
    return SilentSocket::Header(body.size(), opcode, final) + std::string(body);
}

/// A frame's bytes with its first byte's reserved bits set.
std::string Reserved(std::string frame) {
    frame[0] = static_cast<char>(frame[0] | 0x40);
    return frame;
}

/// What the server sent until it closed the connection, sent `until`, or 3 s passed.
std::string Heard(SilentSocket& socket, std::string_view until = "\"cid\":\"asked\"") {
    std::string heard;
    for (int waited = 0; waited < 150 && !socket.Ended() && heard.find(until) == std::string::npos; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        heard += socket.Take();
    }
    return heard + socket.Take();
}

TEST_F(ServerFramesTest, FramesThatBreakTheProtocolCloseTheirConnectionAndOthersAreAnswered) {
    Start();
    const SessionPtr ada = Player("ada");
    const SessionPtr bob = Player("bob");
    ASSERT_FALSE(HasFailure());
    const std::string ask =
        Json::Object({{"cid", "asked"}, {"channel_leave", Json::Object({{"group_id", "none"}})}}).Dump();
    // A fragment costs a call's unit of the budget: as many as a player may send at once.
    std::string fragments = Frame(ask.substr(0, 1), 1, false);
    for (size_t i = 1; i + 1 < ask.size(); ++i) fragments += Frame(ask.substr(i, 1), 0, false);
    fragments += Frame(ask.substr(ask.size() - 1), 0, true);
    // UTF-8 is judged over the whole message, wherever its fragments cut its characters.
    const std::string text =
        Json::Object({{"cid", "asked"}, {"channel_leave", Json::Object({{"group_id", "caf\u00e9 \u20ac"}})}}).Dump();
    const size_t euro = text.find("\u20ac");
    std::string bytewise = Frame(text.substr(0, 1), 1, false);
    for (size_t i = 1; i + 1 < text.size(); ++i) bytewise += Frame(text.substr(i, 1), 0, false);
    bytewise += Frame(text.substr(text.size() - 1), 0, true);
    struct Case {
        const char* name;
        std::string bytes;
        /// Whether the frame is answered, or the connection closed; and then with what code (0 for none told).
        bool answered;
        int code = 0;
    };
    const Case cases[] = {
        {"a message in two fragments", Frame(ask.substr(0, 10), 1, false) + Frame(ask.substr(10), 0, true), true},
        {"a message in a fragment for each of its letters", fragments, true},
        {"a ping of 125 bytes between fragments",
         Frame(ask.substr(0, 10), 1, false) + Frame(std::string(125, 'p'), 9) + Frame(ask.substr(10), 0, true), true},
        {"a ping of 126 bytes", Frame(std::string(126, 'p'), 9), false, 1002},
        {"a close of 200 bytes", Frame(std::string(2, '\x03') + std::string(198, 'c'), 8), false, 1002},
        {"a ping in fragments", Frame("p", 9, false) + Frame("p", 0, true), false, 1002},
        {"a continuation with no message begun", Frame(ask, 0, true), false, 1002},
        {"a new message before the last has ended", Frame(ask.substr(0, 10), 1, false) + Frame(ask), false, 1002},
        {"a frame of a reserved kind", Frame(ask, 3), false, 1002},
        {"a frame with reserved bits", Reserved(Frame(ask)), false, 1002},
        {"a text that is not UTF-8", Frame("{\"cid\":\"\xff\xfe\"}"), false, 1007},
        {"a text cut inside a character",
         Frame(text.substr(0, euro + 1), 1, false) + Frame(text.substr(euro + 1), 0, true), true},
        {"a text in a fragment for each of its bytes", bytewise, true},
        {"a text cut inside a character, a ping between its halves",
         Frame(text.substr(0, euro + 2), 1, false) + Frame("p", 9) + Frame(text.substr(euro + 2), 0, true), true},
        {"a text whose last fragment ends inside a character",
         Frame(text.substr(0, euro + 1), 1, false) + Frame(text.substr(euro + 1, 1), 0, true), false, 1007},
        {"a close without a closing handshake, then nothing", Frame("", 8), false},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        SilentSocket socket(port, ada->AuthToken, 1 << 20);
        ASSERT_TRUE(socket.upgraded);
        socket.Write(sent.bytes);
        const std::string heard = Heard(socket);
        EXPECT_EQ(heard.find("\"cid\":\"asked\"") != std::string::npos, sent.answered) << heard.substr(0, 200);
        EXPECT_EQ(socket.Ended(), !sent.answered);
        if (sent.code > 0) {
            const std::string close = {'\x88', '\0', static_cast<char>(sent.code >> 8), static_cast<char>(sent.code)};
            const size_t at = heard.find('\x88');
            EXPECT_TRUE(at != std::string::npos && heard.compare(at + 2, 2, close.substr(2)) == 0)
                << "closed with " << sent.code;
        }
        EXPECT_EQ(TimedCall(port, bob->AuthToken).second, "HTTP/1.1 200 OK");
    }
    // A player who left all those connections behind still opens one, and it is answered.
    SilentSocket socket(port, ada->AuthToken, 1 << 20);
    socket.Send(Json::Parse(ask));
    EXPECT_NE(Heard(socket).find("\"cid\":\"asked\""), std::string::npos);
}

TEST_F(ServerFramesTest, ConnectionsGivenUpOnWhileTheServerWasStoppedLeaveItsLogClean) {
    const std::string log = Paths::Data("host") + "/stopped.log";
    Start(Json::Object(), "2>'" + log + "'");
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const std::string handshake =
        "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: c2lsZW50IGxpc3RlbmVyIQ==\r\nSec-WebSocket-Version: 13\r\nAuthorization: Bearer " +
        ada->AuthToken + "\r\n\r\n";
    const auto opened = Files::Read(log).value_or("");
    for (int stop = 0; stop < 2; ++stop) {
        SCOPED_TRACE(stop);
        std::vector<std::unique_ptr<SilentSocket>> chats;
        for (int i = 0; i < 4; ++i) {
            chats.push_back(std::make_unique<SilentSocket>(port, ada->AuthToken));
            ASSERT_TRUE(chats.back()->upgraded);
        }
        kill(server->Pid(), SIGSTOP);
        // As a game does that waits for no answer: chat connections asked for and given up on, calls left unanswered,
        // and the open chat connection dropped.
        // Each ended as a game ends it, by a reset or by its end of the stream.
        const auto end = [](int fd, bool reset) {
            const linger now{.l_onoff = 1, .l_linger = 0};
            if (reset) setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
            close(fd);
        };
        for (int i = 0; i < 20; ++i) {
            const int fd = Connect(port);
            WriteAll(fd, i % 4 < 2 ? handshake : handshake.substr(0, 40));
            end(fd, i % 2 == 0);
        }
        for (int i = 0; i < 10; ++i) {
            const int fd = Connect(port);
            WriteAll(fd, "GET /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            end(fd, i % 2 == 0);
        }
        // The open chat connections: closed as the standard says, with a ping unanswered, or reset.
        chats[0]->Write(Frame(std::string("\x03\xe8", 2), 8));
        chats[1]->Write(Frame("p", 9));
        chats[2]->Write(Frame("p", 9));
        for (int i = 0; i < 4; ++i) {
            const linger now{.l_onoff = 1, .l_linger = 0};
            if (i >= 2) setsockopt(chats[i]->Descriptor(), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        chats.clear();
        // Past the time that a handshake is given, the second time.
        std::this_thread::sleep_for(std::chrono::milliseconds(stop == 0 ? 200 : 11'000));
        kill(server->Pid(), SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // The server answers as before.
        EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
        EXPECT_TRUE(SilentSocket(port, ada->AuthToken).upgraded);
    }
    const std::string written = Files::Read(log).value_or("");
    EXPECT_EQ(written.find("device not open"), std::string::npos) << written.substr(opened.size(), 2000);
}

TEST_F(ServerFramesTest, FloodsOfFramesFromEightPlayersTakeTheirBudgetsAndLeaveAnotherPlayerAnswered) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    std::vector<SessionPtr> flooders;
    for (int i = 0; i < 8; ++i) flooders.push_back(Player("flooder" + std::to_string(i)));
    ASSERT_FALSE(HasFailure());
    struct Flood {
        const char* name;
        /// What each flooder sends first, and then over and over.
        std::string first, frame;
    };
    const Flood floods[] = {
        // A message begun and never ended, whose empty fragments make it no longer.
        {"empty fragments of a message without end", Frame("{", 1, false), Frame("", 0, false)},
        {"empty pings, their pongs read", "", Frame("", 9)},
    };
    for (const Flood& flood : floods) {
        std::string frames;
        for (int i = 0; i < 10'000; ++i) frames += flood.frame;
        std::atomic<bool> done = false;
        std::atomic<long> sent = 0;
        std::vector<std::thread> threads;
        for (const SessionPtr& flooder : flooders) {
            threads.emplace_back([&, token = flooder->AuthToken] {
                while (!done) {
                    SilentSocket socket(port, token, 1 << 20);
                    if (!socket.upgraded || !socket.Write(flood.first)) continue;
                    // Whole frames, however much of them each write takes.
                    for (size_t at = 0; !done;) {
                        const ssize_t written = socket.WriteSome(std::string_view(frames).substr(at));
                        if (written < 0) break;
                        sent += written;
                        at = (at + static_cast<size_t>(written)) % frames.size();
                        socket.Take();
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double cpuBefore = CpuMs(server->Pid());
        Bystander bystander(port, ada->AuthToken, guild);
        bystander.Run(4000);
        const double cpu = CpuMs(server->Pid()) - cpuBefore;
        done = true;
        for (std::thread& thread : threads) thread.join();
        std::printf("%s from 8 players: %ld kB sent, the server's processor %.0f ms in 4 s\n", flood.name,
                    sent.load() >> 10, cpu);
        bystander.Print(flood.name);
        bystander.Expect();
        // What the frames cost is their senders': the server spent no more than a fifth of its time on them.
        EXPECT_LT(cpu, 800) << flood.name;
    }
}

TEST_F(ServerFramesTest, PongsThatAnswerNoPingTakeTheBudgetAndASocketBeyondItIsClosed) {
    Start();
    const SessionPtr ada = Player("ada");
    const SessionPtr flooder = Player("flooder");
    std::string pongs;
    for (int i = 0; i < 10'000; ++i) pongs += Frame("", 10);
    const double cpuBefore = CpuMs(server->Pid());
    SilentSocket socket(port, flooder->AuthToken, 1 << 20);
    ASSERT_TRUE(socket.upgraded);
    QElapsedTimer timer;
    timer.start();
    long sent = 0;
    for (size_t at = 0; !socket.Ended() && timer.elapsed() < 3000;) {
        const ssize_t written = socket.WriteSome(std::string_view(pongs).substr(at));
        if (written < 0) break;
        sent += written;
        at = (at + static_cast<size_t>(written)) % pongs.size();
        socket.Take();
    }
    for (int waited = 0; waited < 50 && !socket.Ended(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double cpu = CpuMs(server->Pid()) - cpuBefore;
    std::printf("unasked empty pongs: %ld sent in %lld ms, the server's processor %.0f ms\n", sent / 6,
                static_cast<long long>(timer.elapsed()), cpu);
    EXPECT_TRUE(socket.Ended()) << "the socket is closed once its player's budget is spent";
    EXPECT_LT(cpu, 300);
    // The flooder's budget went on the pongs; another player is answered.
    EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
}

}  // namespace
}  // namespace orvale::backend
