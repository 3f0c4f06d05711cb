/*
 * Checks what the server keeps of a guild's chat and for how long: the lines, and the energy
 * requests, helps, packages and claims that hang on them. The tests write through Talk, Say and
 * the deed helpers, read back through ReadAll as a member would, and look into the server's
 * database with Kept. MakeGuild must come first, since Say and ReadAll use the guild that it sets.
 * Old entries go when something new is said, so after a jump of the calendar a test has someone
 * speak before it looks.
 */
#include "backend/Database.h"
#include "backend/ServerFixture.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"

#include <set>

namespace orvale::backend {
namespace {

/// Lines as fast as the test writes them: what is read back here is the history, not the chat's rate limit.
struct UnlimitedChat {
    UnlimitedChat() {
        // Both limits are raised, the burst and the steady rate. With one of them left as it was,
        // Talk would run into it after some lines and its ack check would fail.
        Settings::Override("backendChatBurst", 1'000'000);
        Settings::Override("backendChatLinesPerSecond", 1'000'000);
    }
};

// The order of the bases matters: UnlimitedChat is built first, so the overrides are in place
// before the fixture and its server are built.
struct ChatHistoryTest : UnlimitedChat, ServerFixture {
    Json Frame(Listener& listener, const std::string& kind, Json body) {
        // The cid is the same for each frame, so the answer is taken to be the last frame that the
        // listener holds once Receive has returned.
        server.Receive(listener.session, Json::Object({{"cid", "1"}, {kind, std::move(body)}}).Dump());
        return listener.Last();
    }

    Json Say(Listener& listener, Json content) {
        return Frame(listener, "channel_message_send",
                     Json::Object({{"group_id", guild}, {"content", content.Dump()}}));
    }

    /// Lines of chat, each with its own text.
    void Talk(Listener& listener, int lines, int first = 0, const std::string& prefix = "line ") {
        for (int i = first; i < first + lines; ++i) {
            const Json ack = Say(listener, Json::Object({{"MessageType", "CHAT_MESSAGE"},
                                                         {"MessageContent", prefix + std::to_string(i)},
                                                         {"ProfileImage", 1}}));
            // A failed assertion leaves Talk and not the test that called it. The test goes on
            // with fewer lines than it asked for and fails again where it compares them.
            ASSERT_TRUE(ack.Find("channel_message_ack")) << ack.Dump();
        }
    }

    // The payload becomes text in MessageContent, and Say makes text of the whole once more, as
    // the frames need it.
    static Json Deed(const std::string& type, const Json& payload) {
        return Json::Object({{"MessageType", type}, {"MessageContent", payload.Dump()}});
    }

    void MakeGuild(const Json& leader, const std::vector<const Json*>& members) {
        // The guild's id is stored in the fixture before anything else, as the joins below and
        // each later Say need it.
        guild = Function(leader, "create_group",
                         Json::Object({{"name", "Lantern Club"}, {"open", true}}))["payload"]["guild_id"]
                    .AsString();
        Json asked = Json::Array();
        for (const Json* member : members) {
            // Each member asks for themselves, and the leader then adds all who asked in one call.
            // The replies are not looked at here: a member who did not get in shows up later, when
            // their frames are refused.
            Operation(*member, "group/join", Json::Object({{"group_id", guild}}));
            asked.Push(UserOf(*member));
        }
        if (!members.empty()) Operation(leader, "group/add", Json::Object({{"group_id", guild}, {"user_ids", asked}}));
    }

