/*
 * Checks the rules of an event's decoration shop: how its groups get their dates, when a group
 * opens, what may be bought, and how decorations add up to reward levels. The fixture installs
 * small design tables; a test sets the date and, where it matters, the level, lets the controller
 * lay the groups out, then writes purchases into the local data and asks the controller what
 * follows. Date and level count at the moment of the layout, so they are set before the controller
 * is first used.
 */
#include "LobbyEventFixture.h"
#include "game/lobby_event/DataLobbyEventShop.h"
#include "game/lobby_event/LobbyEventShopDesign.h"

namespace orvale {
namespace {

using Progress = LobbyEventController::ProgressType;

/// Christmas with its shop in December, each group a week long.
class LobbyEventShop : public LobbyEventFixture {
protected:
    LobbyEventShop() {
        // Halloween runs through December as well, which lets the tests tell one event's purchases
        // from the other's.
        Events(
            "Christmas_0|EventPoint||9|0|1|30|60|20211125|20211231|20211231|20211201|20211231\n"
            "Halloween_0|EventPoint||9|0|1|30|60|20211001|20211231|20211231|20211001|20211231\n");
        Design::Install("LobbyObjectDesign",
                        "Key|NameKey|IconKey\nGate|Name_Gate|gate\nLamp|Name_Lamp|lamp\n"
                        "Bell|Name_Bell|bell\nStar|Name_Star|star");
        // A row with Index -1 is the header of its group and not for sale: it holds the days the
        // group lasts and how many decorations open the next one, here two of FrontGate's for
        // Fountain. PurchasableCount -1 sets no limit, and ResetType 1 makes FrontGate_Energy
        // count per day.
        Design::Install("LobbyEventShopDesign",
                        "Key|LobbyEvent|GroupKey|Index|Cost|PurchasableCount|ResetType|GroupMinOpenDays|"
                        "NextGroupMinBuyCount|LobbyObject|ItemKey|ItemCount|NeedCompleteQuest|NeedPurchaseItems\n"
                        "H_FrontGate|Christmas_0|FrontGate|-1||||7|2||||\n"
                        "H_Fountain|Christmas_0|Fountain|-1||||7|0||||\n"
                        "H_Mansion|Christmas_0|Mansion|-1||||7|0|||||\n"
                        "H_Terrarium|Christmas_0|Terrarium|-1||||7|0|||||\n"
                        "Christmas_0_CentralRoad_Base|Christmas_0|FrontGate|1|50|1|0|||Gate||||\n"
                        "FrontGate_Lamp|Christmas_0|FrontGate|2|20|1|0|||Lamp||||\n"
                        "FrontGate_Bell|Christmas_0|FrontGate|3|20|-1|0|||Bell||||\n"
                        "FrontGate_Energy|Christmas_0|FrontGate|4|5|2|1||||Energy|50||\n"
                        "Fountain_Star|Christmas_0|Fountain|1|10|1|0|||Star|||7|\n"
                        "Fountain_Need|Christmas_0|Fountain|2|10|1|0||||Coin|10||FrontGate_Lamp\n"
                        "Mansion_Energy|Christmas_0|Mansion|1|10|1|0||||huoli_wuqiong|30||\n"
                        "Halloween_Lamp|Halloween_0||1|10|1|0|||Lamp||||\n");
        // The levels stand out of order in the table, so a right answer cannot rest on row order.
        // E1 has no group and belongs to the event itself.
        Design::Install("LobbyEventShopRewardDesign",
                        "Key|LobbyEvent|ShopGroupKey|Level|PurchaseCount\n"
                        "L3|Christmas_0|FrontGate|3|6\nL1|Christmas_0|FrontGate|1|2\nL2|Christmas_0|FrontGate|2|4\n"
                        "E1|Christmas_0||1|1\n");
    }

