// A line of the guild bingo pays a player once a week, whichever guild they are in: one who clears a card alone,
// takes its lines, leaves and founds another guild is paid no line of that week again, neither by claiming it on
// the new card nor with the rank reward at the end.

#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

struct GuildBingoWeekTest : LiveServer {
    /// Budgets that the many deliveries of a whole card stay within.
    static Json Settings() {
        return Json::Object({{"backendAddressCallBurst", 100000},
                             {"backendAddressCallsPerSecond", 100000},
                             {"backendCallBurst", 100000},
                             {"backendCallsPerSecond", 100000}});
    }

    static Json Bingo(const Player& player, const std::string& guild, const std::string& command, Json body) {
        return Command(player, "guildBingo/" + command, body.Set("groupId", guild));
    }

    /// Delivers to every cell of the guild's card as often as it asks; the card's state then.
    static Json ClearAlone(const Player& player, const std::string& guild) {
        const Json card = Bingo(player, guild, "info", Json::Object())["data"];
        for (const Json& cell : card["missionInfo"].Items()) {
            Json items = Json::Array();
            for (int i = 0; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);
            for (int k = 0; k < cell["goal_progress"].AsInt(); ++k) {
                const Json delivered =
                    Bingo(player, guild, "submit", Json::Object({{"mid", cell["mid"]}, {"items", items}}));
                EXPECT_EQ(delivered["code"], Json(200)) << delivered.Dump().substr(0, 200);
            }
        }
        return Bingo(player, guild, "info", Json::Object())["data"];
    }

    /// The code of the claim of each of the lines from `first` to `last` on the guild's card.
    static std::vector<int> ClaimLines(const Player& player, const std::string& guild, int bid, int first = 0,
                                       int last = 8) {
        std::vector<int> codes;
        for (int step = first; step <= last; ++step) {
            const Json claim =
                Json::Object({{"step", step}, {"bid", bid}, {"claimId", guild + "-" + std::to_string(step)}});
            codes.push_back(Bingo(player, guild, "rewardBingo", claim)["code"].AsInt());
        }
        return codes;
    }

    static std::string Found(const Player& leader, const std::string& name) {
        return Function(leader, "create_group", Json::Object({{"name", name}, {"open", true}}))["payload"]["guild_id"]
            .StringOr();
    }
};

TEST_F(GuildBingoWeekTest, ALinePaysOnceAWeekWhicheverGuildThePlayerIsIn) {
    // A Monday noon: the card is in play.
    Start(Settings(), "--now 2026-03-02T12:00:00");
    const Player ada = SignUp("ada");
    const std::string first = Found(ada, "Heron Club");
    ASSERT_FALSE(first.empty());
    const Json cleared = ClearAlone(ada, first);
    ASSERT_GE(cleared["my_point"].AsInt(), 50);
    const int bid = cleared["bid"].AsInt();
    EXPECT_EQ(ClaimLines(ada, first, bid), std::vector<int>(9, 200));

    // She leaves, and her guild goes with her; she founds another and clears its card as well. Her deliveries count
    // on it, but its lines are hers already.
    ASSERT_TRUE(Operation(ada, "group/leave", Json::Object({{"group_id", first}})).Find("code") == nullptr);
    const std::string second = Found(ada, "Willow Club");
    ASSERT_FALSE(second.empty());
    const Json again = ClearAlone(ada, second);
    EXPECT_GE(again["my_point"].AsInt(), 50);
    EXPECT_EQ(again["rewardedInfo"].Items().size(), 9u) << again["rewardedInfo"].Dump();
    EXPECT_EQ(ClaimLines(ada, second, bid, 0, 4), std::vector<int>(5, 8004));
    // A claim of hers asked after again still learns that it was the one paid.
    const Json asked =
        Bingo(ada, second, "rewardBingo", Json::Object({{"step", 0}, {"bid", bid}, {"claimId", first + "-0"}}));
    EXPECT_EQ(asked["claimId"].StringOr(), first + "-0") << asked.Dump().substr(0, 300);

    // At the week's end, the rank reward pays her tier, and none of the lines that she has not claimed on this card.
    Start(Settings(), "--now 2026-03-08T12:00:00");
    const Json end =
        Bingo(ada, second, "rewardRank", Json::Object({{"step", Json::Array({5, 6, 7, 8})}, {"bid", bid}}));
    ASSERT_EQ(end["code"], Json(200)) << end.Dump();
    EXPECT_EQ(end["data"]["rewardInfo"].Items().size(), 1u) << end.Dump();
    EXPECT_TRUE(end["data"]["stepRewardInfo"].Items().empty()) << end.Dump();
}

}  // namespace
}  // namespace orvale::backend