    /// Every page of the history from the newest on, as a member who came back reads it.
    struct Read {
        // In the order in which they came: newest first, one page after the other.
        std::vector<Json> messages;
        // The whole reply and not just its messages, because open_messages is read from it too.
        Json firstPage;
        int pages = 0;
    };
    Read ReadAll(Listener& listener, int limit) {
        Read read;
        Json cursor;
        // Goes on until a page brings no cursor. The bound of 100 pages ends the loop if the
        // server should keep giving cursors; the messages read until then are still returned for
        // the test to judge.
        do {
            Json request = Json::Object({{"group_id", guild}, {"limit", limit}});
            // The first request has no cursor at all, which asks for the newest page. Each later
            // one hands back the cursor of the page before, unchanged.
            if (!cursor.IsNull()) request.Set("cursor", cursor);
            const Json page = Frame(listener, "channel_history", request);
            EXPECT_FALSE(page.Find("error")) << page.Dump();
            // The count is compared before it is raised, so this holds for the first page alone.
            if (read.pages++ == 0) read.firstPage = page;
            EXPECT_LE(page["channel_messages"].Items().size(), static_cast<size_t>(limit));
            for (const Json& message : page["channel_messages"].Items()) read.messages.push_back(message);
            cursor = page["cursor"];
        } while (!cursor.IsNull() && read.pages < 100);
        return read;
    }

    /// The messages of the test's own players, without what the townsfolk who come to a guild say.
    std::vector<Json> Ours(const std::vector<Json>& messages) const {
        std::vector<Json> ours;
        for (const Json& message : messages) {
            // Goes by the sender: a message stays if its sender_id is that of a player in ids. The
            // order of the messages is kept.
            if (std::ranges::any_of(ids, [&](const auto& id) { return message["sender_id"] == Json(id.second); }))
                ours.push_back(message);
        }
        return ours;
    }

    static std::vector<std::string> Texts(const std::vector<Json>& messages) {
        std::vector<std::string> texts;
        for (const Json& message : messages) {
            const Json content = Json::Parse(message["content"].AsString());
            // Requests, packages and notices are passed over, so the result can be compared with
            // Lines even when such messages stand between the chat lines.
            if (content["MessageType"] == Json("CHAT_MESSAGE")) texts.push_back(content["MessageContent"].AsString());
        }
        return texts;
    }

    static std::vector<std::string> Lines(int from, int to, const std::string& prefix = "line ") {
        std::vector<std::string> texts;
        for (int i = to - 1; i >= from; --i) texts.push_back(prefix + std::to_string(i));
        return texts;
    }

    // Empty until MakeGuild has run.
    std::string guild;
};

TEST_F(ChatHistoryTest, AMemberWhoComesBackReadsEveryMissedLinePageByPageBackToTheLimit) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    MakeGuild(ada, {&bob});
    auto adaLine = Connect(ada);
    auto bobLine = Connect(bob);

