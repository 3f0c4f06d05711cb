/*
 * Plays the weekly guild bingo through the enciphered command API, from deliveries and line
 * rewards to the rewards at the end of the week. SetUp moves the clock to Monday noon and leaves
 * Ada and Bob in one guild, whose id every Bingo call sends along. A test reads the card with
 * "info", builds deliveries from what its cells ask for, and compares points and codes afterwards.
 * Jumping six days reaches Sunday, when the card is closed but its rewards can be claimed, and one
 * more day brings the next card. Expected values are mostly taken from the card itself, so the
 * tests do not depend on which items it asks for.
 */
#include <map>
#include <ranges>
#include <set>

#include "backend/ServerFixture.h"
#include "engine/base/Calendar.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"

namespace orvale::backend {
namespace {

// Commands name the player by device and carry no session, so a helper needs just the name that
// the player signed in with.
struct BingoTest : ServerFixture {
    // Signs the player in and stores a town, then returns the user id.
    std::string Player(const std::string& name) {
        const Json session = SignIn(name);
        Store(session, "town", 8);
        return UserOf(session);
    }

    /// A command of the HTTP API, enciphered as the game sends it, from the device of that name.
    Json Command(const std::string& device, const std::string& name, Json body) {
        // The one key is passed for both key arguments, in both directions. The reply is Base64
        // over cipher text too, so it is decoded before it is decrypted.
        const std::string& key = config.networkKey;
        body.Set("device_id", "device-of-" + device);
        const HttpResponse response =
            Send("/api/" + name, "", Base64::Encode(Crypto::EncryptAes128(body.Dump(), key, key)));
        return Json::Parse(Crypto::DecryptAes128(Base64::Decode(response.body), key, key));
    }

    // Reads the guild member at the time of the call, so a test that assigns another id sends all
    // later commands there.
    Json Bingo(const std::string& device, const std::string& name, Json body = Json::Object()) {
        return Command(device, "guildBingo/" + name, body.Set("groupId", guild));
    }

    /// Delivers to a cell as often as it takes to clear it, with just enough items.
    void Clear(const std::string& device, int mid) {
        // The cell number is also its index in missionInfo.
        const Json cell = Bingo(device, "info")["data"]["missionInfo"].Items()[mid];
        Json items = Json::Array();
        for (int i = 0; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);
        // Starts from the progress already made: a cell at 1 of 3 gets two more deliveries. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        for (int i = cell["progress"].AsInt(); i < cell["goal_progress"].AsInt(); ++i) {
            ASSERT_EQ(Bingo(device, "submit", Json::Object({{"mid", mid}, {"items", items}}))["code"], Json(200));
        }
    }

    void SetUp() override {
        // From Sunday, 1 March 2026, to Monday noon: a fresh card.
        Calendar::Jump(TimeSpan::FromDays(1));
        Player("Ada");
        Player("Bob");
        // Ada founds the guild, so its id must be known before Bob can ask to join.
        guild = Function(SignIn("Ada"), "create_group", Json::Object({{"name", "Lantern Club"}}))["payload"]["guild_id"]
                    .AsString();
        Send("/game/group/join", Bearer(SignIn("Bob")), Json::Object({{"group_id", guild}}).Dump());
    }

