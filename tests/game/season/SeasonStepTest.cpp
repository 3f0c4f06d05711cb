/*
 * Checks the steps of the season's own pass: experience shows how far the player could go,
 * UnlockStep how far the steps were opened, and the two claim lists what was already paid. Tests
 * often write these record fields directly, which skips the items a step would cost, and then ask
 * the step controller about states, claims and what is still owed.
 */
#include "SeasonFixture.h"

namespace orvale {
namespace {

using State = SeasonPassStepState;

class SeasonStepTest : public SeasonFixture {
protected:
    SeasonStepTest() { StartSeason(); }
};

TEST_F(SeasonStepTest, ExperienceReachesAStepAtExactlyItsNeed) {
    // Needs are 10, 30 and 60, so 9 is short of step 1 and 10 reaches it; 500 stops at step 3, the
    // last row.
    for (const auto [exp, step] : {std::pair{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {500, 3}}) {
        Record().Exp = exp;
        EXPECT_EQ(Steps().RewardStep().Value(), step) << exp;
    }
}

TEST_F(SeasonStepTest, TheNextStepUnlocksWithExperienceAndUsableItemsOnly) {
    Record().Exp = 10;
    EXPECT_EQ(Steps().GetStepState(1), State::CurrentLock);
    PutOnSeasonBoard({ItemType::huaquan_03});
    // PutOnSeasonBoard returns nothing, so the item is looked up on the board. The copied pointer
    // shares the item with its cell, so the change below reaches the board.
    ItemLocalPtr inBubble;
    for (ItemLocalPtr& cell : user->GetBoard(MergeBoardIdent::Season)->BoardItems)
        if (cell && cell->ItemType == ItemType::huaquan_03 && !cell->IsBlocked()) inBubble = cell;
    inBubble->InsideBubble = true;
    EXPECT_EQ(Steps().GetStepState(1), State::CurrentLock);

    PutOnSeasonBoard({ItemType::huaquan_03});
    EXPECT_EQ(Steps().GetStepState(1), State::CurrentPossibleUnlock);
    EXPECT_EQ(Steps().GetStepState(2), State::Lock);
    EXPECT_FALSE(Steps().TryUnlockStep(2));

    EXPECT_TRUE(Steps().TryUnlockStep(1));
    EXPECT_EQ(Steps().GetStepState(1), State::Unlock);
    EXPECT_EQ(Record().UnlockStep.Value(), 1);
    // Only the usable one went; the one in its bubble stays.
    EXPECT_EQ(CountOnSeasonBoard(ItemType::huaquan_03), 0);
    const auto& cells = user->GetBoard(MergeBoardIdent::Season)->BoardItems;
    EXPECT_NE(std::ranges::find(cells, inBubble), cells.end());
}

TEST_F(SeasonStepTest, EachRewardIsClaimedOnceAndVipOnlyWithThePass) {
    Record().Exp = 10;
    Record().UnlockStep = 1;
    const int coins = user->Gold.Value();
    EXPECT_TRUE(Steps().AcceptReward(1, false));
    EXPECT_FALSE(Steps().AcceptReward(1, false));
    EXPECT_EQ(user->Gold.Value(), coins + 20);

    EXPECT_FALSE(Steps().AcceptReward(1, true));
    EXPECT_FALSE(Steps().AcceptReward(2, false));
    Season().SetVip();
    EXPECT_FALSE(Steps().AcceptReward(0, true));  // recorded by the purchase
    const int diamonds = user->Jewel.Value();
    EXPECT_TRUE(Steps().AcceptReward(1, true));
    EXPECT_EQ(user->Jewel.Value(), diamonds + 2);
}

TEST_F(SeasonStepTest, OwedRewardsAreListedAndPaidWithoutThePassOnlyFree) {
    Record().Exp = 30;
    Record().UnlockStep = 2;
    Record().GetRewardStep.Add(0);
    // The 2 is a step, not a count of rewards: it is the same before and after the two free ones
    // are paid.
    EXPECT_EQ(Steps().HaveUnreceivedRewards(), 2);
    EXPECT_TRUE(Steps().RewardAvailable().Value());

    std::string decoration;
    EXPECT_EQ(Steps().GetAllUnreceivedRewards(decoration), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
    EXPECT_EQ(decoration, "");

    const int coins = user->Gold.Value();
    Steps().AcceptAllRewards();
    EXPECT_EQ(user->Gold.Value(), coins + 50);
    EXPECT_EQ(Record().GetRewardStep.Items(), (std::vector{0, 1, 2}));
    EXPECT_TRUE(Record().GetRewardStepVip.Items().empty());
    EXPECT_FALSE(Steps().RewardAvailable().Value());
    EXPECT_EQ(Steps().HaveUnreceivedRewardsWithoutVip(), std::nullopt);
    // Without the pass every VIP reward stays owed.
    EXPECT_EQ(Steps().HaveUnreceivedRewards(), 2);
}

TEST_F(SeasonStepTest, TheVipStepOneDecorationIsReportedWhateverCameLater) {
    Design::Install("SeasonPassStepDesign",
                    "Key|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount\n"
                    "0|0|0|Coin|10|Diamond|1\n1|1|10|Coin|20|Diamond|2\n2|2|30|Coin|30|Christmas_0_Mansion_Mansion|1");
    Record().Exp = 30;
    Record().UnlockStep = 2;
    Record().IsVip = true;
    Record().GetRewardStepVip.Add(0);
    std::string decoration;
    const auto owed = Steps().GetAllUnreceivedRewards(decoration);
    // Free steps 0, 1 and 2 and VIP steps 1 and 2 make five. VIP step 2, which comes later with
    // Christmas_0_Mansion_Mansion, must not replace the decoration reported for step 1.
    EXPECT_EQ(owed.size(), 5u);
    EXPECT_EQ(decoration, SeasonPassStepController::VipStepOneDecoration);
}

TEST_F(SeasonStepTest, PastRewardsWaitForTheSeasonsEventToEnd) {
    Record().Exp = 10;
    Record().UnlockStep = 1;
    Steps().TryStartPastRewards();
    EXPECT_TRUE(Record().GetRewardStep.Items().empty());

    // 1 January 2027 is past the last point day of Christmas_0, 31 December 2026, the lobby event
    // named in the season's row; from then on the free steps 0 and 1 are claimed in one call.
    Calendar::Jump(DateTime(2027, 1, 1) - DateTime::Now());
    Steps().TryStartPastRewards();
    EXPECT_EQ(Record().GetRewardStep.Items(), (std::vector{0, 1}));
}

TEST_F(SeasonStepTest, RewardsAvailableCountsTheUnlockedStepsOfBothKinds) {
    EXPECT_TRUE(Steps().RewardAvailable().Value());
    Record().GetRewardStep.Add(0);
    EXPECT_FALSE(Steps().RewardAvailable().Value());
    // The flag is set directly, since SetVip would also record VIP step 0 and leave nothing to
    // claim.
    Record().IsVip = true;
    EXPECT_TRUE(Steps().RewardAvailable().Value());
}

}  // namespace
}  // namespace orvale
