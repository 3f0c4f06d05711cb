/*
 * Plays guild members and outsiders who send chat frames to a server in the test's own process,
 * and checks what each is answered and what each hears. Frame and Say hand a frame to the server
 * and give back the last frame that the sender's listener holds; what others were sent is read
 * from their own listeners. The static helpers build the contents, which travel as JSON text
 * inside JSON. Order matters within a test: a request comes before its helps, a purchase before
 * its claims, and a refused try often comes first, to show that it uses nothing up.
 */
#include "backend/ServerFixture.h"
#include "engine/base/Calendar.h"
#include "engine/base/Crypto.h"

namespace orvale::backend {
namespace {

struct ChannelTest : ServerFixture {
    Json Frame(Listener& listener, const std::string& kind, Json body) {
        // Each frame carries the same cid, so the reply is not matched by it: the listener's last
        // frame is taken for the answer. This needs the server to have answered by the time
        // Receive returns, with the ack after the sender's own copy of the line.
        server.Receive(listener.session, Json::Object({{"cid", "1"}, {kind, std::move(body)}}).Dump());
        return listener.Last();
    }

    Json Say(Listener& listener, const std::string& group, Json content) {
        // The content goes in as dumped text, not as an object, so whoever gets the message must
        // parse its content before reading a field of it.
        return Frame(listener, "channel_message_send",
                     Json::Object({{"group_id", group}, {"content", content.Dump()}}));
    }

    static Json Chat(const std::string& text) {
        return Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", text}, {"ProfileImage", 3}});
    }

    static Json Energy(const std::string& type, const std::string& sender, const std::string& target,
                       const std::string& key) {
        // The payload is dumped into MessageContent, and Say dumps the whole again. A reader of
        // the relayed message therefore parses twice: TextOf undoes the first level and gives the
        // payload still as text.
        const Json payload = Json::Object({{"sender_uid", sender}, {"target_uid", target}, {"requestMessageKey", key}});
        return Json::Object({{"MessageType", type}, {"MessageContent", payload.Dump()}});
    }

    /// A receipt of the sandbox store's, as the server signs one for the player's purchase.
    Json Receipt(const Json& session, const std::string& product) {
        // Gives back the whole reply, so that a test can also look at a refusal's code. The
        // receipt itself is under payload, then receipt.
        return Function(session, "store_receipt", Json::Object({{"product_id", product}}));
    }

    static Json Bought(const std::string& pack, const std::string& messageKey, const Json& receipt) {
        // The receipt is put in as it is given, and the tests also pass texts here that are no
        // receipt. The messageKey names this purchase, and a later claim must repeat it.
        const Json payload =
            Json::Object({{"packageKey", pack}, {"requestMessageKey", messageKey}, {"receipt", receipt}});
        return Json::Object({{"MessageType", "BUY_PACKAGE"}, {"MessageContent", payload.Dump()}});
    }

