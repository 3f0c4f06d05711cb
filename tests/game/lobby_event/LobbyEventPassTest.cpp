/*
 * Checks the season pass: when a step counts as reached, how free and VIP rewards are claimed
 * singly or together, what buying the pass does and what a past pass still pays. Points go into
 * the player's event record, the controller compares them with NeedXP in the step table, and a
 * claim is noted in the record's free or VIP list while the reward goes to the player's balance.
 * The fixture binds the economy controllers to the same player, so payments show up in Coins() and
 * Diamonds().
 */
#include "LobbyEventFixture.h"
#include "engine/core/Container.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/lobby_event/pass/views/PassPurchaseAfterEvent.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestPassRateController.h"

namespace orvale {
namespace {

/// Spring and Easter with a pass of four steps: 0 pays nothing, 2 has no free reward, 3 is the last.
class LobbyEventPass : public LobbyEventFixture {
protected:
    LobbyEventPass() {
        Events(
            "Spring_0|EventPass||0|0|1|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Easter_0|EventPass||0|0|1|30|60|20211001|20211231|20211104|20211001|20211110\n");
        // NeedXP is a running total, not a price for each step: 130 points reach step 2 at 120,
        // and step 3 needs 200. An empty Reward means that the step can be claimed but pays
        // nothing on that side.
        Design::Install("LobbyEventSeasonPassDesign",
                        "Key|DataKey|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount\n"
                        "Spring_0_0|Spring_0|0|0||||\n"
                        "Spring_0_1|Spring_0|1|50|Coin|15|Diamond|3\n"
                        "Spring_0_2|Spring_0|2|120||0|Diamond|5\n"
                        "Spring_0_3|Spring_0|3|200|Coin|40|Diamond|7\n"
                        "Easter_0_0|Easter_0|0|0||||\n"
                        "Easter_0_1|Easter_0|1|50|Coin|15|Diamond|3");
        Design::Install("LevelDesign", "Key|Level|Exp\n1|1|0");
        Design::Install("VipLevelDesign", "Key|Level|ExtraEnergyLimit\n0|0|20");
        _economy.BindInstance(user);
        _economy.Bind<SubscribeVIPController>();
        _economy.Bind<EnergyController>();
        _economy.Bind<FundController>();
        _economy.Bind<LevelController>();
        _economy.Bind<RewardController>();
        _economy.Bind<ProductBuffController>();
        _economy.Bind<QuestPassRateController>();
        _economy.Bind<ItemCollectionController>();
        _economy.Initialize();
        _economy.Resolve<RewardController>();
    }

