// The offers that sell decorations: each comes with its chapter or its season, with its button in the town, and
// once bought puts its decoration in its slot.
#include "driver/Script.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/city/MapDataLocal.h"
#include "game/economy/LevelData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/quests/QuestController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/ui/UIViewController.h"
#include "support/DecorationJourney.h"
#include "support/OffersResting.h"

namespace orvale {
namespace {

using enum ShopAdvancedAppearType;

struct DecorationOffer : DecorationJourney {
    /// The story stands before `quest`, at `level`, and of the targeted offers only `key` may open.
    void Before(int quest, int level, const std::string& key) {
        ReachQuest(quest, false);
        save->Level = level;
        save->Exp = LevelData::GetData(level)->Exp;
        save->Shop->SetEndTime("StarterPack_0", DateTime::Now().AddDays(-1));
        RestOffersBut(*save, key);
    }
    /// The player finishes the quest and reads its story until `view` opens over the town.
    void Finish(int quest, std::string_view view) {
        game.Get<QuestController>().CompleteQuest_Force(quest);
        game.Until(
            [&] {
                // Some lines are answered.
                if (game.Shown("answerButton")) game.Tap("answerButton");
                else if (game.Shown("ViewFullDialogue/touchBG")) game.Tap("ViewFullDialogue/touchBG");
                game.Wait(0.25f);
                return game.Shown(view);
            },
            view);
        game.Wait(1);
    }

    ShopAdvancedAppearType State(const std::string& key) {
        return game.Get<TargetedOffers>().GetAdvancedOpenType(Design::Get<Shop_AdvancedDesign>(key));
    }
    /// The decoration that the offer sells, and the slot it goes in. A copy, since a restart reloads the tables.
    LobbyObjectDesign DecorationOf(const std::string& key) {
        const LobbyObjectDesign decoration = Design::Get<LobbyObjectDesign>(DataShop::Require(key)->ItemKey.front());
        area = decoration.MapArea;
        number = decoration.ChangeableIndex;
        return decoration;
    }
    bool Owns(const LobbyObjectDesign& decoration) { return User().LobbyObjectData->HaveObject(decoration.Key); }
    int Diamonds() { return User().Jewel.Value(); }

    /// The decoration stands in its slot, in the save and, where its area is loaded, in the town.
    void ExpectPlaced(const LobbyObjectDesign& decoration, const std::string& sprite) {
        EXPECT_TRUE(Owns(decoration));
        const ChangeableObjData* saved = User().MapData->GetChangeable(area, number);
        ASSERT_TRUE(saved) << decoration.Key;
        EXPECT_EQ(saved->ImageIndex, TheSlotKindsVariantOf(decoration));
        if (SceneGame::Instance->mapManager->GetChangeable(area, number)) EXPECT_EQ(Look(), sprite);
    }
    /// Where the decoration stands among its slot's variants.
    int TheSlotKindsVariantOf(const LobbyObjectDesign& decoration) {
        for (const auto& kind : Design::All<ChangeableObjectDesign>()) {
            const auto at = std::ranges::find(kind.NeedLobbyObjects, decoration.Key);
            if (at != kind.NeedLobbyObjects.end()) return static_cast<int>(at - kind.NeedLobbyObjects.begin());
        }
        return -1;
    }

    /// Buys the open offer's popup at the store, which first is declined and changes nothing.
    void DeclineThenBuy(std::string_view view, const std::string& key) {
        const LobbyObjectDesign decoration = DecorationOf(key);
        const int diamonds = Diamonds();
        Settings::Override("storeOutcome", "cancel");
        Tap(std::string(view) + "/buy");
        game.Wait(1);
        EXPECT_TRUE(game.Shown(view));
        EXPECT_FALSE(Owns(decoration));
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_EQ(User().Shop->GetPurchaseCount(key), 0);

        Settings::Override("storeOutcome", "approve");
        Tap(std::string(view) + "/buy");
        game.Wait(3);
        EXPECT_FALSE(game.Shown(view));
        EXPECT_EQ(User().Shop->GetPurchaseCount(key), 1);
        const ShopData entry = DataShop::Require(key);
        const auto at = std::ranges::find(entry->ItemKey, "Diamond") - entry->ItemKey.begin();
        if (at < std::ssize(entry->ItemKey)) EXPECT_EQ(Diamonds(), diamonds + entry->ItemCount.at(at));
        // The town comes to the decoration's slot with the decoration in it, for the player to keep there.
        game.Until("ViewChangeObject");
        EXPECT_EQ(Look(), decoration.IconKey);
        Tap("btnSelect");
        game.Wait(1);
    }
};

TEST_F(DecorationOffer, TheArbourPackComesWithTheMazeAndBoughtPutsItsBenchInTheMazeLane) {
    const std::string key = "Offer_RoseArbour_0";
    Before(13040, 12, key);
    game.StartOn(*save);
    game.Settle();
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));
    EXPECT_EQ(State(key), CanAppear);

    Finish(13040, "ViewShopPackTimeLimit2");
    EXPECT_EQ(game.Text("ViewShopPackTimeLimit2/textTitles"), "Rose Arbour Pack");
    EXPECT_TRUE(game.Shown("ViewShopPackTimeLimit2/goRemainTime"));
    // Let go, it waits in the town with its own button, and nothing was bought.
    Tap("ViewShopPackTimeLimit2/btnHide");
    EXPECT_FALSE(game.Shown("ViewShopPackTimeLimit2"));
    EXPECT_TRUE(game.Shown("ButtonBuyLobbyObjectTime"));
    const LobbyObjectDesign bench = DecorationOf(key);
    EXPECT_FALSE(Owns(bench));

