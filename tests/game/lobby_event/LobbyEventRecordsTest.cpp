/*
 * Checks the player's stored lobby event data directly, without the controller: how records come
 * into being, what a claim needs, how shop groups are ordered and what a trip through JSON keeps.
 * Records are found by event key; some methods create a missing one, while GetLobbyEventData
 * returns null. The EventType of the installed row decides whether a new record gets the pass
 * members, so the fixture installs one event of each kind.
 */
#include "LobbyEventFixture.h"
#include "engine/base/JsonMapping.h"

namespace orvale {
namespace {

class LobbyEventRecords : public LobbyEventFixture {
protected:
    LobbyEventRecords() {
        Events(
            "Spring_0|EventPass||0|0|1|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Christmas_0|EventPoint||0|0|1|30|60|20211001|20211231|20211104|20211001|20211110\n");
    }
};

TEST_F(LobbyEventRecords, GettersCreateRecordsThatKeepTheirAddress) {
    EXPECT_EQ(Local().GetLobbyEventData("Christmas_0"), nullptr);
    EXPECT_EQ(Local().LobbyEventDatas.Count(), 0) << "asking does not create";
    // Creates the record and holds a reference to its balance while five more records are added. A
    // container that moved its elements as it grew would leave this reference dangling.
    ReactiveInt& balance = Local().GetEventPoint("Christmas_0");
    for (const char* key : {"Halloween_0", "Spring_0", "Easter_0", "Summer_0", "Anniversary1st"}) {
        Local().GetEventPoint(key);
    }
    Local().AddEventPoint("Christmas_0", 7);
    EXPECT_EQ(balance.Value(), 7) << "the first record was not moved by the others";
    // A record created through its points has no personal end yet.
    EXPECT_FALSE(Local().GetLobbyEventData("Christmas_0")->EventEndTime.IsSet());
}

TEST_F(LobbyEventRecords, OnlyAPassEventHasPassMembers) {
    const auto& spring = Local().TryAddLobbyEventData("Spring_0");
    // The pass members can be null, so this assertion ends the test before IsVip is dereferenced
    // below.
    ASSERT_TRUE(spring.IsVip && spring.GetRewardStep && spring.GetRewardStepVip);
    EXPECT_FALSE(spring.IsVip->Value());
    const auto& christmas = Local().TryAddLobbyEventData("Christmas_0");
    EXPECT_FALSE(christmas.IsVip || christmas.GetRewardStep || christmas.GetRewardStepVip);
    EXPECT_FALSE(Local().IsPassVip("Christmas_0"));
}

TEST_F(LobbyEventRecords, PassClaimsNeedTheVipPassForVipStepsAndCountOnce) {
    EXPECT_FALSE(Local().AcceptPassReward("Spring_0", 3, true));
    // Asking does not claim, so the claim on the next line still succeeds. No points were added
    // for step 3 either: the record looks only at the pass and at earlier claims, and whether a
    // step is reached is for the controller to check.
    EXPECT_TRUE(Local().CanGetPassReward("Spring_0", 3, false));
    EXPECT_TRUE(Local().AcceptPassReward("Spring_0", 3, false));
    EXPECT_FALSE(Local().AcceptPassReward("Spring_0", 3, false));
    Local().SetPassVip("Spring_0");
    // The same step was already claimed on the free side. The two sides are kept in separate
    // lists, so neither blocks the other.
    EXPECT_TRUE(Local().AcceptPassReward("Spring_0", 3, true));

    LobbyEventData& christmas = Local().TryAddLobbyEventData("Christmas_0");
    EXPECT_TRUE(christmas.AddGetRewardStep(1, false)) << "a list that was absent is created";
    EXPECT_FALSE(christmas.CanGetRewardStep(1, false));
}

TEST_F(LobbyEventRecords, GroupsAreWalkedInLayoutOrder) {
    EXPECT_EQ(Local().GetNextShopGroupKey("Christmas_0", "A"), "");
    // Groups keep the order in which they were added, here C, A, B, and are not sorted by name.
    // After the last one the answer is an empty string, and for an unknown key such as Z it is the
    // first group.
    for (const char* key : {"C", "A", "B"}) Local().SetShopProgresses("Christmas_0", {key, {}, {}});
    EXPECT_EQ(Local().GetNextShopGroupKey("Christmas_0", "C"), "A");
    EXPECT_EQ(Local().GetNextShopGroupKey("Christmas_0", "B"), "");
    EXPECT_EQ(Local().GetNextShopGroupKey("Christmas_0", "Z"), "C");
    Local().SetShopGroupOpened("Christmas_0", "A", 2);
    Local().SetShopGroupOpened("Christmas_0", "A", 1);
    EXPECT_EQ(Local().GetShopGroupData("Christmas_0", "A")->OpenType, 2) << "only ever raised";
    // Setting a known group again must keep its place; removing and adding it would put C behind
    // B.
    Local().SetShopProgresses("Christmas_0", {"C", DateTime(2021, 12, 1), DateTime(2021, 12, 8)});
    EXPECT_EQ(Local().GetShopGroupKeys("Christmas_0"), (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(LobbyEventRecords, ASaveKeepsTheOrderOfGroupsAndEventsAndTheirValues) {
    // Spring is created before Christmas, and the groups below are added from Mansion down to
    // Fountain. Both orders run against the alphabet, so a save that sorted its keys would fail
    // the checks.
    Local().GetEventPoint("Spring_0");
    Local().AddEventPoint("Christmas_0", 12);
    for (const char* key : {"Mansion", "FrontGate", "Fountain"}) {
        Local().SetShopProgresses("Christmas_0", {key, DateTime(2021, 12, 1), DateTime(2021, 12, 8)});
    }
    Local().SetShopGroupOpened("Christmas_0", "FrontGate", 1);
    Local().PurchaseItem("Christmas_0", "Row");
    Local().AcceptPassReward("Spring_0", 2, false);
    Local().SeasonalActivityStarTime = DateTime(9000, 1, 1).Ticks();

    const auto loaded = FromJsonText<LobbyEventLocal>(ToJsonText(Local()));
    EXPECT_EQ(loaded.LobbyEventDatas.Keys(), (std::vector<std::string>{"Spring_0", "Christmas_0"}));
    const auto christmas = loaded.GetLobbyEventData("Christmas_0");
    EXPECT_EQ(christmas->EventPoint.Value(), 12);
    EXPECT_EQ(loaded.GetShopGroupKeys("Christmas_0"), (std::vector<std::string>{"Mansion", "FrontGate", "Fountain"}));
    EXPECT_EQ(loaded.GetShopGroupData("Christmas_0", "FrontGate")->OpenType, 1);
    EXPECT_EQ(loaded.GetShopGroupData("Christmas_0", "Fountain")->EndTime, DateTime(2021, 12, 8));
    EXPECT_TRUE(christmas->IsPurchased("Row"));
    // The step can no longer be claimed, which shows that the claim itself was saved and loaded.
    EXPECT_FALSE(loaded.GetLobbyEventData("Spring_0")->CanGetRewardStep(2, false));
    EXPECT_EQ(loaded.SeasonalActivityStarTime, DateTime(9000, 1, 1).Ticks()) << "beyond what a double holds";
}

}  // namespace
}  // namespace orvale
