/*
 * Runs the shop against small design tables and checks what a visitor to a tab would see, pay and
 * receive. The fixture starts a game with 100 gold and 100 jewels, and its helpers swap in shop
 * rows, open a tab and move the calendar. Each visit builds its section anew, so whatever lasts
 * from one visit to the next has to live outside it. Tables are therefore installed, and the clock
 * moved, before the visit that is to notice them.
 */
#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/ShopSection.h"
#include "game/shop/TabRefresh.h"
#include "support/Testing.h"

#include <set>

namespace orvale {
namespace {

using Names = std::vector<std::string>;

/// The clock starts at noon.
struct Sections : testing::Test {
    Sections() {
        // Without ads the HUD does not ask for the entries that Stock replaces.
        Settings::Override("adsFill", false);
        const auto save = Saves::After();
        save->Gold = 100;
        save->Jewel = 100;
        game.StartOn(*save);
        // Three goods share group 1, which the slot below names in FlashGrouping, and their costs
        // 11, 12 and 13 tell them apart. Tree_01 belongs to another tab, so it is no candidate
        // there.
        Design::Install("FlashSaleDesign",
                        "Key|ItemKey|TabID|CoinCost|GroupIndex\n"
                        "hua_01|hua_01|FlashSale|11|1\nhua_02|hua_02|FlashSale|12|1\nhua_03|hua_03|FlashSale|13|1\n"
                        "Tree_01|Tree_01|FlowerSeedFlash|5|0");
        // RandomItem is replaced by a good from the table above, whose CoinCost becomes the price.
        // The hours 0;6;12;18 cut the day into four periods, so a game begun at noon is in the one
        // that ends at 18:00.
        Stock("Slot|FlashSale|Coins|RandomItem|1|3|TimeRefresh;FlashSale|0;6;12;18|1");
    }

    static void Stock(const std::string& rows) {
        Design::Install(
            "ShopDesign",
            "Key|TabID|PurchaseType|ItemKey|ItemCount|PurchaseCount|SaleTypes|RefreshHours|FlashGrouping|PrefabName\n" +
                rows);
    }
    // A tab's refresh takes two rows: TabRefresh_ has the currency in Var_0, the diamond price in
    // Var_2 and the coin price in Var_3; TabRefreshCount_ has the number of refreshes in Var_3.
    static void Configure(const std::string& rows) {
        Design::Install("Shop_BaseDesign", "Key|Var_0|Var_1|Var_2|Var_3\n" + rows);
    }

    /// The tab as a visit to the shop finds it; null when it has nothing on sale.
    static std::shared_ptr<ShopSection> Visit(const std::string& tab) {
        std::vector<ShopData> entries = DataShop::GetAppearedDatas();
        std::erase_if(entries, [&](const ShopData& entry) { return entry->TabID != tab; });
        if (entries.empty()) return nullptr;
        const auto section = std::make_shared<ShopSection>(entries);
        section->SetTabDatas();
        return section;
    }
    static std::string Good() { return Visit("FlashSale")->First().ItemKey.at(0); }
    static Names Column(const ShopSection::Row& row, std::string BaseShopData::* column) {
        Names values;
        for (const ShopData& entry : row) values.push_back((*entry).*column);
        return values;
    }
    static void PassHours(double hours) { Calendar::Jump(TimeSpan::FromHours(hours)); }
    // The purchase is a task that may need further frames, so the game runs until it is done; the
    // result is false when the refresh is refused.
    bool Refresh(const std::shared_ptr<ShopSection>& section) {
        const Task<bool> refresh = TabRefresh::Buy(ShopController::Instance, section);
        game.Until([&] { return refresh.IsDone(); }, "the refresh");
        return refresh.Result();
    }
    UserData& User() { return game.Get<UserData>(); }