    std::vector<std::string> Groups() { return Local().GetShopGroupKeys("Christmas_0"); }
    // Writes straight to the local data and asks the controller neither whether the row is open
    // nor whether it may still be bought, so a test can repeat a purchase.
    void Buy(const std::string& key) { Local().PurchaseItem("Christmas_0", key); }
    std::vector<std::string> Keys(const std::vector<const LobbyEventShopDesign*>& rows) {
        std::vector<std::string> keys;
        for (const auto* row : rows) keys.push_back(row->Key);
        return keys;
    }
};

TEST_F(LobbyEventShop, GroupsAreLaidOutFromTodayOrTheShopsFirstDayAndOnlyWhereTheyFit) {
    At(DateTime(2021, 12, 5, 9, 0, 0));
    Controller();
    // From 5 December the weeks begin on the 5th, 12th and 19th; a fourth from the 26th would end
    // on 2 January, after the event's last day.
    EXPECT_EQ(Groups(), (std::vector<std::string>{"FrontGate", "Fountain", "Mansion"})) << "Terrarium ends in January";
    const auto fountain = Local().GetShopGroupData("Christmas_0", "Fountain");
    EXPECT_EQ(fountain->OpenTime.ToString(), "2021-12-12 00:00:00");
    EXPECT_EQ(fountain->EndTime.ToString(), "2021-12-19 00:00:00");
}

TEST_F(LobbyEventShop, GroupsLaidOutBeforeTheShopOpensStartOnItsFirstDay) {
    At(DateTime(2021, 11, 28, 9, 0, 0));
    Controller();
    // Counted from 1 December, the fourth week runs from the 22nd to the 29th, so here Terrarium
    // fits.
    EXPECT_EQ(Groups(), (std::vector<std::string>{"FrontGate", "Fountain", "Mansion", "Terrarium"}));
    EXPECT_EQ(Local().GetShopGroupData("Christmas_0", "FrontGate")->OpenTime.ToString(), "2021-12-01 00:00:00");
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "FrontGate"), Progress::OpenScheduled);
}

TEST_F(LobbyEventShop, AHighLevelPlayerStartsChristmasAtTheMansionForGood) {
    At(DateTime(2021, 11, 28));
    user->Level = 14;
    Controller();
    EXPECT_EQ(Groups().front(), "Mansion");
    user->Level = 10;
    // At level 10 a fresh layout would begin with FrontGate; this call finds one in place and
    // leaves it.
    Controller().SetEventShopGroups();
    EXPECT_EQ(Groups().front(), "Mansion") << "a layout is never revised";
}

TEST_F(LobbyEventShop, AGroupOpensWhenItsDateHasComeAndThePreviousGroupHasSold) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    Controller();
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "FrontGate"), Progress::Progress);
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "Fountain"), Progress::OpenScheduled);
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "Nowhere"), Progress::None);

    // Fountain's date is 8 December, a week after FrontGate's, so from here on only the purchases
    // hold it back.
    At(DateTime(2021, 12, 8, 9, 0, 0));
    Complete(7);
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "Fountain"), Progress::Locked) << "FrontGate sold none";
    // FrontGate's header asks for two different decorations: two bells count as one, and the lamp
    // makes the second.
    Buy("FrontGate_Bell");
    Buy("FrontGate_Bell");
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "Fountain"), Progress::Locked) << "one decoration, twice";
    Buy("FrontGate_Lamp");
    EXPECT_EQ(Controller().GetProgressType("Christmas_0", "Fountain"), Progress::Progress);
}

TEST_F(LobbyEventShop, TheSeasonsProgressCountsEachGroupsDecorationsOnceForEachOfItsRewardLevels) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    Controller();
    EXPECT_EQ(Controller().GetShopProgress("Christmas_0"), 0);
    Buy("Christmas_0_CentralRoad_Base");
    Buy("FrontGate_Lamp");
    // The energy is no decoration, so the count stays at 2; it is added once for each of L1, L2
    // and L3, which gives 2 * 3 = 6.
    Buy("FrontGate_Energy");
    Local().PurchaseItem("Halloween_0", "Halloween_Lamp");
    ASSERT_EQ(Controller().GetShopRewardLevelCurrent("Christmas_0", "FrontGate").first, 2) << "decorations only";
    EXPECT_EQ(Controller().GetShopProgress("Christmas_0"), 6) << "three levels; the row without a group adds nothing";
    EXPECT_EQ(Controller().GetShopProgress("Halloween_0"), 0) << "no reward levels";
}