    // The id that create_group returned, which differs each time a guild is founded.
    std::string guild;
};

TEST_F(BingoTest, DeliveriesNeedTheItemsAndEarnPoints) {
    const Json state = Bingo("Ada", "info");
    ASSERT_EQ(state["code"], Json(200));
    const Json& data = state["data"];
    EXPECT_EQ(data["missionInfo"].Items().size(), 16u);
    EXPECT_EQ(data["rewardInfo"].Items().size(), 9u);
    EXPECT_EQ(data["need_point"], Json(50));
    const std::vector<Json>& tiers = data["rankRewardInfos"].Items();
    ASSERT_EQ(tiers.size(), 4u);
    // Each tier begins where the one before ends, so no total falls between two tiers.
    for (size_t i = 1; i < tiers.size(); ++i) EXPECT_EQ(tiers[i]["from"], tiers[i - 1]["to"]);

    const Json cell = data["missionInfo"].Items()[5];
    // One foreign item takes the place of a wanted one: for a goal of 3 the list holds Gold_01 and
    // two wanted items, and the count falls short. Adding the third wanted item is enough, and the
    // extra Gold_01 does not spoil the delivery.
    Json items = Json::Array({"Gold_01"});
    for (int i = 1; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);
    EXPECT_EQ(Bingo("Ada", "submit", Json::Object({{"mid", 5}, {"items", items}}))["code"], Json(8002));
    items.Push(cell["goal_id"]);
    const Json delivered = Bingo("Ada", "submit", Json::Object({{"mid", 5}, {"items", items}}));
    EXPECT_EQ(delivered["code"], Json(200));
    EXPECT_EQ(delivered["data"]["get_point"], Json(10));
    EXPECT_EQ(delivered["data"]["missionInfo"].Items()[5]["progress"], Json(1));
    // The guild's total is shared, so Bob sees Ada's 10 points, but submit_count is each member's
    // own and stays 0 for him.
    EXPECT_EQ(Bingo("Bob", "info")["data"]["total_point"], Json(10));
    EXPECT_EQ(Bingo("Bob", "info")["data"]["missionInfo"].Items()[5]["submit_count"], Json(0));

    // Eve, in no guild, and Bob naming another guild get nothing.
    Player("Eve");
    EXPECT_EQ(Bingo("Eve", "info")["code"], Json(8001));
    EXPECT_EQ(Command("Bob", "guildBingo/info", Json::Object({{"groupId", "other"}, {"uid", "x"}}))["code"],
              Json(8001));
}

TEST_F(BingoTest, ALinePaysOnceFromTheNeededPointsAndTheEndPaysTheRest) {
    std::vector<Json> heard;
    // The callback stores frames in heard by reference, so heard is declared before the connection
    // is opened.
    const auto line = server.OpenRealtime(SignIn("Ada")["token"].AsString(),
                                          [&](const std::string& frame) { heard.push_back(Json::Parse(frame)); });
    server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
    // Cells 0 to 3 complete the line of step 0. Cells 0, 4, 8 and 12 complete that of step 4,
    // which is why step 4 is refused with 8003 until the other three are cleared further down.
    for (int mid = 0; mid < 4; ++mid) Clear("Bob", mid);
    ASSERT_FALSE(heard.empty());
    // The message content is JSON text within the frame and needs its own parse.
    const Json notice = Json::Parse(heard.back()["channel_message"]["content"].AsString());
    EXPECT_EQ(notice["MessageType"], Json(300));
    EXPECT_EQ(notice["reward_id"], Json("Coin"));
    // The line is complete for the whole guild, but Ada has delivered nothing and lacks the 50
    // points that a claim needs.
    EXPECT_EQ(Bingo("Ada", "rewardBingo", Json::Object({{"step", 0}}))["code"], Json(8001));
    const Json bob = Bingo("Bob", "info")["data"];
    ASSERT_GE(bob["my_point"].AsInt(), 50);
    EXPECT_EQ(Bingo("Bob", "rewardBingo", Json::Object({{"step", 0}}))["code"], Json(200));
    EXPECT_EQ(Bingo("Bob", "rewardBingo", Json::Object({{"step", 0}}))["code"], Json(8004));
    EXPECT_EQ(Bingo("Bob", "rewardBingo", Json::Object({{"step", 4}}))["code"], Json(8003));
    for (const int mid : {4, 8, 12}) Clear("Bob", mid);

    const Json rank = Bingo("Ada", "rank")["data"];
    ASSERT_EQ(rank["rankInfo"].Items().size(), 2u);
    EXPECT_EQ(rank["rankInfo"].Items()[0]["my_point"], Bingo("Bob", "info")["data"]["my_point"]);
    EXPECT_EQ(rank["rankInfo"].Items()[1]["user_level"], Json(1));

    Calendar::Jump(TimeSpan::FromDays(6));  // Sunday noon: the card is over but still served
    SignIn("Bob");
    EXPECT_EQ(Bingo("Bob", "info")["code"], Json(8000));
    EXPECT_EQ(Bingo("Bob", "submit", Json::Object({{"mid", 0}, {"items", Json::Array()}}))["code"], Json(8000));
    // Of the three steps asked for, 0 was paid during the week and 7 is not complete, so 4 alone
    // is paid. The tier reward comes separately, as the single entry of rewardInfo.
    const Json paid = Bingo("Bob", "rewardRank", Json::Object({{"step", Json::Array({0, 4, 7})}}));
    EXPECT_EQ(paid["code"], Json(200));
    EXPECT_EQ(paid["data"]["stepRewardInfo"], Json::Array({4}));
    EXPECT_EQ(paid["data"]["rewardInfo"].Items().size(), 1u);
    EXPECT_EQ(Bingo("Bob", "rewardRank", Json::Object({{"step", Json::Array({4})}}))["code"], Json(8005));
    // Ada has no points of her own, so the tier her guild reached pays her nothing.
    EXPECT_TRUE(Bingo("Ada", "rewardRank")["data"]["rewardInfo"].Items().empty());

    const int bid = Bingo("Bob", "info")["data"]["bid"].AsInt();
    // Monday again: the card number goes up by one, and points and the rewarded mark start afresh.
    Calendar::Jump(TimeSpan::FromDays(1));
    const Json next = Bingo("Bob", "info");
    EXPECT_EQ(next["code"], Json(200));
    EXPECT_EQ(next["data"]["bid"], Json(bid + 1));
    EXPECT_EQ(next["data"]["my_point"], Json(0));
    EXPECT_EQ(Bingo("Bob", "rank")["data"]["rewarded"], Json(false));
}

TEST_F(BingoTest, AMemberAloneCannotPassWhatTheCardGives) {
    const Json card = Bingo("Bob", "info")["data"]["missionInfo"];
    int most = 0;
    for (const Json& cell : card.Items()) {
        const int mid = cell["mid"].AsInt();
        Json items = Json::Array();
        for (int i = 0; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);
        // A cell gives its points for each delivery it asks for: 3 deliveries at 10 points would
        // add 30.
        most += cell["goal_progress"].AsInt() * cell["point"].AsInt();
        // Ten times as many deliveries as the cell asks: only the asked ones are taken.
        for (int i = 0; i < cell["goal_progress"].AsInt(); ++i)
            ASSERT_EQ(Bingo("Bob", "submit", Json::Object({{"mid", mid}, {"items", items}}))["code"], Json(200));
        // With the first loop this makes ten times the asked number. Each refusal must also leave
        // submit_count where it was, so nothing is counted quietly.
        for (int i = 0; i < 9 * cell["goal_progress"].AsInt(); ++i) {
            const Json refused = Bingo("Bob", "submit", Json::Object({{"mid", mid}, {"items", items}}));
            ASSERT_EQ(refused["code"], Json(8001));
            ASSERT_EQ(refused["data"]["missionInfo"].Items()[mid]["submit_count"], cell["goal_progress"]);
        }
    }
    const Json bob = Bingo("Bob", "info")["data"];
    EXPECT_EQ(bob["my_point"], Json(most));
    EXPECT_EQ(bob["total_point"], Json(most));
    // Clearing the whole card alone stays below the start of the last tier, which therefore takes
    // more than one member.
    EXPECT_LT(most, bob["rankRewardInfos"].Items().back()["from"].AsInt());

    // A cleared cell still takes another member's deliveries, at the repeat points.
    const Json cell = card.Items()[0];
    Json items = Json::Array();
    for (int i = 0; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);
    const Json ada = Bingo("Ada", "submit", Json::Object({{"mid", 0}, {"items", items}}));
    EXPECT_EQ(ada["code"], Json(200));
    EXPECT_EQ(ada["data"]["get_point"], cell["repeat_point"]);
}

TEST_F(BingoTest, AGuildsTotalAndTierCountOnlyItsMembersAndALeaverTakesTheirPointsAlong) {
    Clear("Bob", 0);
    Clear("Ada", 1);
    // Both amounts are read before Bob leaves, as his share can no longer be read from this guild
    // afterwards.
    const int bobs = Bingo("Bob", "info")["data"]["my_point"].AsInt();
    const int adas = Bingo("Ada", "info")["data"]["my_point"].AsInt();
    ASSERT_GT(bobs, 0);
    EXPECT_EQ(Bingo("Ada", "info")["data"]["total_point"], Json(bobs + adas));

    // Bob leaves for Cal's guild and delivers there: each card counts him once, with what he delivered to it.
    Player("Cal");
    const std::string other =
        Function(SignIn("Cal"), "create_group", Json::Object({{"name", "Reed Club"}}))["payload"]["guild_id"]
            .AsString();
    ASSERT_EQ(Send("/game/group/leave", Bearer(SignIn("Bob")), Json::Object({{"group_id", guild}}).Dump()).status, 200);
    ASSERT_EQ(Send("/game/group/join", Bearer(SignIn("Bob")), Json::Object({{"group_id", other}}).Dump()).status, 200);
    const auto there = [&](const std::string& device, const std::string& name, Json body = Json::Object()) {
        return Command(device, "guildBingo/" + name, body.Set("groupId", other));
    };
    const Json cell = there("Bob", "info")["data"]["missionInfo"].Items()[2];
    Json items = Json::Array();
    for (int i = 0; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);
    ASSERT_EQ(there("Bob", "submit", Json::Object({{"mid", 2}, {"items", items}}))["code"], Json(200));

    const Json left = Bingo("Ada", "info")["data"];
    EXPECT_EQ(left["total_point"], Json(adas));
    // The ranking must agree with the total: its rows add up to Ada's points, so Bob's row is gone
    // as well.
    int ranked = 0;
    for (const Json& row : Bingo("Ada", "rank")["data"]["rankInfo"].Items()) ranked += row["my_point"].AsInt();
    EXPECT_EQ(ranked, adas);
    // Bob made one delivery there, so Cal's guild has the points of one delivery and nothing he
    // earned before.
    EXPECT_EQ(there("Cal", "info")["data"]["total_point"], cell["point"]);
    // What the card itself was given stays with it: the cell that Bob cleared stays cleared.
    EXPECT_EQ(left["missionInfo"].Items()[0]["progress"], left["missionInfo"].Items()[0]["goal_progress"]);

    // At the end, the tier that Ada's guild reaches follows her own points alone.
    Calendar::Jump(TimeSpan::FromDays(6));
    const Json paid = Bingo("Ada", "rewardRank", Json::Object({{"step", Json::Array()}}));
    ASSERT_EQ(paid["code"], Json(200));
    const std::vector<Json>& tiers = left["rankRewardInfos"].Items();
    // Picks the last tier that starts strictly below Ada's points: with tiers from 0 and from 100,
    // exactly 100 points still belong to the first.
    const Json* reached = &tiers[0];
    for (const Json& tier : tiers)
        if (tier["from"].AsInt() < adas) reached = &tier;
    // Below rank_need_point no tier reward is due, so the comparison is made only from there on.
    if (adas >= left["rank_need_point"].AsInt())
        EXPECT_EQ(paid["data"]["rewardInfo"].Items().at(0), (*reached)["rewardInfo"].Items().at(0));
}

/// The board's item rows of the built content, by name: its columns as the header names them.
std::map<std::string, std::map<std::string, std::string>> ItemRows(const std::string& contentFolder) {
    // A file that is absent or does not parse ends up as an empty table, and the caller's check
    // that there are items reports it.
    const auto tables = Json::TryParse(Files::Read(contentFolder + "/gde_data.json").value_or(""));
    std::map<std::string, std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    for (const auto line : std::views::split(tables ? (*tables)["ItemDesign"].StringOr() : "", '\n')) {
        std::vector<std::string> cells;
        for (const auto cell : std::views::split(line, '\t')) cells.emplace_back(cell.begin(), cell.end());
        // Blank lines and lines starting with # are skipped, so the first line left is the header.
        if (cells.empty() || cells[0].starts_with('#')) continue;
        if (header.empty()) {
            header = cells;
            continue;
        }
        // Rows are keyed by their second column. The loop stops at the shorter of row and header,
        // so a short row lacks its last columns instead of holding empty ones.
        for (size_t i = 0; i < cells.size() && i < header.size(); ++i) rows[cells[1]][header[i]] = cells[i];
    }
    return rows;
}

TEST_F(BingoTest, NoCardAsksForAWorkingGenerator) {
    // A working generator cannot be sold, as it may be the only source of its chain: a card may not take it either.
    const auto items = ItemRows(config.contentFolder);
    ASSERT_FALSE(items.empty());
    std::set<std::string> asked;
    // Each step of seven days lands on another Monday noon, so twelve different weeks are looked
    // at.
    for (int week = 0; week < 12; ++week, Calendar::Jump(TimeSpan::FromDays(7))) {
        SignIn("Ada");
        const Json card = Bingo("Ada", "info");
        ASSERT_EQ(card["code"], Json(200));
        for (const Json& cell : card["data"]["missionInfo"].Items()) asked.insert(cell["goal_id"].AsString());
    }
    // Guards the loop below, which would prove little if the weeks kept asking for the same few
    // items.
    EXPECT_GT(asked.size(), 8u);
    for (const std::string& goal : asked) {
        ASSERT_TRUE(items.contains(goal)) << goal;
        // The table marks an item that cannot be sold with a SaleGold of -1.
        EXPECT_NE(items.at(goal).at("SaleGold"), "-1") << goal;
    }
}

TEST_F(BingoTest, TheCardFollowsTheGuildsNameNotItsRandomId) {
    // The same town on another run founds or joins the same guild under another id: it meets the same card.
    const Json card = Bingo("Ada", "info")["data"]["missionInfo"];
    ASSERT_EQ(card.Items().size(), 16u);
    const Json ada = SignIn("Ada");
    Operation(SignIn("Bob"), "group/leave", Json::Object({{"group_id", guild}}));
    Operation(ada, "group/delete", Json::Object({{"group_id", guild}}));
    const std::string again =
        Function(ada, "create_group", Json::Object({{"name", "Lantern Club"}}))["payload"]["guild_id"].AsString();
    ASSERT_FALSE(again.empty());
    // With the same id the comparison would not show that the card follows the name.
    ASSERT_NE(again, guild);
    guild = again;
    // Compares whole cells, progress included, so the new guild's card must also be untouched.
    EXPECT_EQ(Bingo("Ada", "info")["data"]["missionInfo"], card);
}

TEST_F(BingoTest, AClaimAskedAfterAgainLearnsWhetherItWasTheOnePaid) {
    for (int mid = 0; mid < 4; ++mid) Clear("Bob", mid);
    const int bid = Bingo("Bob", "info")["data"]["bid"].AsInt();
    // A bid left null is not sent at all, which asks about the current card.
    const auto line = [&](int step, const std::string& claimId, Json bidSent = {}) {
        Json body = Json::Object({{"step", step}, {"claimId", claimId}});
        if (!bidSent.IsNull()) body.Set("bid", bidSent);
        return Bingo("Bob", "rewardBingo", body);
    };
    EXPECT_EQ(line(0, "first")["code"], Json(200));
    // The retry is refused like any second claim, but the answer names the claim that was paid. A
    // game that lost the first answer finds its own id there and knows the reward is its own.
    const Json retried = line(0, "first");
    EXPECT_EQ(retried["code"], Json(8004));
    EXPECT_EQ(retried["claimId"], Json("first")) << "the retry learns it was paid";
    EXPECT_EQ(line(0, "second")["claimId"], Json("first")) << "a second claim learns it was not";
    EXPECT_TRUE(line(1, "first")["claimId"].IsNull()) << "nothing paid, no claim named";

    Calendar::Jump(TimeSpan::FromDays(6));
    SignIn("Bob");
    const auto rank = [&](const std::string& device, const std::string& claimId, Json bidSent = {}) {
        Json body = Json::Object({{"step", Json::Array({0})}, {"claimId", claimId}});
        if (!bidSent.IsNull()) body.Set("bid", bidSent);
        return Bingo(device, "rewardRank", body);
    };
    const Json paid = rank("Bob", "end");
    ASSERT_EQ(paid["code"], Json(200));
    const Json again = rank("Bob", "end again");
    EXPECT_EQ(again["code"], Json(8005));
    EXPECT_TRUE(again["data"]["rewardInfo"].Items().empty()) << "the grant of a refused claim stays empty";
    EXPECT_EQ(again["claimId"], Json("end"));
    // The refused claim gets the first grant back under claimed, apart from its own empty data, so
    // it can be shown without being paid twice.
    EXPECT_EQ(again["claimed"], paid["data"]);

    // The next week, claims of the earlier card are answered for that card, and nothing new is paid for it.
    Calendar::Jump(TimeSpan::FromDays(1));
    SignIn("Bob");
    SignIn("Ada");
    const Json earlier = line(0, "first", bid);
    EXPECT_EQ(earlier["code"], Json(8000));
    EXPECT_EQ(earlier["data"]["bid"], Json(bid));
    EXPECT_EQ(earlier["claimId"], Json("first"));
    EXPECT_EQ(rank("Bob", "end", bid)["claimId"], Json("end"));
    // Ada did not claim in time and gets 8000 for a card that is over. A card number that has not
    // been reached is refused with 8001 instead.
    EXPECT_EQ(rank("Ada", "late", bid)["code"], Json(8000));
    EXPECT_EQ(rank("Ada", "late", bid + 5)["code"], Json(8001));
    EXPECT_EQ(line(0, "now")["data"]["bid"], Json(bid + 1)) << "without a card named, the current one";
}

}  // namespace
}  // namespace orvale::backend