    /// The text of a relayed chat line.
    static std::string TextOf(const Json& message) {
        // Reads the field by its exact spelling, MessageContent, which a message of the chat has
        // whatever spelling its sender used. Messages with a code other than 0 are skipped before
        // this is called on a history.
        return Json::Parse(message["content"].AsString())["MessageContent"].AsString();
    }
};

TEST_F(ChannelTest, MembersShareOneChannelThatKeepsItsHistory) {
    auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob();
    const Json eve = Player("Eve");
    auto eveLine = Connect(eve);
    EXPECT_TRUE(Frame(*adaLine, "channel_join", Json::Object({{"group_id", guild}})).Find("channel"));
    Frame(*bobLine, "channel_join", Json::Object({{"group_id", guild}}));

    // Eve is no member: she can neither listen, read nor write.
    for (const char* kind : {"channel_join", "channel_history"}) {
        // Code 7 is the answer to one who is not entitled to what they ask. The same code is
        // expected further down for another player's receipt and for an altered one.
        EXPECT_EQ(Frame(*eveLine, kind, Json::Object({{"group_id", guild}}))["error"]["code"], Json(7)) << kind;
    }
    EXPECT_EQ(Say(*eveLine, guild, Chat("let me in"))["error"]["code"], Json(7));

    Say(*adaLine, guild, Chat("see www.x now"));
    // The keys are in lower case and the kind is a number instead of a name. The relayed copy must
    // still have MessageContent in the usual spelling, or TextOf would not find the text.
    Say(*bobLine, guild, Json::Object({{"messagetype", 0}, {"messagecontent", "Emoticon_3"}}));
    // Two lines were said and each member holds two messages, so a sender also gets their own line
    // back. The sizes are asserted because the indexes used next depend on them.
    ASSERT_EQ(adaLine->Messages().size(), 2u);
    ASSERT_EQ(bobLine->Messages().size(), 2u);
    EXPECT_EQ(TextOf(adaLine->Messages()[0]), "see *** now");
    EXPECT_EQ(adaLine->Messages()[0]["sender_id"], Json(ids["Ada"]));
    EXPECT_EQ(TextOf(bobLine->Messages()[1]), "Emoticon_3");
    EXPECT_TRUE(eveLine->Messages().empty());

    // A new connection after a drop reads the history, newest first.
    adaLine.reset();
    auto again = OnChannel(ada, guild);
    const Json history = Frame(*again, "channel_history", Json::Object({{"group_id", guild}}))["channel_messages"];
    std::vector<std::string> texts;
    for (const Json& message : history.Items()) {
        // The history also holds entries with other codes, which are not lines that a member
        // wrote, so they are left out before the texts are compared.
        if (message["code"] == Json(0)) texts.push_back(TextOf(message));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Emoticon_3", "see *** now"}));

    // A kicked member hears nothing more.
    Send("/game/group/kick", Bearer(ada),
         Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Bob"]})}}).Dump());
    // Counted after the kick and not before it, so that whatever the kick itself sent to Bob is
    // not taken for a line that he should not have heard.
    const size_t heard = bobLine->Messages().size();
    Say(*again, guild, Chat("bye"));
    EXPECT_EQ(bobLine->Messages().size(), heard);
    // Ada got her own copy of the line, which shows that it was relayed. Without this, Bob's
    // unchanged count would also fit a line that the server had dropped.
    EXPECT_EQ(again->Messages().back()["code"], Json(0));
}

TEST_F(ChannelTest, ALineSentAgainUnderItsNameIsWrittenOnceAndAnsweredAsTheFirstTime) {
    auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob();
    Frame(*adaLine, "channel_join", Json::Object({{"group_id", guild}}));
    Frame(*bobLine, "channel_join", Json::Object({{"group_id", guild}}));
    // Like Say, with a client_id beside the content: the sender's own name for the line, by which
    // the server knows it when it comes again.
    const auto say = [&](Listener& line, const std::string& text, const std::string& clientId) {
        return Frame(line, "channel_message_send",
                     Json::Object({{"group_id", guild}, {"content", Chat(text).Dump()}, {"client_id", clientId}}));
    };
    // The game heard nothing of the first time, and sends it again on a new connection.
    const Json first = say(*adaLine, "anyone there", "line-1")["channel_message_ack"];
    adaLine.reset();
    auto again = OnChannel(ada, guild);
    // The line now comes from another session than the first time, so the server must know it by
    // its sender and its name and not by the connection. The ack must carry the first message's id
    // and text.
    const Json second = say(*again, "anyone there", "line-1")["channel_message_ack"];
    EXPECT_EQ(second["message_id"], first["message_id"]);
    EXPECT_EQ(TextOf(second), "anyone there");
    // Another line under another name, and the same name of another player's, are lines of their own.
    EXPECT_NE(say(*again, "anyone there", "line-2")["channel_message_ack"]["message_id"], first["message_id"]);
    // Bob uses the name that Ada's first line has. A name counts for its own sender, so his line
    // must get an id of its own and not Ada's ack.
    EXPECT_NE(say(*bobLine, "anyone there", "line-1")["channel_message_ack"]["message_id"], first["message_id"]);
    // Ada's first line, her line-2 and Bob's line-1 make three. A fourth would mean that the
    // repeated line had been relayed again, even if its ack named the first message.
    EXPECT_EQ(bobLine->Messages().size(), 3u);
    const Json history = Frame(*again, "channel_history", Json::Object({{"group_id", guild}}))["channel_messages"];
    int lines = 0;
    // Adds up the entries with code 0, so that entries of other codes in the history do not
    // disturb the count of three.
    for (const Json& message : history.Items()) lines += message["code"] == Json(0) ? 1 : 0;
    EXPECT_EQ(lines, 3);
    // A name no game would give is refused.
    EXPECT_EQ(say(*again, "x", std::string(65, 'a'))["error"]["code"], Json(3));

    // The same name in another guild's channel is another line: Bob leaves, founds a guild of his own and says
    // something else there under the name he used before.
    const Json before = say(*bobLine, "hello old friends", "k1")["channel_message_ack"];
    Send("/game/group/leave", Bearer(bob), Json::Object({{"group_id", guild}}).Dump());
    const std::string far =
        Function(bob, "create_group", Json::Object({{"name", "Far Shore"}}))["payload"]["guild_id"].AsString();
    auto farLine = OnChannel(bob, far);
    // Written out in full because the say lambda is bound to the first guild. The name k1 and the
    // sender are the same as before, so the group is what tells the two lines apart.
    const Json there = Frame(*farLine, "channel_message_send",
                             Json::Object({{"group_id", far},
                                           {"content", Chat("hello new friends").Dump()},
                                           {"client_id", "k1"}}))["channel_message_ack"];
    EXPECT_NE(there["message_id"], before["message_id"]);
    EXPECT_EQ(there["group_id"], Json(far));
    EXPECT_EQ(TextOf(there), "hello new friends");
    const Json farHistory = Frame(*farLine, "channel_history", Json::Object({{"group_id", far}}))["channel_messages"];
    bool written = false;
    // Looks for the id that the ack gave. An ack alone would not show that the line was stored in
    // the new guild's channel.
    for (const Json& message : farHistory.Items()) written = written || message["message_id"] == there["message_id"];
    EXPECT_TRUE(written) << "the line is in the new guild's history";
}

TEST_F(ChannelTest, NoOneOutsideTheGuildJoinsReadsOrWritesItsChannelWhateverTheFrameSays) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json kicked = Player("Kit");
    const Json left = Player("Lee");
    const Json eve = Player("Eve");
    const std::string guild = Guild(ada, {&bob, &kicked, &left});
    const std::string far =
        Function(eve, "create_group", Json::Object({{"name", "Far Shore"}}))["payload"]["guild_id"].AsString();
    auto adaLine = OnChannel(ada, guild);
    // Said before the kick and the leave, so that the history holds something that an outsider's
    // reply could give away.
    Say(*adaLine, guild, Chat("only for us"));
    Send("/game/group/kick", Bearer(ada),
         Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Kit"]})}}).Dump());
    Send("/game/group/leave", Bearer(left), Json::Object({{"group_id", guild}}).Dump());

    // The leader of another guild, a kicked member and one who left, each with frames that name the guild in
    // every way the game might.
    const std::vector<Json> names = {
        Json::Object({{"group_id", guild}}),
        Json::Object({{"channel_id", guild}}),
        Json::Object({{"GROUP_ID", guild}, {"group_id", far}}),
        Json::Object({{"group_id", Json::Array({Json(guild)})}}),
        Json::Object({{"group_id", "Lantern Club"}}),
    };
    for (const Json* outsider : {&eve, &kicked, &left}) {
        auto line = Connect(*outsider);
        // Eve's session thus has a channel of its own. A frame that names the guild in an odd way
        // could be answered for that channel, and the checks below must allow for it.
        if (outsider == &eve) Frame(*line, "channel_join", Json::Object({{"group_id", far}}));
        for (const Json& name : names) {
            for (const char* kind : {"channel_join", "channel_history"}) {
                const Json reply = Frame(*line, kind, name);
                // An error is not demanded. The third name gives both groups, so Eve may rightly
                // be answered for her own guild; what counts is that the answer is not about
                // Ada's.
                EXPECT_FALSE(reply.Find("channel") && reply["channel"]["id"] == Json(guild)) << kind << name.Dump();
                // A refusal and the answer to a join have no list of messages, and there is
                // nothing more to check in them.
                if (!reply["channel_messages"].IsArray()) continue;
                for (const Json& message : reply["channel_messages"].Items())
                    EXPECT_NE(message["group_id"], Json(guild)) << kind << name.Dump();
            }
            // Works on a copy, so that the content is added to each odd form of the name while the
            // list keeps its forms for the next outsider.
            Json send = name;
            send.Set("content", Chat("let me in").Dump());
            Frame(*line, "channel_message_send", send);
        }
        // Ada speaks while the outsider is still connected, after all the tries to join. Had one
        // of them quietly subscribed the session, this line would turn up among its messages.
        Say(*adaLine, guild, Chat("still only us"));
        for (const Json& message : line->Messages()) EXPECT_NE(message["group_id"], Json(guild)) << message.Dump();
    }
    // The other direction: Ada listened throughout, so a line that an outsider got into the
    // channel would be among her messages, even if its sender was answered with an error.
    for (const Json& message : adaLine->Messages()) {
        if (message["code"] == Json(0)) EXPECT_NE(TextOf(message), "let me in");
    }
}

TEST_F(ChannelTest, LinesArePlainCutAndNeverBlankOrForged) {
    const Json ada = Player("Ada");
    const std::string guild = Guild(ada, {});
    auto line = OnChannel(ada, guild);
    // The text becomes 1 + 60 * 2 = 121 bytes with the leading a. The cut at 100 bytes would fall
    // inside the 50th ñ, so the expected text stops at 1 + 49 * 2 = 99 bytes. Without the a, the
    // cut would fall between two characters and show nothing.
    std::string long_text;
    for (int i = 0; i < 60; ++i) long_text += "ñ";  // two bytes each
    const std::pair<Json, std::string> relayed[] = {
        {Chat("<b>hi</b> <img src=x>"), "\u2039b\u203ahi\u2039/b\u203a \u2039img src=x\u203a"},
        {Chat("a" + long_text), "a" + long_text.substr(0, 98)},
    };
    for (const auto& [content, text] : relayed) {
        Say(*line, guild, content);
        EXPECT_EQ(TextOf(line->Messages().back()), text);
        // The size is in bytes, not in characters. The angle quotes that replace the brackets take
        // three bytes each and count in full.
        EXPECT_LE(TextOf(line->Messages().back()).size(), 100u);
    }
    // A line of blanks, a numbered kind that carries a reward, a JOIN that a player writes, and a
    // kind that does not exist: each must be refused and not relayed as plain text.
    const Json refused[] = {
        Chat("   "),
        Json::Object({{"MessageType", 300}, {"bid", 1}, {"reward_id", "Diamond"}, {"reward_cnt", 999}}),
        Json::Object({{"MessageType", "JOIN"}}),
        Json::Object({{"MessageType", "NOT_A_KIND"}}),
    };
    for (const Json& content : refused) EXPECT_TRUE(Say(*line, guild, content).Find("error")) << content.Dump();
    // The two relayed lines from above and nothing more, so a refused content did not reach the
    // channel beside its error.
    EXPECT_EQ(line->Messages().size(), 2u);
}

TEST_F(ChannelTest, EnergyHelpsAreOnePerMemberAndFiveAtMost) {
    const Json ada = Player("Ada");
    std::vector<Json> helpers;
    for (int i = 0; i < 6; ++i) helpers.push_back(Player("Helper" + std::to_string(i)));
    std::vector<const Json*> members = {};
    // The pointers are taken once the vector has all its helpers. Taken while it was still
    // growing, they could point to players that had since been moved.
    for (const Json& helper : helpers) members.push_back(&helper);
    const std::string guild = Guild(ada, members);
    auto line = OnChannel(ada, guild);
    const std::string key = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    EXPECT_TRUE(Say(*line, guild, Energy("REQ_ENERGY", ids["Bob"], "", key)).Find("error"));
    // Accepted although a request was refused just before, so a refusal leaves no open request
    // behind. The next one, under another key, is refused because this one is open.
    EXPECT_TRUE(Say(*line, guild, Energy("REQ_ENERGY", ids["Ada"], "", key)).Find("channel_message_ack"));
    EXPECT_TRUE(Say(*line, guild, Energy("REQ_ENERGY", ids["Ada"], "", "another")).Find("error"));
    EXPECT_TRUE(Say(*line, guild, Energy("HELP_ENERGY", ids["Ada"], ids["Ada"], key)).Find("error"));

    // Helpers 0 to 4 bring the count to 1, 2, 3, 4 and 5, and helper 5 finds the request full.
    // Each of the five tries a second time, and the next helper's count shows that the repeat was
    // not added.
    for (int i = 0; i < 6; ++i) {
        auto helper = Connect(helpers[i]);
        const std::string id = ids["Helper" + std::to_string(i)];
        const Json reply = Say(*helper, guild, Energy("HELP_ENERGY", id, ids["Ada"], key));
        if (i < 5) {
            ASSERT_TRUE(reply.Find("channel_message_ack")) << reply.Dump();
            // TextOf gives the payload as text, hence the second parse. The receiveCount is the
            // server's own addition: the helper did not send it.
            const Json content = Json::Parse(TextOf(reply["channel_message_ack"]));
            EXPECT_EQ(content["receiveCount"], Json(i + 1));
            EXPECT_TRUE(Say(*helper, guild, Energy("HELP_ENERGY", id, ids["Ada"], key)).Find("error"));
        } else {
            EXPECT_TRUE(reply.Find("error"));
        }
    }
    // The first entry of the list is taken for Ada's, who leads the guild. Five is the count
    // without the repeats and without the sixth helper.
    const Json info = Function(ada, "group_info", Json::Object({{"guild_id", guild}}));
    EXPECT_EQ(info["payload"]["member_list"].Items()[0]["helped_count"], Json(5));
    EXPECT_EQ(info["payload"]["member_list"].Items()[0]["request_message_key"], Json(key));
}

TEST_F(ChannelTest, AMemberWhomTheOperatorBansTakesNoHelpAndLosesTheirRank) {
    const Json ada = Player("Ada"), bob = Player("Bob"), cid = Player("Cid"), dee = Player("Dee");
    const std::string guild = Guild(ada, {&bob, &cid, &dee});
    const Json group = Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Bob"]})}});
    ASSERT_FALSE(Operation(ada, "group/promote", group).Find("code"));
    auto bobLine = OnChannel(bob, guild);
    ASSERT_TRUE(Say(*bobLine, guild, Energy("REQ_ENERGY", ids["Bob"], "", "bob-asks")).Find("channel_message_ack"));
    auto deeLine = OnChannel(dee, guild);
    ASSERT_TRUE(
        Say(*deeLine, guild, Energy("HELP_ENERGY", ids["Dee"], ids["Bob"], "bob-asks")).Find("channel_message_ack"));
    // Reads the rank from the group's list of users, asked for by Cid. Here 1 is a sub-leader and
    // 2 a plain member; -1 means that the name was not in the list, so a missing user is not
    // mistaken for a rank.
    const auto state = [&](const std::string& name) {
        const Json users = Operation(cid, "group/users", Json::Object({{"group_id", guild}}));
        for (const Json& entry : users["group_users"].Items())
            if (entry["user"]["id"] == Json(ids[name])) return entry["state"].AsInt();
        return -1;
    };
    ASSERT_EQ(state("Bob"), 1);
    // Set on the accounts directly, with no call of the group's. This is why the rank can still
    // stand until a later call looks at it.
    ASSERT_TRUE(server.GetAccounts().SetBanned(ids["Bob"], true));

    // Bob's open request takes no more helps: he could never receive them.
    auto cidLine = OnChannel(cid, guild);
    const Json help = Say(*cidLine, guild, Energy("HELP_ENERGY", ids["Cid"], ids["Bob"], "bob-asks"));
    EXPECT_TRUE(help.Find("error")) << help.Dump();
    // The one help is Dee's, from before the ban. Cid's refused help must not have been added.
    EXPECT_EQ(server.GetAccounts().Metadata(ids["Bob"])["helped_count"], Json(1));
    // At the next call that needs a rank, he is a sub-leader no more.
    ASSERT_FALSE(
        Operation(ada, "group/promote", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Cid"]})}}))
            .Find("code"));
    EXPECT_EQ(state("Bob"), 2);
    EXPECT_EQ(state("Cid"), 1);

    // Unbanned, he is a member whose request takes helps again.
    ASSERT_TRUE(server.GetAccounts().SetBanned(ids["Bob"], false));
    // Cid's earlier try was refused and must not count as his one help for this request, or this
    // would be refused as a repeat.
    EXPECT_TRUE(
        Say(*cidLine, guild, Energy("HELP_ENERGY", ids["Cid"], ids["Bob"], "bob-asks")).Find("channel_message_ack"));
}

TEST_F(ChannelTest, APackageIsSharedOnceWithEveryoneButItsBuyer) {
    const auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob();
    const Json receipt = Receipt(ada, "orvale.guild_offer_1")["payload"]["receipt"];
    EXPECT_TRUE(Say(*adaLine, guild, Bought("Guild_Offer_1", "p1", receipt)).Find("channel_message_ack"));
    // Names the package by its pack, its buyer and the key of the purchase, p1, all as they were
    // in the buying message.
    const Json claim = Json::Object(
        {{"MessageType", "BENEFIT_PACKAGE"},
         {"MessageContent",
          Json::Object({{"key", "Guild_Offer_1"}, {"target_uid", ids["Ada"]}, {"requestMessageKey", "p1"}}).Dump()}});
    EXPECT_TRUE(Say(*adaLine, guild, claim).Find("error"));
    // Ada's refused claim just before takes nothing from the others. Bob's first claim goes
    // through, and the same frame sent again is refused.
    EXPECT_TRUE(Say(*bobLine, guild, claim).Find("channel_message_ack"));
    EXPECT_TRUE(Say(*bobLine, guild, claim).Find("error"));
}

TEST_F(ChannelTest, AGuildPackReachesTheGuildOnlyWithTheStoresReceipt) {
    const auto [ada, bob, guild, adaLine, bobLine] = AdaAndBob();
    Frame(*bobLine, "channel_join", Json::Object({{"group_id", guild}}));
    const auto receipt = [&](const Json& session, const std::string& product) {
        return Receipt(session, product)["payload"]["receipt"].StringOr();
    };
    EXPECT_EQ(Receipt(ada, "orvale.no_such_product")["code"], Json(3));
    const std::string adas = receipt(ada, "orvale.guild_offer_1");
    // A receipt is itself JSON text. The copy changes the product and leaves the rest as the
    // server signed it, so the signature no longer fits.
    Json forged = Json::Parse(adas);
    forged.Set("product", "orvale.guild_offer_3");

    struct Case {
        const char* what;
        std::string pack;
        std::string receipt;
        int code;
    };
    // Apart from the missing and the unreadable one, each case has a receipt that the server
    // really signed, so that the refusal comes from the one thing that is wrong.
    const std::vector<Case> refused = {
        {"a pack that the table does not have", "Guild_Offer_9", receipt(ada, "orvale.guild_offer_1"), 3},
        {"no receipt", "Guild_Offer_1", "", 9},
        {"a receipt that is no receipt", "Guild_Offer_1", "paid, honestly", 3},
        {"a receipt for another pack", "Guild_Offer_1", receipt(ada, "orvale.guild_offer_2"), 3},
        {"another player's receipt", "Guild_Offer_1", receipt(bob, "orvale.guild_offer_1"), 7},
        {"a receipt with its product changed", "Guild_Offer_3", forged.Dump(), 7},
    };
    // Counts frames of any kind and not just messages, so that an error or a notice sent to Bob by
    // mistake would show too.
    const size_t heard = bobLine->frames.size();
    for (const Case& test : refused) {
        const Json reply = Say(*adaLine, guild, Bought(test.pack, "p1", test.receipt));
        EXPECT_EQ(reply["error"]["code"], Json(test.code)) << test.what << ": " << reply.Dump();
        EXPECT_FALSE(reply["error"]["message"].StringOr().empty()) << test.what;
    }
    EXPECT_EQ(bobLine->frames.size(), heard) << "nothing reached the other members";

    // Uses the key p1 that the refused purchases used, and the receipt that the forged copy was
    // made from. Both must still be good, as must Ada's one sale of the week.
    EXPECT_TRUE(Say(*adaLine, guild, Bought("Guild_Offer_1", "p1", adas)).Find("channel_message_ack"));
    ASSERT_EQ(bobLine->Messages().size(), 1u);
    EXPECT_EQ(bobLine->Messages()[0]["content"].AsString().find("signature"), std::string::npos)
        << "the receipt stays with the buyer";
    // The receipt is used once, and the table sells the pack once a week.
    EXPECT_EQ(Say(*adaLine, guild, Bought("Guild_Offer_1", "p2", adas))["error"]["code"], Json(6));
    EXPECT_EQ(
        Say(*adaLine, guild, Bought("Guild_Offer_1", "p3", receipt(ada, "orvale.guild_offer_1")))["error"]["code"],
        Json(8));
    // The limit is counted for each pack by itself: the second pack is sold in the week in which
    // the first is sold out for Ada.
    EXPECT_TRUE(Say(*adaLine, guild, Bought("Guild_Offer_2", "p4", receipt(ada, "orvale.guild_offer_2")))
                    .Find("channel_message_ack"));
    // A week later the first pack can be bought again. Session, connection, key and receipt are
    // all new, so that nothing but the weekly limit is put to the test.
    Calendar::Jump(TimeSpan::FromDays(7));
    const Json again = SignIn("Ada");
    auto newLine = Connect(again);
    EXPECT_TRUE(Say(*newLine, guild, Bought("Guild_Offer_1", "p5", receipt(again, "orvale.guild_offer_1")))
                    .Find("channel_message_ack"));
}

}  // namespace
}  // namespace orvale::backend