TEST_F(LobbyEventShop, PurchaseLimitsAndLocks) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    Controller();
    EXPECT_TRUE(Controller().IsShopItemPurchasable("Christmas_0", "FrontGate_Lamp"));
    EXPECT_EQ(Controller().GetPurchasableCount("Christmas_0", "FrontGate_Lamp"), 1);
    Buy("FrontGate_Lamp");
    EXPECT_FALSE(Controller().IsShopItemPurchasable("Christmas_0", "FrontGate_Lamp"));
    EXPECT_EQ(Controller().GetPurchasableCount("Christmas_0", "FrontGate_Lamp"), 0);

    // A row without a limit reports 1 however many were bought, so the number is not a stock that
    // runs down.
    for (int i = 0; i < 5; ++i) Buy("FrontGate_Bell");
    EXPECT_TRUE(Controller().IsShopItemPurchasable("Christmas_0", "FrontGate_Bell"));
    EXPECT_EQ(Controller().GetPurchasableCount("Christmas_0", "FrontGate_Bell"), 1);

    EXPECT_TRUE(Controller().IsShopItemLocked("Christmas_0", "Fountain_Star")) << "quest 7";
    EXPECT_FALSE(Controller().IsShopItemLocked("Christmas_0", "Fountain_Need"));
    // Fountain_Need wants the row FrontGate_Lamp, bought above under Christmas_0. Under
    // Halloween_0 it is locked although Halloween_Lamp sells the same decoration, since the need
    // names a row and not an object.
    Local().PurchaseItem("Halloween_0", "Halloween_Lamp");
    EXPECT_TRUE(Controller().IsShopItemLocked("Halloween_0", "Fountain_Need")) << "purchases count in their event";
}

TEST_F(LobbyEventShop, ADailyRowCountsAgainTheNextDay) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    LobbyEventData& data = Local().TryAddLobbyEventData("Christmas_0");
    EXPECT_EQ(data.GetPurchaseCount("FrontGate_Energy"), 0);
    data.AddPurchaseCount("FrontGate_Energy");
    data.AddPurchaseCount("FrontGate_Lamp");
    EXPECT_EQ(data.GetPurchaseCount("FrontGate_Energy"), 1) << "bought today";
    // Only fifteen hours have passed, but the date has changed, and that is what starts the count
    // again.
    At(DateTime(2021, 12, 2, 0, 0, 1));
    EXPECT_EQ(data.GetPurchaseCount("FrontGate_Energy"), 0);
    EXPECT_EQ(data.GetLatestResetTime("FrontGate_Energy").Day(), 2);
    EXPECT_EQ(data.GetPurchaseCount("FrontGate_Lamp"), 1) << "no daily reset";
}

TEST_F(LobbyEventShop, TheFreeRowOfTheLowLevelLayoutIsListedWithoutPoints) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    Controller();
    // No points have been added yet and the row costs 50: it is listed because the layout that
    // begins with FrontGate gives it away.
    EXPECT_EQ(Keys(Controller().GetPurchasableShopList("Christmas_0", "FrontGate")),
              (std::vector<std::string>{"Christmas_0_CentralRoad_Base"}));
    EXPECT_TRUE(Controller().GetPurchasableShopList("Christmas_0", "Fountain").empty()) << "not open yet";
    // Twenty points cover the lamp and the bell at 20 and the energy at 5; the row at 50 is still
    // there only because it is free.
    Local().AddEventPoint("Christmas_0", 20);
    EXPECT_EQ(Keys(Controller().GetPurchasableShopList("Christmas_0", "FrontGate")),
              (std::vector<std::string>{"Christmas_0_CentralRoad_Base", "FrontGate_Lamp", "FrontGate_Bell",
                                        "FrontGate_Energy"}));
    EXPECT_TRUE(Controller().HasPurchasableShop("Christmas_0"));
}

