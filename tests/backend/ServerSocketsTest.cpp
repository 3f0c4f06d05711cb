#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

struct ServerSocketsTest : ServerSockets {};

TEST_F(ServerSocketsTest, HundredsOfSilentSocketsOfOnePlayerHoldLittleMemoryAndSlowNobody) {
    // Lines as fast as the sender writes them: what is measured here is the sockets' queues, not the chat's limit.
    Start(WithoutPaceLimits());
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
    // Past their budget, what Bob sends waits in his own socket and is answered at the budget's pace: what has come
    // back is his lines and their refusals, and nothing else.
    ChannelClient::Until([&] { return replies(8) >= 50; });
    const auto answered = std::ranges::count_if(bobLine->frames, [](const Json& frame) { return frame.Find("cid"); });
    const double typical = answers.Percentile(0.95);
    std::printf("flood: %ld kept, %ld refused; another member's answers: 95%% within %.1f ms, the slowest %.1f ms\n",
                static_cast<long>(replies(0)), static_cast<long>(replies(8)), typical, answers.Percentile(1));
    EXPECT_LE(replies(0), 10) << "a burst of five, and two a second after it";
    EXPECT_GE(replies(8), 50);
    EXPECT_EQ(replies(0) + replies(8), answered);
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
