/*
 * Follows the reward ad spots of a small town as quests and time bring them up and take them away.
 * The first test takes one spot from its quest through expiry to its successor; the second forces
 * redraws by publishing interactions and holds the list to the day's allowance.
 */
#include "engine/base/Design.h"
#include "game/city/SmallTown.h"
#include "game/city/ads/DailyAdSpots.h"
#include "game/city/ads/RewardAdsInteractionObj.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

constexpr int AdQuest = 9;
constexpr float Life = 60;
constexpr float CoolTime = 10;

class AdSpots : public SmallTown {
protected:
    static const DailyAdSpots::Areas& Listed() { return Map().AdSpots()->GetCurrentAdsInteractionArea(); }
    static std::vector<Ref<RewardAdsInteractionObj>> SpotsOn() {
        auto spots = City().GetComponentsInChildren<RewardAdsInteractionObj>();
        // The search also finds spots that are switched off, so they are dropped here.
        std::erase_if(spots, [](const auto& spot) { return !spot->IsOn(); });
        return spots;
    }
};

TEST_F(AdSpots, BeginAfterTheirQuestWhereThePlayerIsWorkingAndMoveOnWhenTheyExpire) {
    User().Quest->Opened.Assign({4, 3});
    Wait(3);
    User().Quest->Completed.Add(AdQuest);
    // The two waits bracket the delay: the spot comes between 1.3 and 1.5 seconds after the quest
    // is completed.
    Wait(1.3f);
    EXPECT_TRUE(SpotsOn().empty());
    Wait(0.2f);
    EXPECT_EQ(Listed(), DailyAdSpots::Areas{"Field"});
    const auto first = SpotsOn();

    // The spot came up at most 0.2 seconds before this wait, so 60 seconds more carry it past its
    // end.
    Wait(Life);
    EXPECT_TRUE(Listed().empty() && SpotsOn().empty());
    Wait(CoolTime);
    EXPECT_EQ(Listed(), DailyAdSpots::Areas{"Field"});
    ASSERT_EQ(SpotsOn().size(), 1u);
    // The area is the same as before, but the spot in it must be another object.
    EXPECT_NE(SpotsOn(), first);
}

TEST_F(AdSpots, NeverOutnumberWhatTheDayHasLeft) {
    // Five spots may appear but the day allows two, so the day's limit is the one that binds.
    Design::Install(
        "Shop_BaseDesign",
        "Key|Var_3\nLobbyInteractionAD_ChangeTime|1\nLobbyInteractionAD_AppearableCount|5\n"
        "LobbyInteractionAD_DailyMaxCount|2\nLobbyInteractionAD_AppearQuest|9\nLobbyInteractionAD_CoolTime|0");
    Open({AdQuest});
    Map().Init_MapArea("Hill", false);
    User().Quest->Opened.Assign({1, 3, 4});
    Wait(2);
    // With one spot left out, a third of the draws ask for two more.
    for (int round = 0; round < 40; ++round) {
        // Forty rounds make such a draw all but certain: missing a one in three chance each time
        // is about one in ten million.
        MapObjInteraction::Publish(MapObjInteraction::MapObjType::RewardAds,
                                   Listed().size() > 1 ? Listed().back() : "");
        Wait(0.1f);
        ASSERT_LE(Listed().size(), 2u);
    }
}

}  // namespace
}  // namespace orvale
