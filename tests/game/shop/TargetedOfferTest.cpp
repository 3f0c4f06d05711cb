#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "game/data/UserData.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using enum ShopAdvancedAppearType;

/// An offer that stays 2 hours, twice, 5 hours apart. It has a button only, and no popup of its own accord.
struct TargetedOffer : testing::Test {
    TargetedOffer() {
        game.StartPastTutorial();
        User().Energy = 50;
        Design::Install(
            "Shop_AdvancedDesign",
            "Key|ShopKey|AppearedHours|MaxAppearCount|ReappearedHours|PopupShowType\n" + key + "|" + key + "|2|2|5|1");
    }

    /// Kind 5 is energy below 10, 6 a level of 4 or more and 7 a level below 9.
    void OpensWhen(const std::string& all, const std::string& any) {
        Design::Install("Shop_AdvancedConditionDesign",
                        "Key|ShopKey|CanAppliedAgain|EnergyLess|LevelHigher|LevelLower|ConditionAnd|ConditionOr\n" +
                            key + "_0|" + key + "|1|10|4|9|" + all + "|" + any);
    }
    UserData& User() { return game.Get<UserData>(); }
    ShopAdvancedAppearType StateAtEnergy(int energy) {
        game.Wait(0.1f);  // The recharge catches up with the calendar first.
        User().Energy = energy;
        game.Wait(0.1f);
        return game.Get<TargetedOffers>().GetAdvancedOpenType(Design::Get<Shop_AdvancedDesign>(key));
    }

    const std::string key = "AdsRemovePack_0";
    Driver game;
};

TEST_F(TargetedOffer, OpensWhenItsConditionComesTrueAndReturnsOnlyAsOftenAsAllowed) {
    OpensWhen("5", "");
    game.Get<TargetedOffers>().Initialize();
    EXPECT_EQ(StateAtEnergy(40), CanAppear);
    EXPECT_EQ(StateAtEnergy(5), Appeared);
    Calendar::Jump(TimeSpan::FromHours(3));
    EXPECT_EQ(StateAtEnergy(4), WaitingForNextAppear);
    Calendar::Jump(TimeSpan::FromHours(5));
    EXPECT_EQ(StateAtEnergy(3), Appeared);
    Calendar::Jump(TimeSpan::FromHours(9));
    EXPECT_EQ(StateAtEnergy(2), CantAppear);
    EXPECT_EQ(User().Shop->GetAdvanced(key).AppearedCount, 2);
}

TEST_F(TargetedOffer, NeedsAllOfOneListAndAnyOfTheOther) {
    struct Case {
        const char *all, *any;
        bool met;
    };
    // Only kind 7 holds for this player.
    for (const Case& row :
         {Case{"7", "", true}, {"7;5", "", false}, {"", "5;7", true}, {"7", "5;6", false}, {"6", "7", false}}) {
        OpensWhen(row.all, row.any);
        EXPECT_EQ(OfferConditions::IsMet(*OfferConditions::GetConditionData(key, 0)), row.met)
            << row.all << " / " << row.any;
    }
}

}  // namespace
}  // namespace orvale
