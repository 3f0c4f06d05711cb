/*
 * Buys things in a running game: with coins and diamonds at a price from the shop table, and with
 * money through the store's view. A purchase is a task that needs the game to keep running, so Ask
 * starts one and Answer plays on until it is done; a test can tap in the store in between. Kill
 * and Start show what reached the save.
 */
#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/data/UserData.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/PurchaseGroupDataLocal.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/SpendGroup.h"
#include "platform/Store.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// 120 diamonds for $2.99, once.
const std::string Pack = "AdsRemovePack_0";

struct Purchases : testing::Test {
    Purchases() {
        // Without ads the HUD does not ask for the entries that Stock replaces.
        Settings::Override("adsFill", false);
        const auto save = Saves::After();
        save->Gold = 1000;
        save->Jewel = 50;
        game.StartOn(*save);
    }

    static void Stock(const std::string& rows) {
        Design::Install("ShopDesign",
                        "Key|TabID|PurchaseType|Cost|ItemKey|ItemCount|PurchaseCount|SaleTypes|Cost_IncreasedMultiple|"
                        "Cost_MaxValue|LimitedInfo_PurchaseCount|LimitedInfo_Cooltime\n" +
                            rows);
    }
    // Looked up anew at each call, so the helpers still reach the current record and shop after
    // Kill and Start.
    UserData& User() { return game.Get<UserData>(); }
    ShopController& Shop() { return game.Get<ShopController>(); }
    Task<bool> Ask(const std::string& key) { return Shop().TryPurchase(DataShop::Require(key), "test"); }
    bool Answer(const Task<bool>& purchase) {
        game.Until([&] { return purchase.IsDone(); }, "the purchase");
        return purchase.Result();
    }
    bool Buy(const std::string& key) { return Answer(Ask(key)); }

    Driver game;
};

TEST_F(Purchases, EachOneIsPaidOnceUntilTheStockIsGone) {
    // Two purchases at 300 leave 400 of the 1000 coins and add 10 diamonds; the third exceeds the
    // entry's count of 2.
    Stock("Gems|Boxes|Coins|300|Diamond|5|2");
    EXPECT_TRUE(Buy("Gems"));
    EXPECT_TRUE(Buy("Gems"));
    EXPECT_FALSE(Buy("Gems"));
    EXPECT_EQ(User().Gold.Value(), 400);
    EXPECT_EQ(User().Jewel.Value(), 60);
}

TEST_F(Purchases, AGrowingPriceStopsAtItsCapHoweverOftenItGrew) {
    Stock("Refill|Energy|Diamonds|10|Energy|100|0|IncreaseCost|2|160");
    // The price doubles from 10: after 4 purchases it is 10 x 16 = 160, the cap. Uncapped, 28
    // purchases would give 2684354560, too much for a signed 32-bit int, and 2000 would exceed
    // even a double, so the cap has to hold beyond the range of the arithmetic.
    for (const auto [bought, price] : {std::pair{0, 10}, {1, 20}, {4, 160}, {5, 160}, {28, 160}, {2000, 160}}) {
        User().Shop->SetPurchaseCount("Refill", bought);
        EXPECT_EQ(Shop().GetCost(*DataShop::Require("Refill")), price) << bought;
    }
}

TEST_F(Purchases, AnEntryGivenAsARewardCostsNothing) {
    Stock("Gems|Boxes|Coins|300|Diamond|5");
    Shop().PurchasedMsg_Force("Gems");
    EXPECT_EQ(User().Gold.Value(), 1000);
    EXPECT_EQ(User().Jewel.Value(), 55);
}

TEST_F(Purchases, EntriesOfOneLimitedTabEachHaveTheirOwnLimitAndCoolDown) {
    // Both have a limit of 1, A with two hours to cool down and B with 0. After two hours A can be
    // bought again and B cannot: 0 means no return, not an instant one.
    Stock(
        "A|LimitedTime|Coins|1|Diamond|1|0|LimitedPurchase|||1|2\nB|LimitedTime|Coins|1|Diamond|1|0|LimitedPurchase|||"
        "1|0");
    EXPECT_TRUE(Buy("A"));
    EXPECT_FALSE(Buy("A"));
    EXPECT_TRUE(Buy("B"));
    Calendar::Jump(TimeSpan::FromHours(2));
    game.Wait(1);
    EXPECT_TRUE(Buy("A"));
    EXPECT_FALSE(Buy("B"));
}