    // Lines sent while Bob was away, the page size that he asks for, and the lines that the history still has.
    struct Case {
        int sent;
        int limit;
        int kept;
    };
    // The cases build on each other in one guild, so the total of lines sent goes on through them
    // and also numbers the next line.
    int total = 0;
    for (const Case& test : {Case{150, 100, 150}, Case{0, 60, 150}, Case{90, 1000, 240},
                             Case{Realtime::KeptLines + 250, 100, Realtime::KeptLines}}) {
        Talk(*adaLine, test.sent, total);
        total += test.sent;
        const Read read = ReadAll(*bobLine, test.limit);
        // Newest first, each once, and no empty page at the end.
        EXPECT_EQ(Texts(read.messages), Lines(total - test.kept, total)) << test.sent;
        // A limit above HistoryPage gets pages of HistoryPage, as in the case that asks for 1000.
        const size_t page = std::min(test.limit, Realtime::HistoryPage);
        // Rounds up: 150 messages at 60 a page give (150 + 59) / 60 = 3 pages, and 120 give 179 /
        // 60 = 2, with no third, empty one. It counts all messages, also those that are not chat
        // lines.
        EXPECT_EQ(static_cast<size_t>(read.pages), (read.messages.size() + page - 1) / page) << test.sent;
        // This set hides the fixture's ids within the loop. It is smaller than the list if a
        // message came on two pages.
        std::set<std::string> ids;
        for (const Json& message : read.messages) ids.insert(message["message_id"].AsString());
        EXPECT_EQ(ids.size(), read.messages.size()) << "a message came twice";
    }
}

TEST_F(ChatHistoryTest, LinesOlderThanTheKeptDaysGoWhenTheGuildTalksAgain) {
    const Json ada = Player("Ada");
    MakeGuild(ada, {});
    auto line = Connect(ada);
    Talk(*line, 3, 0, "old ");
    // The old lines are now one day short of the limit, so a new line must not yet remove them.
    Calendar::Jump(TimeSpan::FromDays(Realtime::KeptDays - 1));
    Talk(*line, 1, 0, "recent ");
    EXPECT_EQ(Texts(Ours(ReadAll(*line, 100).messages)),
              (std::vector<std::string>{"recent 0", "old 2", "old 1", "old 0"}));
    // The old lines are now KeptDays + 1 days old and the recent one 2 days. The line said next is
    // what makes the server let the old ones go.
    Calendar::Jump(TimeSpan::FromDays(2));
    Talk(*line, 1, 0, "new ");
    EXPECT_EQ(Texts(Ours(ReadAll(*line, 100).messages)), (std::vector<std::string>{"new 0", "recent 0"}));
}

TEST_F(ChatHistoryTest, AFloodOfTalkLeavesOpenRequestsAndPackagesWithinReach) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json cy = Player("Cy");
    const Json eve = Player("Eve");
    MakeGuild(ada, {&bob, &cy, &eve});
    auto adaLine = Connect(ada);
    auto bobLine = Connect(bob);
    auto cyLine = Connect(cy);
    auto eveLine = Connect(eve);
    const auto energy = [&](const std::string& type, const std::string& sender, const std::string& target) {
        return Deed(type,
                    Json::Object({{"sender_uid", ids[sender]}, {"target_uid", target}, {"requestMessageKey", "r1"}}));
    };
    // The request has no target. Bob's help then names Ada as its target and repeats the key r1.
    ASSERT_TRUE(Say(*adaLine, energy("REQ_ENERGY", "Ada", "")).Find("channel_message_ack"));
    ASSERT_TRUE(Say(*bobLine, energy("HELP_ENERGY", "Bob", ids["Ada"])).Find("channel_message_ack"));
    // A pack goes to the guild with the store's receipt for it, as the server signs one for the purchase.
    const Json receipt =
        Function(bob, "store_receipt", Json::Object({{"product_id", "orvale.guild_offer_1"}}))["payload"]["receipt"];
    ASSERT_TRUE(
        Say(*bobLine,
            Deed("BUY_PACKAGE",
                 Json::Object({{"packageKey", "Guild_Offer_1"}, {"requestMessageKey", "p1"}, {"receipt", receipt}})))
            .Find("channel_message_ack"));
    // 200 lines more than are kept, so if deeds and talk shared one limit, the three deeds from
    // before would be gone.
    Talk(*cyLine, Realtime::KeptLines + 200);

    // A multiset, because two helps must count as two. Entries with a code other than 0 are
    // skipped, and the erase takes out all the chat lines at once.
    const auto kinds = [](const std::vector<Json>& messages) {
        std::multiset<std::string> found;
        for (const Json& message : messages) {
            if (message["code"] == Json(0))
                found.insert(Json::Parse(message["content"].AsString())["MessageType"].AsString());
        }
        found.erase("CHAT_MESSAGE");
        return found;
    };
    const std::multiset<std::string> deeds = {"BUY_PACKAGE", "HELP_ENERGY", "REQ_ENERGY"};
    // The newest page is all talk, and brings what Eve may still act on beside it; paging back finds it too.
    const Read read = ReadAll(*eveLine, 60);
    EXPECT_TRUE(kinds(read.firstPage["channel_messages"].Items()).empty());
    EXPECT_EQ(kinds(read.firstPage["open_messages"].Items()), deeds);
    // Paging finds each of the three once, although they are older than the chat lines that were
    // dropped.
    EXPECT_EQ(kinds(read.messages), deeds);
    // Chat lines fill their limit by themselves: the deeds that stay beside them take no place
    // from them.
    EXPECT_EQ(Texts(read.messages).size(), static_cast<size_t>(Realtime::KeptLines));

