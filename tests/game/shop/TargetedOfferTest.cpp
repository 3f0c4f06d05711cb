/*
 * Follows offers that open for a player when conditions on energy and level are met. The fixture
 * installs an offer and its conditions as design rows, moves energy and the calendar, and reads
 * the state that the offers report. The condition test asks OfferConditions directly, and the last
 * test needs no offer in play, as it gets the popup and the button from a design row and a shop
 * entry.
 */
#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Strings.h"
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
        // Gives the offers time to see the new energy before their state is read.
        game.Wait(0.1f);
        return game.Get<TargetedOffers>().GetAdvancedOpenType(Design::Get<Shop_AdvancedDesign>(key));
    }

    const std::string key = "AdsRemovePack_0";
    Driver game;
};

// In hours from the first showing: it is up until 2, so at 3 it waits although energy is still
// low. It may return from 2 + 5 = 7 and is there at 8. That showing is over well before 17, when
// both allowed ones are spent. The energies after the 40 are all below 10, so the condition itself
// does not stand in the way.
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

// An empty list asks for nothing. With 7;5 energy would have to be below 10 as well, and of 5;6
// neither holds; in the last row the 7 that holds cannot make up for the 6 that does not.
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

TEST(TargetedOfferLooks, ThePopupAndTheButtonFollowTheKindTheTabAndWhetherADecorationIsSold) {
    const Driver game;
    // Lamp is the one decoration in this table, and it is what tells the first two cases apart:
    // one decoration among several items is enough to change both popup and button.
    Design::Install("LobbyObjectDesign", "Key|MapArea|ChangeableIndex\nLamp|FrontGate|0");
    struct Case {
        int popupType;
        const char *key, *tab, *items, *view, *button;
    };
    const Case cases[] = {
        {0, "Pack", "Offer_Pack", "Diamond;Energy", "ShopPackTimeLimit", "ButtonBuyItemTime"},
        {0, "Pack", "Offer_Pack", "Diamond;Lamp", "ShopPackTimeLimit2", "ButtonBuyLobbyObjectTime"},
        {0, "1st_Anniv_Statue", "Anniv1stPack_Statue", "Lamp", "ShopPackTimeLimit3", "ButtonBuyLobbyObjectTime"},
        {0, "1st_Anniv_PartyGarden", "Anniv1stPack_Party", "Lamp;Coin", "ShopPackTimeLimit3",
         "ButtonBuyLobbyObjectTime"},
        // Spring's flower dress keeps the plain popup, and a season's pack outside the pearl tab a plain button.
        {0, "SpringLobbyFlowerDress_599", "LobbySpringPack_Fountain", "Lamp", "ShopPackTimeLimit",
         "ButtonBuyLobbyObjectTime"},
        {0, "Pearls", "LobbySpringPack", "Lamp", "SummerPack", "ButtonPearlPack"},
        {0, "Pearls", "LobbySummerPack_Mansion", "Diamond", "ShopPackTimeLimit", "ButtonBuyItemTime"},
        {0, "Year", "Anniv1stPack", "Lamp", "ShopPackTimeLimit2", "Button1stYearPack"},
        {1, "Once", "Offer_Once", "Lamp", "ShopPackTimeLimit2", ""},
        {3, "Card", "Offer_Card", "Lamp", "ShopItemSimple", ""},
        {2, "1st_Anniv_StatueGardenSet", "Anniv1stPack", "", "ShopPackMultiple1stAniv", "Button1stYearPack"},
        {2, "Packs", "Offer_Packs", "", "ShopPackMultiple", "ButtonBuyItemSelect"},
    };
    for (const Case& row : cases) {
        Shop_AdvancedDesign offer;
        offer.ShopKey = row.key;
        offer.PopupType = row.popupType;
        BaseShopData entry;
        entry.Key = row.key;
        entry.TabID = row.tab;
        entry.ItemKey = Strings::Split(row.items, ';');
        EXPECT_EQ(TargetedOffers::ViewOf(offer, entry), row.view) << row.key << " in " << row.tab;
        // An empty name means that the offer has no button, as for the kinds 1 and 3.
        EXPECT_EQ(TargetedOffers::ButtonTemplateOf(offer, entry), row.button) << row.key << " in " << row.tab;
    }
}

}  // namespace
}  // namespace orvale
