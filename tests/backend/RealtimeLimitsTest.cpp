/*
 * Pushes chat frames and HTTP calls past the server's limits and checks which are refused, what
 * the refusal says, what is stored and whose connections end. The tests make players and guilds
 * through the fixture's server, then send frames on a player's listener and judge the reply by its
 * error code, its message and the cid it brings back. A frame is handled inside the call that
 * sends it, so a reply can be read from the listener as soon as that call returns. Chat lines have
 * a bucket of their own, while frames and HTTP calls together draw on a wider budget for the
 * player, which one test checks on a second backend with a small allowance.
 */
#include "backend/ServerFixture.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvale::backend {
namespace {

struct RealtimeLimitsTest : ServerFixture {
    RealtimeLimitsTest() { endable = true; }

    // Returns the newest frame the listener holds once Receive is done, so it is the reply only if
    // the server answers before returning and sends this listener nothing after it. The cid is
    // fixed at "9", which is what the tests compare a reply's cid with.
    Json Frame(Listener& listener, const std::string& kind, Json body) {
        server.Receive(listener.session, Json::Object({{"cid", "9"}, {kind, std::move(body)}}).Dump());
        return listener.Last();
    }

    // The content travels as JSON text inside the frame's JSON, hence the inner Dump. A reply with
    // channel_message_ack means the line was taken, one with error that it was refused.
    Json Say(Listener& listener, const std::string& guild, const Json& content) {
        return Frame(listener, "channel_message_send",
                     Json::Object({{"group_id", guild}, {"content", content.Dump()}}));
    }

    static Json Chat(const std::string& text) {
        return Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", text}});
    }

    // The payload is text within the message, which Say turns into text once more, so the
    // request's fields lie two levels deep in the content. The tests choose the key themselves so
    // that they can make two requests collide on it.
    static Json AskEnergy(const std::string& me, const std::string& key) {
        const Json payload = Json::Object({{"sender_uid", me}, {"target_uid", ""}, {"requestMessageKey", key}});
        return Json::Object({{"MessageType", "REQ_ENERGY"}, {"MessageContent", payload.Dump()}});
    }

    // Counts what one page of history returns, notices such as a member's joining included, so the
    // result stops at 100 however much is stored. The cast is there because Frame takes a listener
    // that it may change.
    int Stored(const Listener& listener, const std::string& guild) {
        const Json history = Frame(const_cast<Listener&>(listener), "channel_history",
                                   Json::Object({{"group_id", guild}, {"limit", 100}}));
        return static_cast<int>(history["channel_messages"].Items().size());
    }
};

TEST_F(RealtimeLimitsTest, AFloodOfChatLinesIsRefusedPastTheBurstWhileOthersWriteOn) {
    const auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob(true);

    int kept = 0;
    Json refusal;
    // Taken before the first line, so that whatever the bucket regains during the loop falls
    // within the measured time.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        const Json reply = Say(*adaLine, guild, Chat("line " + std::to_string(i)));
        if (reply.Find("channel_message_ack")) ++kept;
        else refusal = reply;
    }
    // The burst, and the two a second that trickled back in while the loop ran.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(kept, 5);
    // The cast rounds down and the added one covers the part of a line that it drops. A loop of
    // 0.4 seconds gives 5 + 0 + 1, so at most 6 lines; one of 1.7 seconds gives 5 + 3 + 1, so at
    // most 9.
    EXPECT_LE(kept, 5 + static_cast<int>(2 * took.count()) + 1);
    EXPECT_EQ(refusal["error"]["code"], Json(8));
    EXPECT_EQ(refusal["cid"], Json("9"));
    EXPECT_NE(refusal["error"]["message"].AsString().find("Too many chat lines"), std::string::npos);
    // The player is told to write slower; the line is not sent again by itself.
    EXPECT_FALSE(refusal["error"].Find("retry_after_ms"));
    EXPECT_EQ(Stored(*bobLine, guild), 1 + kept) << "Bob's join notice and the lines that were kept";

    // Another member's line and request, and Ada's own energy request, are no chat lines of Ada's.
    EXPECT_TRUE(Say(*bobLine, guild, Chat("hello")).Find("channel_message_ack"));
    // Ada's bucket has just been run down by the flood, so an ack here shows that an energy
    // request does not need room in it.
    EXPECT_TRUE(Say(*adaLine, guild, AskEnergy(ids["Ada"], "ada-asks")).Find("channel_message_ack"));

    // The bucket fills again with time: two lines a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // 600 ms at two a second bring back 1.2 lines, enough for this one even if the bucket was
    // empty.
    EXPECT_TRUE(Say(*adaLine, guild, Chat("later")).Find("channel_message_ack"));
}