TEST_F(LobbyEventShop, TheFreeRowCostsItsPriceOnTheMansionLayout) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    user->Level = 14;
    Controller();
    EXPECT_FALSE(Controller().IsFreeTutorialShopItem("Christmas_0_CentralRoad_Base"));
}

TEST_F(LobbyEventShop, RewardLevelsCountDifferentDecorations) {
    At(DateTime(2021, 12, 1, 9, 0, 0));
    Controller();
    // The groups are laid out already, so the tables can now be replaced by six unlimited
    // decorations in one group.
    Design::Install("LobbyObjectDesign", "Key|NameKey|IconKey\nD1|N|i\nD2|N|i\nD3|N|i\nD4|N|i\nD5|N|i\nD6|N|i");
    std::string rows =
        "Key|LobbyEvent|GroupKey|Index|Cost|PurchasableCount|LobbyObject\nH|Christmas_0|FrontGate|-1|||\n";
    for (int i = 1; i <= 6; ++i) rows += Format("R{0}|Christmas_0|FrontGate|{0}|0|-1|D{0}\n", i);
    Design::Install("LobbyEventShopDesign", rows);
    Local().TryAddLobbyEventData("Christmas_0");
    // L3 asks for 6, so the ratio is the number of different decorations over 6. `exact` names the
    // level whose PurchaseCount is met to the number: with 5 bought, L2 (4) is passed and L3 is
    // not reached, so no row comes back.
    const struct {
        int bought;
        int level;
        float ratio;
        std::string exact;
    } cases[] = {{0, 0, 0.f, ""}, {2, 1, 2.f / 6, "L1"}, {5, 2, 5.f / 6, ""}, {6, 3, 1.f, "L3"}};
    // Carries over from case to case, so `cases` has to stay in rising order of `bought`.
    int bought = 0;
    for (const auto& c : cases) {
        while (bought < c.bought) Buy(Format("R{0}", ++bought));
        if (bought > 0) Buy("R1");  // again: it counts once
        EXPECT_EQ(Controller().GetCurrentShopRewardLevel("Christmas_0", "FrontGate"), c.level) << c.bought;
        EXPECT_FLOAT_EQ(Controller().GetShopRewardLevelRatio("Christmas_0", "FrontGate"), c.ratio) << c.bought;
        const auto* exact = Controller().IsShopRewardLevel("Christmas_0", "FrontGate");
        EXPECT_EQ(exact ? exact->Key : "", c.exact) << c.bought;
    }
    // The two calls count different things: the first gives the purchases that the top level asks
    // for, the second that level's number.
    EXPECT_EQ(Controller().GetShopRewardMaxLevel("Christmas_0", "FrontGate"), 6);
    EXPECT_EQ(Controller().GetCurrentShopRewardMaxLevel("Christmas_0", "FrontGate"), 3);
    EXPECT_EQ(Controller().GetShopRewardLevelDatas("Christmas_0", "").size(), 1u) << "the event's own levels";
}

TEST_F(LobbyEventShop, UnlimitedEnergyHasANameOfItsOwn) {
    // Unlimited energy takes a fixed term as its name and its item key as its sprite, while a
    // decoration is named by its LobbyObjectDesign row.
    DataLobbyEventShop energy(Design::Get<LobbyEventShopDesign>("Mansion_Energy"));
    EXPECT_EQ(energy.GetNameKey(), DataLobbyEventShop::UnlimitedEnergyTerm);
    EXPECT_EQ(energy.GetSprite(), "huoli_wuqiong");
    EXPECT_EQ(energy.GetItemRewardViewType(), ItemRewardViewType::Item);
    DataLobbyEventShop lamp(Design::Get<LobbyEventShopDesign>("FrontGate_Lamp"));
    EXPECT_EQ(lamp.GetNameKey(), "Name_Lamp");
    EXPECT_EQ(lamp.GetItemRewardViewType(), ItemRewardViewType::LobbyObject);
}

}  // namespace
}  // namespace orvale
