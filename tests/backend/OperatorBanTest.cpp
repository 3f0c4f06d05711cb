// An operator bans a player with a second run of the server program while the server runs: the running server
// learns of it from the file that both share, and the banned player's open chat sockets stop and close.

#include <QElapsedTimer>

#include "backend/LiveServer.h"
#include "backend/ServerFixture.h"

namespace orvale::backend {
namespace {

using OperatorBanTest = LiveServer;

bool Heard(const ChannelClient& line, const std::string& text) {
    return std::ranges::any_of(line.Contents(), [&](const std::string& content) {
        return Json::Parse(content)["MessageContent"].StringOr() == text;
    });
}

TEST_F(OperatorBanTest, TheBannedPlayersOpenSocketsCloseWithinSecondsAndRelayNothingMore) {
    Start();
    const Player ada = SignUp("ada"), bob = SignUp("bob"), cid = SignUp("cid");
    const std::string guild = Guild(ada, {&bob, &cid});
    const auto adaLine = OnChannel(ada, guild);
    const auto bobLine = OnChannel(bob, guild);
    const auto cidLine = OnChannel(cid, guild);
    ASSERT_TRUE(bobLine->Ask(LineFrame(guild, "before the ban")).Find("channel_message_ack"));
    ChannelClient::Until([&] { return Heard(*adaLine, "before the ban"); });
    ASSERT_TRUE(Heard(*adaLine, "before the ban"));

    // Bob's socket is quiet after his ban: nothing but the server's own look at the file can close it.
    ASSERT_EQ(RunBeside("--ban " + bob.id), 0);
    QElapsedTimer sinceBan;
    sinceBan.start();
    ChannelClient::Until([&] { return bobLine->closed; });
    const qint64 quietClosed = sinceBan.elapsed();
    EXPECT_TRUE(bobLine->closed);
    EXPECT_LT(quietClosed, 3000);

    // Cid talks at once after his: the line is refused and reaches nobody, and the socket closes.
    ASSERT_EQ(RunBeside("--ban " + cid.id), 0);
    sinceBan.restart();
    cidLine->Post(LineFrame(guild, "after the ban"));
    ChannelClient::Until([&] { return cidLine->closed; });
    const qint64 talkingClosed = sinceBan.elapsed();
    EXPECT_TRUE(cidLine->closed);
    EXPECT_LT(talkingClosed, 3000);
    EXPECT_FALSE(std::ranges::any_of(cidLine->frames, [](const Json& frame) {
        return frame.Find("channel_message_ack") != nullptr;
    })) << "the line was acknowledged";
    std::printf("a quiet banned socket closed after %lld ms, one that talked at once after %lld ms\n",
                static_cast<long long>(quietClosed), static_cast<long long>(talkingClosed));

    // The guild's other member keeps talking, and heard no line from the banned.
    EXPECT_FALSE(adaLine->closed);
    EXPECT_TRUE(adaLine->Ask(LineFrame(guild, "still here")).Find("channel_message_ack"));
    EXPECT_FALSE(Heard(*adaLine, "after the ban"));
    // A new socket of the banned player is refused, and an unbanned player gets one again.
    ChannelClient again(bob.token);
    ChannelClient::Until([&] { return again.closed; });
    EXPECT_TRUE(again.closed);
    ASSERT_EQ(RunBeside("--unban " + cid.id), 0);
    EXPECT_TRUE(OnChannel(cid, guild)->Ask(LineFrame(guild, "back again")).Find("channel_message_ack"));
}

/// The same server in-process, and the ban written by another connection to its file, as the operator's command does.
struct OperatorBanInProcessTest : ServerFixture {
    OperatorBanInProcessTest() { endable = true; }
};

TEST_F(OperatorBanInProcessTest, TheFirstFrameAfterTheBanIsRefusedAndRelaysNothing) {
    auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob(true);
    {
        Backend operatorsRun(config);
        ASSERT_TRUE(operatorsRun.GetAccounts().SetBanned(ids["Bob"], true));
    }
    const size_t heard = adaLine->Messages().size();
    const Json line = Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", "after the ban"}});
    server.Receive(
        bobLine->session,
        Json::Object({{"channel_message_send", Json::Object({{"group_id", guild}, {"content", line.Dump()}})}}).Dump());
    EXPECT_EQ(bobLine->Last()["error"]["code"], Json(7)) << bobLine->Last().Dump();
    EXPECT_EQ(bobLine->Last()["error"]["message"], Json("This account is banned"));
    EXPECT_TRUE(bobLine->closed);
    EXPECT_EQ(adaLine->Messages().size(), heard);
    EXPECT_FALSE(adaLine->closed);
}

}  // namespace
}  // namespace orvale::backend