TEST_F(RealtimeLimitsTest, RefusedLinesDoNotEmptyTheBucket) {
    const Json ada = Player("Ada");
    const std::string guild = Guild(ada, {});
    auto line = OnChannel(ada, guild);
    // Blank lines are refused for their content, with code 3 and not the 8 of a full stop for
    // pace. Twenty are four times the burst, so if they counted, the five good lines below would
    // not all pass.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Say(*line, guild, Chat("   "))["error"]["code"], Json(3));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Say(*line, guild, Chat("hi")).Find("channel_message_ack")) << i;
}

TEST_F(RealtimeLimitsTest, EveryFrameAndCallTakesFromOneBudgetAndAPageOfHistoryTakesMore) {
    const Json ada = Player("Ada");
    const std::string guild = Guild(ada, {});
    // A shared server's budget of 20, which hardly refills while the test runs.
    Config shared = config;
    // At 0.01 a second one unit takes 100 seconds to come back, so the counts below hold exactly
    // unless the test is very slow.
    shared.calls = {.burst = 20, .perSecond = 0.01};
    // The copied config differs only in its budget, so the token and guild made through the
    // fixture's server work here too, and making them has cost nothing of the 20.
    Backend budgeted(shared);
    Listener line;
    line.session = budgeted.OpenRealtime(ada["token"].AsString(),
                                         [&](const std::string& frame) { line.frames.push_back(Json::Parse(frame)); });
    // Gives the error code of the reply, or 0 where the reply holds no error.
    const auto frame = [&](const std::string& kind, Json body) {
        budgeted.Receive(line.session, Json::Object({{"cid", "9"}, {kind, std::move(body)}}).Dump());
        return line.Last()["error"]["code"].IntOr();
    };
    const auto call = [&] {
        return budgeted.Handle({"POST", "http://test/game/account", {{"authorization", Bearer(ada)}}, ""}).status;
    };
    // No request was posted under the key "none", so the rules have nothing for this help to
    // answer and refuse it with code 3.
    const Json help = Json::Object({{"sender_uid", ids["Ada"]}, {"target_uid", "x"}, {"requestMessageKey", "none"}});
    const Json content = Json::Object({{"MessageType", "HELP_ENERGY"}, {"MessageContent", help.Dump()}});
    const Json send = Json::Object({{"group_id", guild}, {"content", content.Dump()}});

    ASSERT_EQ(frame("channel_join", Json::Object({{"group_id", guild}})), 0);
    // Helps that the rules refuse count all the same, as does a call.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(frame("channel_message_send", send), 3) << i;
    // The join, eight helps and this call make 10 of the 20.
    EXPECT_EQ(call(), 200);
    // 10 are left: a page of 100 costs 11, one of 50 costs 6.
    EXPECT_EQ(frame("channel_history", Json::Object({{"group_id", guild}, {"limit", 100}})), 8);
    // This passes only because the refused page before it took nothing: 10 less 6 leaves 4, which
    // the four leaves below use up one by one.
    EXPECT_EQ(frame("channel_history", Json::Object({{"group_id", guild}, {"limit", 50}})), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame("channel_leave", Json::Object({{"group_id", "none"}})), 0) << i;
    // Leaving a channel that was never joined is no error, so the 8 here can come only from the
    // spent budget.
    EXPECT_EQ(frame("channel_leave", Json::Object({{"group_id", "none"}})), 8);
    EXPECT_NE(line.Last()["error"]["message"].AsString().find("Too many requests"), std::string::npos);
    // It says when the socket is read again, so that the game can send the frame once more then.
    EXPECT_GE(line.Last()["error"]["retry_after_ms"].IntOr(), 100);
    EXPECT_EQ(line.Last()["cid"], Json("9"));
    const HttpResponse refused =
        budgeted.Handle({"POST", "http://test/game/account", {{"authorization", Bearer(ada)}}, ""});
    EXPECT_EQ(refused.status, 429) << "calls and frames share the budget";
    // The refusal says when to come back, in whole seconds: never at once.
    const auto retry =
        std::ranges::find(refused.headers, std::string("Retry-After"), &std::pair<std::string, std::string>::first);
    ASSERT_NE(retry, refused.headers.end());
    EXPECT_GE(Strings::ParseInt(retry->second), 1);
    // Another player's budget is their own.
    const Json bob = Player("Bob");
    // Ada's budget is still empty at this point, so a 200 for Bob shows that the two are counted
    // apart.
    EXPECT_EQ(budgeted.Handle({"POST", "http://test/game/account", {{"authorization", Bearer(bob)}}, ""}).status, 200);
}

TEST_F(RealtimeLimitsTest, ANewConnectionBeyondThePlayersCapEndsTheOldest) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const std::string guild = Guild(ada, {&bob});
    std::vector<std::unique_ptr<Listener>> lines;
    // Two more than the cap, so the last two openings each end the oldest still open: indexes 0
    // and 1 close and the rest stay.
    for (int i = 0; i < Realtime::MaxConnections + 2; ++i) lines.push_back(OnChannel(ada, guild));
    auto bobLine = Connect(bob);
    EXPECT_FALSE(bobLine->closed) << "another player's connections count for them alone";
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]->closed, i < 2) << i;

    // Frames from the time of joining are dropped, so that a message found below can only have
    // come after the two old connections ended.
    for (auto& line : lines) line->frames.clear();
    Frame(*bobLine, "channel_join", Json::Object({{"group_id", guild}}));
    Say(*bobLine, guild, Chat("hello"));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]->Messages().empty(), i < 2) << i;
}