    // Eve helps and claims after the flood; the claimed package is no longer hers to act on.
    EXPECT_TRUE(Say(*eveLine, energy("HELP_ENERGY", "Eve", ids["Ada"])).Find("channel_message_ack"));
    const Json claim =
        Json::Object({{"key", "Guild_Offer_1"}, {"target_uid", ids["Bob"]}, {"requestMessageKey", "p1"}});
    EXPECT_TRUE(Say(*eveLine, Deed("BENEFIT_PACKAGE", claim)).Find("channel_message_ack"));
    // 100 lines are more than the page of 60 asked for next, so the deeds cannot be on the page
    // itself and must come in open_messages.
    Talk(*cyLine, 100, 0, "more ");
    const Json page = Frame(*eveLine, "channel_history", Json::Object({{"group_id", guild}, {"limit", 60}}));
    // Both helps, Bob's and Eve's own, stay with the request, which is still open. The package is
    // gone from the list because Eve has claimed it.
    EXPECT_EQ(kinds(page["open_messages"].Items()),
              (std::multiset<std::string>{"HELP_ENERGY", "HELP_ENERGY", "REQ_ENERGY"}));

    // A day on, the request is closed and nothing is open for Eve; the deeds are still in the history.
    Calendar::Jump(TimeSpan::FromDays(1.5));
    Talk(*cyLine, 1, 0, "later ");
    const Read later = ReadAll(*eveLine, 100);
    EXPECT_TRUE(Ours(later.firstPage["open_messages"].Items()).empty());
    // The request, two helps, the package and Eve's claim make five. To be closed or claimed takes
    // a deed out of open_messages, not out of the history.
    EXPECT_EQ(kinds(Ours(later.messages)).size(), 5u);
}

/// What the server keeps of requests and packages, beside the history: the keys of each table, and of the requests
/// and packages whose messages the history holds.
struct Kept {
    // These are sets of keys and not of rows: five helps for one request show as one key.
    std::set<std::string> requests, helps, packages, claims, askedInHistory, boughtInHistory;

    explicit Kept(const Config& config) {
        // Opens the server's database file a second time, beside the running server, and reads it
        // once. A Kept does not follow later changes, so it is made after the frames that it is to
        // judge.
        Database tables(config.dataFolder + "/orvale.db");
        const auto keys = [](const std::vector<Json>& rows) {
            std::set<std::string> keys;
            for (const Json& row : rows) keys.insert(row["key"].AsString());
            return keys;
        };
        requests = keys(tables.Rows("SELECT key FROM energy_requests"));
        helps = keys(tables.Rows("SELECT key FROM energy_helps"));
        packages = keys(tables.Rows("SELECT key FROM guild_packages"));
        claims = keys(tables.Rows("SELECT key FROM package_claims"));
        // A message's kind tells requests from packages, and its key is the one that the row in
        // the other table has.
        askedInHistory =
            keys(tables.Rows("SELECT key FROM channel_messages WHERE kind = ?", {Realtime::RequestEnergy}));
        boughtInHistory = keys(tables.Rows("SELECT key FROM channel_messages WHERE kind = ?", {Realtime::BuyPackage}));
    }

    /// Only the rows whose messages remain, and every help and claim of one of them.
    void ExpectOnlyWhatTheHistoryHolds() const {
        // Equality checks both ways: no request without its message, and no message in the history
        // whose request is lost.
        EXPECT_EQ(requests, askedInHistory);
        EXPECT_EQ(packages, boughtInHistory);
        // Needs both ranges sorted, which a std::set is. A request without helps is fine; a help
        // without its request is not.
        EXPECT_TRUE(std::ranges::includes(requests, helps));
        EXPECT_TRUE(std::ranges::includes(packages, claims));
    }
};