    // Adds to the record directly, without the controller and so without its category and
    // multiplier rules.
    void Earn(const std::string& key, int points) { Local().AddEventPoint(key, points); }
    // Creates the record if there is none, so it must not come before a check on the number of
    // records. The key must belong to a pass event, because the two lists are null for other
    // kinds.
    std::vector<int> Claimed(const std::string& key, bool isVip) {
        const LobbyEventData& data = Local().TryAddLobbyEventData(key);
        return (isVip ? data.GetRewardStepVip : data.GetRewardStep)->Items();
    }
    int Coins() const { return user->Gold.Value(); }
    int Diamonds() const { return user->Jewel.Value(); }
    float Buff() { return _economy.Resolve<ProductBuffController>().Buff().Value(); }

private:
    Container _economy;
};

TEST_F(LobbyEventPass, AStepIsClaimedOnceItIsReachedAndOnlyOnce) {
    // One point short of step 1. Step 0 needs nothing and is open, step 1 is the next to reach and
    // step 2 lies behind it; the single point earned below makes 50 and opens step 1.
    Earn("Spring_0", 49);
    EXPECT_EQ(Controller().GetStepState("Spring_0", 0), SeasonPassStepState::Unlock);
    EXPECT_EQ(Controller().GetStepState("Spring_0", 1), SeasonPassStepState::CurrentLock);
    EXPECT_EQ(Controller().GetStepState("Spring_0", 2), SeasonPassStepState::Lock);
    EXPECT_EQ(Controller().GetStepState("Spring_0", 4), SeasonPassStepState::Lock) << "no row";
    EXPECT_FALSE(Controller().AcceptReward("Spring_0", 1, false));

    Earn("Spring_0", 1);
    const int coins = Coins();
    EXPECT_TRUE(Controller().AcceptReward("Spring_0", 1, false));
    EXPECT_FALSE(Controller().AcceptReward("Spring_0", 1, false));
    // Read after both calls, so a second payment would show up as 30 instead of 15.
    EXPECT_EQ(Coins(), coins + 15);
    EXPECT_TRUE(Controller().IsAlreadyAcceptReward("Spring_0", 1, false));
    EXPECT_EQ(Controller().GetStepState("Spring_0", 1), SeasonPassStepState::Unlock) << "claims do not change states";
}

TEST_F(LobbyEventPass, VipRewardsWaitForThePassAndItsStepZeroPaysNothing) {
    Earn("Easter_0", 60);
    EXPECT_FALSE(Controller().AcceptReward("Easter_0", 1, true));
    // A refused claim must leave no mark, or the VIP reward would count as taken by the time the
    // pass is bought.
    EXPECT_TRUE(Claimed("Easter_0", true).empty());

    const int diamonds = Diamonds();
    Controller().SetPassVip("Easter_0");
    EXPECT_TRUE(Controller().IsVip("Easter_0"));
    // The purchase itself claims VIP step 0, which is why the list is not empty. Step 1 is within
    // reach at 60 points but still has to be claimed separately.
    EXPECT_EQ(Claimed("Easter_0", true), std::vector{0});
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FLOAT_EQ(Buff(), 0.0f) << "only Spring's pass buffs production";

    EXPECT_TRUE(Controller().AcceptReward("Easter_0", 1, true));
    EXPECT_EQ(Diamonds(), diamonds + 3);
    Controller().SetPassVip("Easter_0");
    EXPECT_EQ(Claimed("Easter_0", true), (std::vector{0, 1})) << "a second purchase records nothing new";
}

TEST_F(LobbyEventPass, SpringsPassFillsEnergyAndBuffsProductionToThePlayersEnd) {
    Controller().IsShopDuration(*Design::Find<LobbyEventDesign>("Spring_0"));
    // Low enough for the refill to show. The test asks only that energy rises above 3, not that it
    // reaches a certain limit.
    user->Energy = 3;
    Controller().SetPassVip("Spring_0");
    EXPECT_FLOAT_EQ(Buff(), 0.2f);
    EXPECT_GT(user->Energy.Value(), 3);
}

TEST_F(LobbyEventPass, AStepWithoutARewardIsRecordedAndGrantsNothing) {
    // Enough for step 2 at 120 but not for step 3 at 200. Step 2 pays diamonds on the VIP side
    // only.
    Earn("Spring_0", 130);
    const int coins = Coins(), diamonds = Diamonds();
    EXPECT_TRUE(Controller().AcceptReward("Spring_0", 2, false));
    EXPECT_EQ(Claimed("Spring_0", false), std::vector{2});
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Diamonds(), diamonds);
    int step = -1;
    Controller().AcceptReward("Spring_0", 1, false);
    EXPECT_FALSE(Controller().HaveUnreceivedRewardsWithoutVip("Spring_0", step)) << "steps 0 and 2 pay nothing";
    EXPECT_TRUE(Controller().HaveUnreceivedRewards("Spring_0", step)) << "the plain check counts them all";
    // The out value is the step that 130 points reach, although its free reward has been claimed
    // above.
    EXPECT_EQ(step, 2);
}

TEST_F(LobbyEventPass, ClaimAllPaysWhatIsReachedAndClaimEveryPaysTheWholeLadder) {
    Earn("Spring_0", 130);
    Controller().SetPassVip("Spring_0");
    const int coins = Coins(), diamonds = Diamonds();
    const auto pending = Controller().GetAllUnreceivedPassRewards("Spring_0");
    // Ordered by step, free before VIP. Free steps 0 and 2 are left out because they pay nothing,
    // VIP step 0 because the purchase claimed it, and step 3 because 130 points fall short of 200.
    EXPECT_EQ(pending, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}, {2, true}}));
    EXPECT_EQ(Controller().GetAllUnreceivedPassRewards("Spring_0"), pending) << "listing claims nothing";

    Controller().AcceptAllRewards("Spring_0");
    EXPECT_EQ(Coins(), coins + 15);
    EXPECT_EQ(Diamonds(), diamonds + 3 + 5);
    // Steps 0 and 2 are recorded on the free side as well, though the pending list did not name
    // them.
    EXPECT_EQ(Claimed("Spring_0", false), (std::vector{0, 1, 2}));
    EXPECT_EQ(Claimed("Spring_0", true), (std::vector{0, 1, 2}));
    EXPECT_TRUE(Controller().GetAllUnreceivedPassRewards("Spring_0").empty());

    // The result holds only what this call has claimed, here 40 coins and 7 diamonds. Steps taken
    // earlier do not come back, so the second call returns an empty list.
    const std::vector<RewardData> rest = Controller().AcceptEveryRewards("Spring_0");
    ASSERT_EQ(rest.size(), 2u) << "step 3, beyond the points, free then VIP";
    EXPECT_EQ(rest[0].Count, 40);
    EXPECT_EQ(rest[1].Count, 7);
    EXPECT_TRUE(Controller().AcceptEveryRewards("Spring_0").empty());
}