TEST_F(RealtimeLimitsTest, ABanHandsTheNoticeToTheBannedPlayerAndThenEndsTheirConnections) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json cid = Player("Cid");
    const std::string guild = Guild(ada, {&bob, &cid});
    auto bobLine = OnChannel(bob, guild);
    // A second connection that is not put on the guild's channel, to show that the ban ends it as
    // well.
    auto bobOther = Connect(bob);
    auto cidLine = OnChannel(cid, guild);

    Operation(ada, "group/ban", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Bob"]})}}));
    EXPECT_TRUE(bobLine->closed);
    EXPECT_TRUE(bobOther->closed);
    EXPECT_FALSE(cidLine->closed);
    ASSERT_FALSE(bobLine->Messages().empty());
    // The notice has to go out before the connection ends, or the banned player would never learn
    // why it closed.
    EXPECT_EQ(bobLine->Messages().back()["code"], Json(Realtime::Ban));

    // A refused ban ends nobody's connection.
    Operation(bob, "group/ban", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Cid"]})}}));
    EXPECT_FALSE(cidLine->closed);
}

TEST_F(RealtimeLimitsTest, ErrorsSayWhatWasRefused) {
    const auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob();
    Frame(*adaLine, "channel_join", Json::Object({{"group_id", guild}}));
    EXPECT_TRUE(Say(*adaLine, guild, AskEnergy(ids["Ada"], "the-key")).Find("channel_message_ack"));

    // Bob's request under a key that Ada's holds already.
    const Json taken = Say(*bobLine, guild, AskEnergy(ids["Bob"], "the-key"));
    EXPECT_EQ(taken["error"]["code"], Json(6)) << taken.Dump();
    EXPECT_EQ(taken["cid"], Json("9"));
    EXPECT_NE(taken["error"]["message"].AsString().find("already in use"), std::string::npos);

    // Each row gives a kind of frame, a body whose field has the wrong JSON type, and the name of
    // that field, which the error message must contain.
    const std::tuple<std::string, Json, std::string> wrongTypes[] = {
        {"channel_join", Json::Object({{"group_id", 5}}), "group_id"},
        {"channel_message_send", Json::Object({{"group_id", guild}, {"content", Json::Array()}}), "content"},
        {"channel_leave", Json::Object({{"group_id", true}}), "group_id"},
    };
    for (const auto& [kind, body, field] : wrongTypes) {
        const Json reply = Frame(*adaLine, kind, body);
        EXPECT_EQ(reply["error"]["code"], Json(3)) << kind;
        EXPECT_EQ(reply["cid"], Json("9")) << kind;
        EXPECT_NE(reply["error"]["message"].AsString().find(field), std::string::npos) << reply.Dump();
    }
    // Text that does not parse has no cid to give back, so only the message is checked.
    server.Receive(adaLine->session, "{not json");
    EXPECT_EQ(adaLine->Last()["error"]["message"], Json("Unreadable frame"));
}

TEST_F(RealtimeLimitsTest, ACommandsRefusalIsSealedAsItsAnswersAre) {
    const Json ada = Player("Ada");
    Guild(ada, {});  // so that the bingo reads the guild that the command names
    const std::string& key = config.networkKey;
    // Seals a command as the server expects it: encrypted first, then Base64. The replies below
    // are opened in the reverse order with the same key.
    const auto command = [&](const std::string& path, const Json& body) {
        return Send("/api/" + path, "", Base64::Encode(Crypto::EncryptAes128(body.Dump(), key, key)));
    };
    const std::tuple<std::string, Json, std::string> cases[] = {
        {"version", Json::Object({{"device_id", 12}}), "device_id"},
        {"user/changeUserGroup", Json::Object({{"device_id", "device-of-Ada"}, {"group", "many"}}), "group"},
        {"guildBingo/info", Json::Object({{"device_id", "device-of-Ada"}, {"groupId", 5}}), "groupId"},
    };
    for (const auto& [path, body, said] : cases) {
        const HttpResponse reply = command(path, body);
        // The status stays readable outside the seal, while the code and message are found only in
        // the opened body.
        EXPECT_EQ(reply.status, 400) << path;
        const auto opened = Json::TryParse(Crypto::DecryptAes128(Base64::Decode(reply.body), key, key));
        ASSERT_TRUE(opened) << path << ": " << reply.body;
        EXPECT_EQ((*opened)["code"], Json(3)) << path;
        EXPECT_EQ((*opened)["status"], Json("error")) << path;
        EXPECT_NE((*opened)["message"].AsString().find(said), std::string::npos) << opened->Dump();
    }
}

}  // namespace
}  // namespace orvale::backend