struct ChatHistoryDeedsTest : ChatHistoryTest {
    static Json Energy(const std::string& type, const std::string& sender, const std::string& target,
                       const std::string& key) {
        return Deed(type, Json::Object({{"sender_uid", sender}, {"target_uid", target}, {"requestMessageKey", key}}));
    }

    Json Buy(Listener& line, const Json& session, int pack, const std::string& key) {
        const std::string number = std::to_string(pack);
        // A new receipt for each purchase, as a receipt can be used once. The session must be that
        // of the player on the line, or the purchase is refused as made with another's receipt.
        const Json receipt =
            Function(session, "store_receipt",
                     Json::Object({{"product_id", "orvale.guild_offer_" + number}}))["payload"]["receipt"];
        return Say(line, Deed("BUY_PACKAGE", Json::Object({{"packageKey", "Guild_Offer_" + number},
                                                           {"requestMessageKey", key},
                                                           {"receipt", receipt}})));
    }

    static Json Claim(int pack, const std::string& buyer, const std::string& key) {
        // Here key is the pack's name in the shop, and requestMessageKey is the one under which
        // the buyer bought it.
        return Deed("BENEFIT_PACKAGE", Json::Object({{"key", "Guild_Offer_" + std::to_string(pack)},
                                                     {"target_uid", buyer},
                                                     {"requestMessageKey", key}}));
    }

    /// Ada's request "r-old" with Bob's help, and Ada's package "p-old" with Bob's claim.
    void OldDeeds(Listener& ada, Listener& bob) {
        ASSERT_TRUE(Say(ada, Energy("REQ_ENERGY", ids["Ada"], "", "r-old")).Find("channel_message_ack"));
        ASSERT_TRUE(Say(bob, Energy("HELP_ENERGY", ids["Bob"], ids["Ada"], "r-old")).Find("channel_message_ack"));
        // Sessions must hold Ada before this, or at throws. The order of the four is needed too: a
        // help needs its request, and a claim its package.
        ASSERT_TRUE(Buy(ada, *sessions.at("Ada"), 1, "p-old").Find("channel_message_ack"));
        ASSERT_TRUE(Say(bob, Claim(1, ids["Ada"], "p-old")).Find("channel_message_ack"));
    }

    /// Ada's guild with Bob, each connected, after OldDeeds.
    void AdaAndBobWithOldDeeds() {
        ada = Player("Ada");
        bob = Player("Bob");
        // The map points to the fixture's own ada and bob, which are set just before and live as
        // long as the test.
        sessions = {{"Ada", &ada}, {"Bob", &bob}};
        MakeGuild(ada, {&bob});
        adaLine = Connect(ada);
        bobLine = Connect(bob);
        OldDeeds(*adaLine, *bobLine);
    }

    /// Refused as a request or package that the server never had.
    void ExpectGone(Listener& line, const std::string& me) {
        // The name me must be that of the player on the line. The messages are compared as well as
        // the codes, because code 3 is given for other faults too.
        const Json help = Say(line, Energy("HELP_ENERGY", ids[me], ids["Ada"], "r-old"));
        EXPECT_EQ(help["error"]["code"], Json(3)) << help.Dump();
        EXPECT_EQ(help["error"]["message"], Json("No such energy request"));
        const Json claim = Say(line, Claim(1, ids["Ada"], "p-old"));
        EXPECT_EQ(claim["error"]["code"], Json(3)) << claim.Dump();
        EXPECT_EQ(claim["error"]["message"], Json("No such package"));
    }