TEST_F(LobbyEventPass, APastPassPaysOutOnlyOnceItsPointsAreOver) {
    Earn("Easter_0", 60);
    // On 5 October the point window is open until 4 November, so the call has to leave the reached
    // step alone.
    Controller().TryStartPastPassRewards("Easter_0");
    EXPECT_TRUE(Claimed("Easter_0", false).empty()) << "the event still earns points";

    // The points ended on 4 November and the shop on 10 November 2021, so both windows are closed.
    At(DateTime(2022, 1, 2));
    int step = -1;
    EXPECT_TRUE(Controller().HaveUnreceivedRewardsWithoutVip("Easter_0", step));
    EXPECT_EQ(step, 1);
    Controller().TryStartPastPassRewards("Easter_0");
    EXPECT_EQ(Claimed("Easter_0", false), (std::vector{0, 1}));
    EXPECT_FALSE(Controller().HaveUnreceivedRewardsWithoutVip("Easter_0", step));
}

TEST_F(LobbyEventPass, QuestionsAboutAnEventWithoutARecordAnswerNo) {
    int step = -1;
    EXPECT_FALSE(Controller().IsVip("Easter_0"));
    EXPECT_FALSE(Controller().IsMaxStep("Easter_0"));
    EXPECT_FALSE(Controller().HaveUnreceivedRewardsWithoutVip("Easter_0", step));
    EXPECT_EQ(step, 0);
    // Counted after the questions about Easter, because none of them may create a record as a side
    // effect.
    EXPECT_EQ(Local().LobbyEventDatas.Count(), 0);
    EXPECT_EQ(Controller().GetMaxStep("Spring_0"), 3);
    EXPECT_EQ(Controller().GetPassTime(), 30);
}

TEST_F(LobbyEventPass, AnAfterEventOfferIsKeptForItsEventAndForgottenWithTheScene) {
    // Builds the controller before the offer is set. Building one clears the offers, as `next`
    // shows below, so a controller first made after Set would wipe out the value under test.
    Controller();
    PassPurchaseAfterEvent::Set("Easter_0");
    EXPECT_TRUE(PassPurchaseAfterEvent::Get("Easter_0"));
    EXPECT_FALSE(PassPurchaseAfterEvent::Get("Spring_0")) << "a cancelled offer leaves another event's purchase plain";
    LobbyEventController next(*user);
    EXPECT_FALSE(PassPurchaseAfterEvent::Get("Easter_0")) << "a new game scene starts without offers";
}

}  // namespace
}  // namespace orvale