TEST_F(Purchases, OnlyAnApprovedPaymentGrants) {
    for (const char* refusal : {"storeCancel", "storeFail", ""}) {
        // A payment is failed on purpose only in the developer's build, which shows the button for it.
        const bool developer = std::string_view(refusal) == "storeFail";
        Settings::Override("developerButton", developer);
        const Task<bool> purchase = Ask(Pack);
        game.Until("storeApprove");
        EXPECT_EQ(game.Shown("storeFail"), developer) << refusal;
        if (*refusal) game.Tap(refusal);
        else game.Back();
        EXPECT_FALSE(Answer(purchase)) << refusal;
        // Leaving the store with Back must not fall through to the game's own exit view.
        EXPECT_FALSE(game.Shown("ViewExitGame"));
    }
    EXPECT_EQ(User().Jewel.Value(), 50);
    EXPECT_FALSE(User().Shop->IsPayUser);

    const Task<bool> purchase = Ask(Pack);
    EXPECT_FALSE(Answer(Ask(Pack))) << "a second tap while the store is open";
    game.Tap("storeApprove");
    EXPECT_TRUE(Answer(purchase));
    game.Kill();
    game.Start();
    EXPECT_EQ(User().Jewel.Value(), 170);
    EXPECT_TRUE(User().Shop->IsPayUser);
    EXPECT_FALSE(Buy(Pack));
}

TEST_F(Purchases, APaymentThatTheGameMissedIsGrantedOnceAtTheNextStart) {
    Settings::Override("storeOutcome", "approve");
    // Paying at the store itself, past ShopController, leaves a receipt that the game has not
    // granted yet; the next start must find it and add the 120 diamonds.
    const auto payment = Store::Purchase({.id = DataShop::Require(Pack)->InAppKey}, Pack);
    game.Until([&] { return payment.IsDone(); }, "the store");
    const StoreReceipt receipt = *payment.Result().receipt;

    game.Kill();
    game.Start();
    game.Wait(1);
    EXPECT_EQ(User().Jewel.Value(), 170);
    EXPECT_TRUE(Store::PendingReceipts().empty());

    // As after a crash between the save and the confirmation.
    Shop().PruchasedMsgProduct(receipt);
    EXPECT_EQ(User().Jewel.Value(), 170);
}

TEST_F(Purchases, AnUnknownProductMakesNoPayer) {
    ExpectError("No entry sells the store product nonsense");
    Shop().PruchasedMsgProduct({.orderId = "1", .productId = "nonsense", .date = DateTime::UtcNow()});
    EXPECT_FALSE(User().Shop->IsPayUser);
    EXPECT_TRUE(User().PurchaseData->Datas.empty());
}

TEST_F(Purchases, EveryPackOfAFlashSaleCanBeRolled) {
    Design::Install("InAppFlashSaleDesign", "Key|TabID|AppearChance\nnever|T|0\nfirst|T|1\nlast|T|1\nother|U|9");
    std::map<std::string, int> rolls;
    // The entry called never has chance 0 and other belongs to tab U, so two keys remain with
    // equal chances, about 500 of 1000 each. The standard deviation is about 16, so 60 leaves room
    // for nearly four of them.
    for (int i = 0; i < 1000; ++i) ++rolls[DataShop::GetRandomInAppFlashSaleItemKey("T", {})];
    EXPECT_EQ(rolls.size(), 2u);
    EXPECT_NEAR(rolls["last"], 500, 60);
}

TEST_F(Purchases, TheSpendGroupStillMovesAfterARestart) {
    game.Set("PurchaseGroupDataLocal.maxPurchasedPriceDaily", 6);
    Design::Install("Shop_InAppDesign", "Key|TabID|PurchaseType|SaleTypes\nStep|LobbySummerPack|IA|StepProgress");
    SpendGroup::StartGroupChanged(*DataShop::Require("Step"), true);
    // The group moves one down, from 6 to 5, and is read from the save, where a restart would find
    // it.
    EXPECT_EQ(game.Save()["PurchaseGroupDataLocal"]["maxPurchasedPriceDaily"].AsInt(), 5);
}

}  // namespace
}  // namespace orvale