    // Holds pointers to sessions that the test owns, so these must stay where they are for as long
    // as the map is used.
    std::map<std::string, const Json*> sessions;
    // Set by AdaAndBobWithOldDeeds. Tests that make their own players have locals of the same
    // names, which hide these.
    Json ada, bob;
    std::unique_ptr<Listener> adaLine, bobLine;
};

TEST_F(ChatHistoryDeedsTest, RequestsAndPackagesGoWithTheirMessagesWhenTheHistoryIsFull) {
    // Nineteen members, each buying the guild shop's three packs that the others claim: more deeds in a day than the
    // history keeps.
    std::vector<std::string> names = {"Ada", "Bob", "Cy"};
    for (int i = 3; i < 19; ++i) names.push_back("Member" + std::to_string(i));
    std::vector<Json> players;
    // The pointers in sessions and members are taken after the last player has been added, so
    // growth of the vector cannot leave them pointing at moved players.
    players.reserve(names.size());
    for (const std::string& name : names) players.push_back(Player(name));
    std::vector<const Json*> members;
    for (size_t i = 0; i < players.size(); ++i) {
        sessions[names[i]] = &players[i];
        // Player 0 is Ada, who leads the guild and so does not ask to join it.
        if (i > 0) members.push_back(&players[i]);
    }
    MakeGuild(players[0], members);
    std::vector<std::unique_ptr<Listener>> lines;
    for (const Json& player : players) lines.push_back(Connect(player));
    OldDeeds(*lines[0], *lines[1]);
    Kept before(config);
    EXPECT_EQ(before.requests, (std::set<std::string>{"r-old"}));
    EXPECT_EQ(before.claims, (std::set<std::string>{"p-old"}));

    // Starts with the four of OldDeeds: a request, a help, a package and a claim.
    int deeds = 4;
    // 18 buyers with 3 packs each make 54 packages, and 18 others claim each one: 54 * 19 = 1026
    // deeds on top of the four. Ada buys nothing here, as she already has the first pack for this
    // week.
    for (size_t buyer = 1; buyer < players.size(); ++buyer) {
        for (int pack = 1; pack <= 3; ++pack) {
            const std::string key = names[buyer] + "-" + std::to_string(pack);
            ASSERT_TRUE(Buy(*lines[buyer], players[buyer], pack, key).Find("channel_message_ack"));
            ++deeds;
            for (size_t member = 0; member < players.size(); ++member) {
                // A buyer's claim of their own package would be refused.
                if (member == buyer) continue;
                ASSERT_TRUE(Say(*lines[member], Claim(pack, ids[names[buyer]], key)).Find("channel_message_ack"));
                ++deeds;
            }
        }
    }
    // Leaves out the four old deeds: those that came after them must alone exceed what is kept, so
    // that the old ones are sure to be pushed out.
    ASSERT_GT(deeds, Realtime::KeptLines + 4);

    const Kept after(config);
    after.ExpectOnlyWhatTheHistoryHolds();
    EXPECT_FALSE(after.requests.contains("r-old"));
    EXPECT_FALSE(after.packages.contains("p-old"));
    EXPECT_FALSE(after.claims.contains("p-old"));
    EXPECT_FALSE(after.packages.empty()) << "the newest packages stay";
    ExpectGone(*lines[2], "Cy");
    // The newest package is still there to claim, for a member who has not; and Ada's request, gone from the
    // history, still counts for its day.
    const std::string newest = names.back() + "-3";
    EXPECT_TRUE(after.packages.contains(newest));
    EXPECT_EQ(Say(*lines[0], Energy("REQ_ENERGY", ids["Ada"], "", "r-again"))["error"]["message"],
              Json("An energy request is still open"));
}