    Driver game;
};

// DailyDeals is in the order but has no entry, and Secret has an entry but no place in the order,
// which leaves two sections. Boxes fills rows of three: a, b and c make a full one, and the
// leftover d goes above it. The entry with the expand-board prefab has a row to itself.
TEST_F(Sections, FollowTheTabOrderWithAShortRowOnTop) {
    Stock(
        "a|Boxes\nb|Boxes\nc|Boxes\nd|Boxes\nwide|Energy||||||||ShopItemViewExpandBoard\nnarrow|Energy\nunlisted|"
        "Secret");
    Configure("TabOrder||Energy;DailyDeals;Boxes");
    const ShopSection::List sections = ShopSection::Build(ShopFrom::Lobby);
    ASSERT_EQ(sections.size(), 2);
    const auto keys = [&](int section, int row) {
        return Column(sections[section]->Rows().at(row), &BaseShopData::Key);
    };
    EXPECT_EQ(keys(0, 0), Names{"narrow"});
    EXPECT_EQ(keys(0, 1), Names{"wide"});
    EXPECT_EQ(keys(1, 0), Names{"d"});
    EXPECT_EQ(keys(1, 1), (Names{"a", "b", "c"}));
}

// At 17:00, five hours on, the slot still has its good and its count of 1, but is no longer new.
// At 18:00 it moves to hua_02, at midnight to hua_03 and at 6:00 back to hua_01, with the count at
// 0 each time.
TEST_F(Sections, AGroupedSlotKeepsItsGoodForThePeriodAndThenMovesOn) {
    const auto first = Visit("FlashSale");
    EXPECT_TRUE(first->First().IsNewItem);
    EXPECT_EQ(first->First().Cost, 11);
    EXPECT_EQ(first->EndTime(), AppUtils::GetFlooredGameTime_Day().AddHours(18));
    User().Shop->AddPurchaseCount("Slot");
    PassHours(5);
    EXPECT_FALSE(Visit("FlashSale")->First().IsNewItem);
    EXPECT_EQ(User().Shop->GetPurchaseCount("Slot"), 1);

    PassHours(1);
    for (const char* good : {"hua_02", "hua_03", "hua_01"}) {
        EXPECT_EQ(Good(), good);
        EXPECT_EQ(User().Shop->GetPurchaseCount("Slot"), 0);
        PassHours(6);
    }
}

TEST_F(Sections, AFlashSaleGoodIsGrantedOnceEvenWhenItsSlotWentWhileItWasBeingPaidFor) {
    // The count of a slot that is not rolled yet, as a guide resets it before the tab is shown.
    User().Shop->SetPurchaseCount("Slot", 0);
    const ShopData card = Visit("FlashSale")->Rows().at(0).at(0);
    const int stack = User().GetBoard(MergeBoardIdent::Main)->Stack.Count();
    // The slots are rolled anew (a reroll, the period's end) between the card's showing and its payment.
    User().Shop->GetBoard(MergeBoardIdent::Main).Clear();
    const Task<bool> purchase = ShopController::Instance->TryPurchase(card, "test");
    game.Until([&] { return purchase.IsDone(); }, "the purchase");
    EXPECT_TRUE(purchase.Result());
    // The price is the one on the card that the player tapped, which outlives the cleared board.
    EXPECT_EQ(User().Gold.Value(), 100 - card->Cost);
    EXPECT_EQ(User().GetBoard(MergeBoardIdent::Main)->Stack.Count(), stack + 1);
}

// With the clock a day back, the stored period would end at 18:00 of the day that is now ahead;
// the end must be 18:00 of the new today. After that the table no longer has the stored good, so
// the slot takes hua_05 before its period is over.
TEST_F(Sections, AFlashSaleStartsAfreshWhenTheClockIsPutBackOrItsGoodIsWithdrawn) {
    Visit("FlashSale");
    PassHours(-24);
    EXPECT_EQ(Visit("FlashSale")->EndTime(), AppUtils::GetFlooredGameTime_Day().AddHours(18));
    Design::Install("FlashSaleDesign", "Key|ItemKey|TabID|CoinCost|GroupIndex\nhua_05|hua_05|FlashSale|9|1");
    EXPECT_EQ(Good(), "hua_05");
}

// Tree_01 is the one good of this tab, so a change of goods cannot show the restock; the purchase
// count going from 1 to 0 does. The first round takes 10 diamonds and the second 15 coins, and the
// other currency must not move.
TEST_F(Sections, ARefreshTakesThePriceThatItShowsAndAlwaysRestocks) {
    Stock("Slot|FlowerSeedFlash|Coins|RandomItem|1|3|TimeRefresh;FlashSale|0");
    for (const auto& [terms, coins, diamonds] : {std::tuple{"Diamond||10|15", 0, 10}, {"Coin||10|15", 15, 0}}) {
        Configure(Format("TabRefresh_FlowerSeedFlash|{0}\nTabRefreshCount_FlowerSeedFlash||||2", terms));
        const auto section = Visit("FlowerSeedFlash");
        const int gold = User().Gold.Value(), jewel = User().Jewel.Value();
        User().Shop->AddPurchaseCount("Slot");
        EXPECT_EQ(TabRefresh::Of("FlowerSeedFlash")->Price, coins + diamonds);
        EXPECT_TRUE(Refresh(section));
        EXPECT_EQ(gold - User().Gold.Value(), coins);
        EXPECT_EQ(jewel - User().Jewel.Value(), diamonds);
        EXPECT_EQ(User().Shop->GetPurchaseCount("Slot"), 0);
    }
    // Both allowed refreshes are used up. The 85 gold left would pay the 15 asked, so the refusal
    // is due to the count, which midnight clears: noon and 13 hours is 1:00 of the next day.
    EXPECT_FALSE(Refresh(Visit("FlowerSeedFlash")));
    PassHours(13);
    EXPECT_TRUE(Refresh(Visit("FlowerSeedFlash")));
}

TEST_F(Sections, AVipsDiscountOnARefreshIsRoundedInTheirFavour) {
    Configure("TabRefresh_FlashSale|Diamond||30\nTabRefreshCount_FlashSale||||5");
    Design::Install("VipLevelDesign",
                    Format("Key|ShopPriceReduce\n{0}|15", SubscribeVIPController::Instance->VipLevel().Value()));
    EXPECT_EQ(TabRefresh::Of("FlashSale")->Price, 30);
    SubscribeVIPController::Instance->VipStatus() = SubscribeStatus::True;
    EXPECT_TRUE(Refresh(Visit("FlashSale")));
    // 15% off 30 is 25.5, which is charged as 25, so 75 of the 100 jewels stay. Before the
    // subscription the full 30 was shown.
    EXPECT_EQ(User().Jewel.Value(), 75);
}

// There are four packs for two slots, so the first two and the two of the reroll make up all four
// only if none repeats. p weighs 900 of 903, so a draw that did not leave out the packs already
// shown would almost surely bring it back.
TEST_F(Sections, TheStorePacksOfAShelfDifferFromEachOtherAndFromThoseBeforeARefresh) {
    Stock("A|InAppFlashSale|IA|||1|TimeRefresh|0;6;12;18\nB|InAppFlashSale|IA|||1|TimeRefresh|0;6;12;18");
    Design::Install("Shop_InAppDesign",
                    "Key|TabID|InAppKey\np|InAppFlashSale_Pack|p\nq|InAppFlashSale_Pack|q\nr|InAppFlashSale_Pack|r\ns|"
                    "InAppFlashSale_Pack|s");
    Design::Install(
        "InAppFlashSaleDesign",
        "Key|TabID|AppearChance\np|InAppFlashSale|900\nq|InAppFlashSale|1\nr|InAppFlashSale|1\ns|InAppFlashSale|1");
    const auto shelf = Visit("InAppFlashSale");
    const Names before = Column(shelf->Rows()[0], &BaseShopData::InAppKey);
    EXPECT_EQ(Column(Visit("InAppFlashSale")->Rows()[0], &BaseShopData::InAppKey), before);
    shelf->Reroll();
    std::set<std::string> seen(before.begin(), before.end());
    for (const ShopData& pack : shelf->Rows()[0]) seen.insert(pack->InAppKey);
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(Column(shelf->Rows()[0], &BaseShopData::Key), (Names{"A", "B"}));
}

// The times are in minutes: 120 on sale, then a pause of 60. The visits of a round come at 0 and
// 1.5 hours, with the product on sale, and at 2.5 hours, in the pause; at 3.5 hours the next round
// begins. The gap between Index 0 and 4 does not matter, and One follows Two again.
TEST_F(Sections, ALimitedTimeTabTakesItsProductsInTurnWithAPauseAfterEach) {
    Design::Install("Shop_InAppDesign",
                    "Key|TabID|Index|InAppKey|SaleTypes|RepeatInfo_Duration|RepeatInfo_Cooltime\n"
                    "One|LimitedTime|0|one|LimitedRepeat|120|60\nTwo|LimitedTime|4|two|LimitedRepeat|120|60");
    for (const char* product : {"One", "Two", "One"}) {
        EXPECT_EQ(Visit("LimitedTime")->First().Key, product);
        PassHours(1.5);
        EXPECT_EQ(Visit("LimitedTime")->First().Key, product);
        PassHours(1);
        EXPECT_FALSE(Visit("LimitedTime"));
        PassHours(1);
    }
}

TEST_F(Sections, MidnightRestocksTheDealsAndLowersPricesButEndsNoBooster) {
    // All three are bought once. Deal is limited to one purchase and Refill's cost rises with its
    // count, so both go back to 0, while Booster has no sale type and keeps its 1.
    Stock("Deal|DailyDeals|Free|Coin|1|1\nRefill|Energy|Free|Coin|1|0|IncreaseCost\nBooster|Energy|Free|Coin|1|0");
    const auto visitBoth = [] { Visit("DailyDeals"), Visit("Energy"); };
    visitBoth();
    for (const char* key : {"Deal", "Refill", "Booster"}) User().Shop->AddPurchaseCount(key);
    PassHours(13);
    visitBoth();
    EXPECT_EQ(User().Shop->GetPurchaseCount("Deal"), 0);
    EXPECT_EQ(User().Shop->GetPurchaseCount("Refill"), 0);
    EXPECT_EQ(User().Shop->GetPurchaseCount("Booster"), 1);
}

/// Each local event has a sale of its own, open while it runs; the goods of every event, as the grove's extra row, are
/// listed in it, and none of them is on sale while no event runs.
TEST(EventSales, OpenWithTheirEventAndListTheGenericGoodsInIt) {
    struct Case {
        const char* event;
        int opener;
        Names listed;
    };
    const Case cases[] = {
        {nullptr, 0, {}},
        {"Lemon", 100000, {"EventBoardExpand_0", "EventSale_Lemon_0", "EventSale_Lemon_1", "EventSale_Lemon_2"}},
        {"CityMan", 23999, {"EventSale_CityMan_0", "EventSale_CityMan_1", "EventSale_CityMan_2"}},
        {"Fortress", 100200, {"EventSale_Fortress_0", "EventSale_Fortress_1", "EventSale_Fortress_2"}},
    };
    for (const Case& c : cases) {
        Driver game;
        const auto save = Saves::After(100);
        if (c.event) {
            Saves::HoldEvent(*save, c.event, c.opener, TimeSpan::FromHours(1), TimeSpan::FromHours(60));
            Saves::Complete(*save, c.opener);
        }
        game.StartOn(*save);
        Names listed;
        for (const ShopData& entry : DataShop::GetAppearedDatas()) {
            if (!Strings::Contains(entry->TabID, "EventSale")) continue;
            listed.push_back(entry->Key);
            EXPECT_EQ(entry->TabID, std::string("EventSale_") + (c.event ? c.event : "")) << entry->Key;
        }
        std::ranges::sort(listed);
        EXPECT_EQ(listed, c.listed) << (c.event ? c.event : "no event");
    }
}

}  // namespace
}  // namespace orvale