    Tap("ButtonBuyLobbyObjectTime");
    ASSERT_TRUE(game.Shown("ViewShopPackTimeLimit2"));
    DeclineThenBuy("ViewShopPackTimeLimit2", key);
    ExpectPlaced(bench, "deco_bench_arbour");
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));

    game.Restart();
    game.Settle();
    ExpectPlaced(bench, "deco_bench_arbour");
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));
    EXPECT_EQ(State(key), CantAppear);
}

TEST_F(DecorationOffer, TheWindmillIsOfferedOnACardWithoutAButtonAndComesBackTheNextDayIfDeclined) {
    const std::string key = "Offer_Windmill_0";
    Before(9040, 12, key);
    game.StartOn(*save);
    game.Settle();
    Finish(9040, "ViewShopItemSimple");
    EXPECT_EQ(game.Text("ViewShopItemSimple/textTitles"), "A windmill for the lane");
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewShopItemSimple"));
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));
    const LobbyObjectDesign windmill = DecorationOf(key);
    EXPECT_FALSE(Owns(windmill));

    Calendar::Jump(TimeSpan::FromHours(25));
    game.Restart();
    game.Until("ViewShopItemSimple");
    DeclineThenBuy("ViewShopItemSimple", key);
    ExpectPlaced(windmill, "deco_ornament_windmill");

    game.Restart();
    game.Settle();
    ExpectPlaced(windmill, "deco_ornament_windmill");
    EXPECT_EQ(State(key), CantAppear);
}

TEST_F(DecorationOffer, TheAnniversaryOffersItsKeepsakeAndLaterItsGardenPartyAndBothEndWithIt) {
    Before(22000, 12, "1st_Anniv_Statue");
    save->Shop->RemoveAdvanced("1st_Anniv_PartyGarden");
    game.StartOn(*save);
    game.Settle();
    EXPECT_EQ(State("1st_Anniv_Statue"), CanAppear);

    Finish(22000, "ViewShopPackTimeLimit3");
    EXPECT_EQ(game.Text("ViewShopPackTimeLimit3/textTitles"), "A keepsake of the year");
    // It runs as long as the player's own three days of the anniversary.
    EXPECT_EQ(User().Shop->GetAdvancedExpiredDate("1st_Anniv_Statue"),
              game.Get<LobbyEventController>().GetEventEndTime("Anniversary1st"));
    // The keepsake is looked at in its place, and the way back leads to the anniversary's popup, not another one.
    Tap("ViewShopPackTimeLimit3/info");
    game.Until("ViewLobbyEventChangeObject");
    EXPECT_FALSE(game.Shown("ViewShopPackTimeLimit3"));
    Tap("offerCancel");
    game.Until("ViewShopPackTimeLimit3");
    EXPECT_FALSE(game.Shown("ViewShopPackTimeLimit2"));
    EXPECT_FALSE(Owns(DecorationOf("1st_Anniv_Statue")));
    DeclineThenBuy("ViewShopPackTimeLimit3", "1st_Anniv_Statue");
    ExpectPlaced(DecorationOf("1st_Anniv_Statue"), "deco_statue_anniversary");

    for (const int quest : {22010, 22020}) game.Get<QuestController>().CompleteQuest_Force(quest);
    Finish(22030, "ViewShopPackTimeLimit3");
    EXPECT_EQ(game.Text("ViewShopPackTimeLimit3/textTitles"), "A party in the garden");
    Tap("ViewShopPackTimeLimit3/btnHide");
    EXPECT_TRUE(game.Shown("ButtonBuyLobbyObjectTime"));
    Tap("ButtonBuyLobbyObjectTime");
    EXPECT_TRUE(game.Shown("ViewShopPackTimeLimit3"));
    Tap("ViewShopPackTimeLimit3/btnHide");

    // The party ends with the anniversary, unbought, and is not made again.
    PassTime(TimeSpan::FromDays(3));
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));
    EXPECT_EQ(State("1st_Anniv_PartyGarden"), CantAppear);
    EXPECT_FALSE(Owns(DecorationOf("1st_Anniv_PartyGarden")));
    ExpectPlaced(DecorationOf("1st_Anniv_Statue"), "deco_statue_anniversary");
}

TEST_F(DecorationOffer, SpringsFlowerDressOpensInThePlainPopupAndIsAPageOfTheSpringCalendar) {
    const std::string key = "SpringLobbyFlowerDress_599";
    Before(7020, 9, key);
    game.StartOn(*save);
    game.Settle();
    Finish(7020, "ViewShopPackTimeLimit");
    EXPECT_EQ(game.Text("ViewShopPackTimeLimit/textTitles"), "Spring Flower Dress");
    Tap("ViewShopPackTimeLimit/btnHide");
    EXPECT_TRUE(game.Shown("ButtonBuyLobbyObjectTime"));

    Tap("springCalendarButton");
    game.Wait(1);
    Tap("summerBannerPage");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewShopPackTimeLimit"));
    DeclineThenBuy("ViewShopPackTimeLimit", key);
    ExpectPlaced(DecorationOf(key), "deco_topiary_flowerdress");
    EXPECT_FALSE(game.Shown("ButtonBuyLobbyObjectTime"));

    game.Restart();
    game.Settle();
    ExpectPlaced(DecorationOf(key), "deco_topiary_flowerdress");
}

}  // namespace
}  // namespace orvale