TEST_F(ChatHistoryDeedsTest, RequestsAndPackagesGoWithTheirMessagesAfterTheKeptDays) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json cy = Player("Cy");
    sessions = {{"Ada", &ada}, {"Bob", &bob}, {"Cy", &cy}};
    MakeGuild(ada, {&bob, &cy});
    auto adaLine = Connect(ada);
    auto bobLine = Connect(bob);
    auto cyLine = Connect(cy);
    OldDeeds(*adaLine, *bobLine);

    // Within the kept days the package can still be claimed, long after the request has closed.
    Calendar::Jump(TimeSpan::FromDays(Realtime::KeptDays - 1));
    // Cy's claim is a new message about an old package. It matters below, where the package goes
    // and this claim, only two days old, must go with it.
    EXPECT_TRUE(Say(*cyLine, Claim(1, ids["Ada"], "p-old")).Find("channel_message_ack"));
    Calendar::Jump(TimeSpan::FromDays(2));
    // The old deeds are now KeptDays + 1 days old, and Bob's line is what makes the server let
    // them go.
    Talk(*bobLine, 1);
    // What is left is the townsfolk's, who came to the guild meanwhile.
    const Kept after(config);
    after.ExpectOnlyWhatTheHistoryHolds();
    // Looks for the two old keys and does not demand empty tables, since the townsfolk may have
    // deeds of their own. Cy's recent claim is under p-old as well, so it must go with the package
    // and not by its own age.
    for (const auto* keys : {&after.requests, &after.helps, &after.packages, &after.claims}) {
        EXPECT_FALSE(keys->contains("r-old") || keys->contains("p-old"));
    }
    ExpectGone(*cyLine, "Cy");

    // A new request and package work as ever.
    EXPECT_TRUE(Say(*adaLine, Energy("REQ_ENERGY", ids["Ada"], "", "r-new")).Find("channel_message_ack"));
    EXPECT_TRUE(Say(*bobLine, Energy("HELP_ENERGY", ids["Bob"], ids["Ada"], "r-new")).Find("channel_message_ack"));
    EXPECT_TRUE(Buy(*adaLine, SignIn("Ada"), 2, "p-new").Find("channel_message_ack"));
    EXPECT_TRUE(Say(*cyLine, Claim(2, ids["Ada"], "p-new")).Find("channel_message_ack"));
}

TEST_F(ChatHistoryDeedsTest, AGuildThatEndsTakesItsRequestsPackagesHelpsAndClaimsWithIt) {
    AdaAndBobWithOldDeeds();
    // Shows that there was something to remove, so that the empty tables at the end mean
    // something.
    EXPECT_FALSE(Kept(config).helps.empty());
    // Bob goes first and Ada last. The guild ends when no one is left in it.
    Operation(bob, "group/leave", Json::Object({{"group_id", guild}}));
    Operation(ada, "group/leave", Json::Object({{"group_id", guild}}));
    const Kept after(config);
    for (const auto* keys : {&after.requests, &after.helps, &after.packages, &after.claims}) EXPECT_TRUE(keys->empty());
}

TEST_F(ChatHistoryDeedsTest, AtStartUpRowsWhoseMessagesAreGoneGo) {
    AdaAndBobWithOldDeeds();
    {
        // As a server of an earlier version left them: rows of messages that its history let go.
        Database tables(config.dataFolder + "/orvale.db");
        // Adds a request and a package without messages, and helps and claims both for those and
        // for keys that no table ever had. It also takes away the message of r-old, whose request
        // and help are real and must now go too.
        tables.Define(R"(
            INSERT INTO energy_requests (key, group_id, user_id, created) VALUES ('r-lost', 'g', 'u', 0);
            INSERT INTO energy_helps VALUES ('r-lost', 'v'), ('r-never', 'v');
            INSERT INTO guild_packages VALUES ('p-lost', 'g', 'u', 'Guild_Offer_1');
            INSERT INTO package_claims VALUES ('p-lost', 'v'), ('p-never', 'v');
            DELETE FROM channel_messages WHERE key = 'r-old')");
    }
    // Building the server is what tidies the tables; nothing is called on it. The block above has
    // closed its own database by then.
    const Backend restarted(config);
    const Kept after(config);
    after.ExpectOnlyWhatTheHistoryHolds();
    EXPECT_TRUE(after.requests.empty());
    EXPECT_TRUE(after.helps.empty());
    // The package whose message is still there stays, and Bob's claim with it, so the tidying does
    // not simply empty the tables.
    EXPECT_EQ(after.packages, (std::set<std::string>{"p-old"}));
    EXPECT_EQ(after.claims, (std::set<std::string>{"p-old"}));
}

TEST_F(ChatHistoryTest, AnUnreadableCursorIsRefused) {
    const Json ada = Player("Ada");
    MakeGuild(ada, {});
    auto line = Connect(ada);
    // No number, a negative one, one with more text after it, a number that is not in a string,
    // one of 22 digits that no 64-bit integer holds, and a list. Each must be refused, not read as
    // far as it goes or taken for the start.
    for (const Json& cursor : {Json("abc"), Json("-1"), Json("12 OR 1"), Json(5), Json("1234567890123456789012"),
                               Json(Json::Array({Json("5")}))}) {
        const Json reply = Frame(*line, "channel_history", Json::Object({{"group_id", guild}, {"cursor", cursor}}));
        EXPECT_EQ(reply["error"]["code"], Json(static_cast<int>(Code::InvalidArgument))) << cursor.Dump();
        EXPECT_EQ(reply["error"]["message"], Json("Unreadable cursor"));
    }
}

// Uses no fixture, because the old table must be in the data folder before a server opens it, and
// a fixture brings a server with it.
TEST(ChatHistoryUpgradeTest, AHistoryOfTheEarlierFormKeepsItsLinesAndOpenRequests) {
    const Config config = Config::FromSettings();
    Files::CreateFolder(config.dataFolder);
    {
        Database old(config.dataFolder + "/orvale.db");
        // The table has no columns kind, key and deed. In the raw string the backslashes reach the
        // database as they stand, so the request's inner payload is properly escaped JSON.
        old.Define(R"(
            CREATE TABLE channel_messages (
                seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, group_id TEXT NOT NULL,
                code INTEGER NOT NULL, sender_id TEXT NOT NULL, second_id TEXT NOT NULL, content TEXT NOT NULL,
                create_time TEXT NOT NULL);
            INSERT INTO channel_messages (id, group_id, code, sender_id, second_id, content, create_time) VALUES
                ('m1', 'g', 3, 'u', 'u', '{}', '2026-03-01T11:00:00.000Z'),
                ('m2', 'g', 0, 'u', '', '{"MessageType":"REQ_ENERGY","MessageContent":"{\"requestMessageKey\":\"r\"}"}',
                 '2026-03-01T11:01:00.000Z'),
                ('m3', 'g', 0, 'u', '', '{"MessageType":"CHAT_MESSAGE","MessageContent":"hi"}',
                 '2026-03-01T11:02:00.000Z'))");
    }
    // The new server fills the added columns when it opens the file; the block above has closed
    // the old connection by then.
    Backend server(config);
    Database after(config.dataFolder + "/orvale.db");
    std::vector<std::string> shelves;
    for (const Json& row : after.Rows("SELECT id, kind, key, deed FROM channel_messages ORDER BY seq"))
        shelves.push_back(row.Dump());
    // The entry with code 3 gets kind 3 and no key. The request's kind and its key r are read out
    // of its content, and it is marked as a deed; the chat line is not. The rows are compared as
    // text, so the order of the selected columns counts.
    EXPECT_EQ(shelves, (std::vector<std::string>{R"({"id":"m1","kind":3,"key":"","deed":0})",
                                                 R"({"id":"m2","kind":100,"key":"r","deed":1})",
                                                 R"({"id":"m3","kind":0,"key":"","deed":0})"}));
}

}  // namespace
}  // namespace orvale::backend
