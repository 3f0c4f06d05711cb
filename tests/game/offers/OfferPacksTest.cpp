#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "game/city/MapDataLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/offers/packs/OfferTime.h"
#include "game/offers/packs/views/ShopItemAdvancedButton.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyIconStorage.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(OfferTime, TheLastMinuteCountsSecondsUpAndTheRestInTheTwoLargestUnits) {
    const struct {
        double seconds;
        std::string text;
        bool over;
    } cases[] = {
        {59.5, AppUtils::GetDuration_Sec(60), false},
        {61, AppUtils::GetTwoDuration_Min(1), false},
        {3 * 3600 + 90, AppUtils::GetTwoDuration_Min(181), false},
        {0.9, AppUtils::GetDuration_Sec(1), true},
        {0, AppUtils::GetDuration_Sec(1), true},
    };
    for (const auto& [seconds, text, over] : cases) {
        EXPECT_EQ(OfferTime::Text(TimeSpan::FromSeconds(seconds)), text) << seconds;
        EXPECT_EQ(OfferTime::IsOver(TimeSpan::FromSeconds(seconds)), over) << seconds;
    }
}

/// Offers of three kinds, each with a button: a multi-pack of A and B, a choice between A and B, and a plain one.
struct OfferButton : testing::Test {
    OfferButton() {
        game.StartPastTutorial();
        Design::Install("Shop_InAppDesign",
                        "Key|TabID|PurchaseType|InAppUSD|ItemKey|ItemCount|PurchaseCount|SaleTypes|ShopKeyList\n"
                        "Multi_0|Multi|IA|0|||1|MultiplePack|Pack_A;Pack_B\n"
                        "Choice_0|Choice|IA|0|||1|Selectable|Pack_A;Pack_B\n"
                        "Plain_0|Plain|IA|1.99|Diamond|10|1||\n"
                        "Pack_A|Packs|IA|0.99|Diamond|10|1||Multi_0;Choice_0\n"
                        "Pack_B|Packs|IA|0.99|Diamond|10|1||Multi_0;Choice_0");
        Design::Install("Shop_AdvancedDesign",
                        "Key|ShopKey|PopupType\nMulti_0|Multi_0|2\nChoice_0|Choice_0|2\nPlain_0|Plain_0|0");
    }

    /// A button bound to an offer that is open for another hour.
    Ref<ShopItemAdvancedButton> Open(const std::string& key) {
        User().Shop->EditAdvanced(key).ExpiredTime = AppUtils::GetGameTime().AddHours(1);
        const auto button = UIPoolsManager::Instance->Spawn<ShopItemAdvancedButton>(
            "ButtonBuyItemTime", true, LobbyIconStorage::Instance->Icons());
        button->OpenShopItem(key);
        game.Wait(0.1f);
        return button;
    }
    void Bought(const std::string& key) {
        User().Shop->AddPurchaseCount(key);
        MessageBus::Publish(PurchasedMsg{key});
        game.Wait(0.1f);
    }
    bool Ended(const std::string& key) { return User().Shop->GetAdvanced(key).ExpiredTime <= AppUtils::GetGameTime(); }
    UserData& User() { return game.Get<UserData>(); }

    Driver game;
};

TEST_F(OfferButton, AMultiPackEndsWhenNoPackIsLeftAndAChoiceWhenOneIsTaken) {
    const auto multi = Open("Multi_0");
    const auto choice = Open("Choice_0");
    const auto plain = Open("Plain_0");
    EXPECT_FALSE(Ended("Multi_0"));

    Bought("Pack_A");
    EXPECT_FALSE(Ended("Multi_0"));
    EXPECT_TRUE(Ended("Choice_0"));
    EXPECT_FALSE(Ended("Plain_0"));
    EXPECT_FALSE(choice->ActiveSelf());

    Bought("Pack_B");
    EXPECT_TRUE(Ended("Multi_0"));
    EXPECT_FALSE(multi->ActiveSelf());
    Bought("Plain_0");
    EXPECT_TRUE(Ended("Plain_0"));
    EXPECT_FALSE(plain->ActiveSelf());
}

TEST_F(OfferButton, AButtonBackFromThePoolListensOnlyForItsNewOffer) {
    const auto first = Open("Plain_0");
    Bought("Plain_0");
    ASSERT_TRUE(Ended("Plain_0"));

    // The pool hands the same button to the next offer.
    const auto second = Open("Multi_0");
    EXPECT_EQ(second.Get(), first.Get());
    const DateTime end = User().Shop->GetAdvanced("Multi_0").ExpiredTime;
    MessageBus::Publish(PurchasedMsg{"Plain_0"});
    game.Wait(0.1f);
    EXPECT_EQ(User().Shop->GetAdvanced("Multi_0").ExpiredTime, end);
    EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(OfferButton, AnOfferThatRunsOutLeavesTheCityAtItsEnd) {
    const auto button = Open("Plain_0");
    EXPECT_TRUE(button->ActiveSelf());
    Calendar::Jump(TimeSpan::FromMinutes(59));
    game.Wait(59);
    EXPECT_TRUE(button->ActiveSelf());
    game.Wait(3);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(Ended("Plain_0"));
}

/// The capsule is found by the story; its reward is two keys, one of them with no count.
struct TimeCapsule : testing::Test {
    TimeCapsule() {
        game.StartPastTutorial();
        Design::Install("Game_BaseDesign", "Key|Var_2|Var_3\nMysteryArea_TimeCapsuleReward|Diamond;Coin|40");
        Flags().SetValue("ReceivedTimeCapsule", 1);
    }
    MapAdditionalDataLocal& Flags() { return game.Get<UserData>().MapData->MapAdditionalData; }
    int Diamonds() { return game.Get<UserData>().Jewel.Value(); }
    void Open() {
        UIViewController::ShowView("TimeCapsule");
        game.Wait(1);
    }

    Driver game;
};

TEST_F(TimeCapsule, OpensOnceAndPaysOnceHoweverOftenItIsPressed) {
    const int diamonds = Diamonds();
    Open();
    game.Tap("ViewTimeCapsule/btnGetReward");
    Open();
    game.Tap("ViewTimeCapsule/btnGetReward");
    game.ReadUntil("ViewGetReward");
    game.Wait(1);
    EXPECT_EQ(Diamonds(), diamonds + 40);
    EXPECT_EQ(Flags().ETCDatas.GetOr("ReceivedTimeCapsule"), 2);

    // Once the rewards are taken, the front gate takes the island's look and its change opens.
    game.Tap("ViewGetReward/claim");
    game.Until("ViewChangeObject");
    const ChangeableObjData* gate = game.Get<UserData>().MapData->GetChangeable("FrontGate", 0);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->DataKey, "DecoFrontGate_MysteryIsland");
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Diamonds(), diamonds + 40);
    Open();
    EXPECT_TRUE(game.Shown("ViewTimeCapsule/btnClick"));
    EXPECT_FALSE(game.Shown("ViewTimeCapsule/btnGetReward"));
}

TEST_F(TimeCapsule, PaysAtOnceWhenItsDialogueDoesNotStart) {
    // Its story was told already, and a group that is told once does not start again.
    Design::Install("DialogueDesign", "Key|Group|Index|Actor|DescriptionKey|CoolTime\n");
    const int diamonds = Diamonds();
    Open();
    game.Tap("ViewTimeCapsule/btnGetReward");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewGetReward"));
    EXPECT_EQ(Diamonds(), diamonds + 40);
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// The winter triple pack of the game's tables, which opens after quest 200008.
struct TriplePack : testing::Test {
    TriplePack() {
        Settings::Override("storeOutcome", "approve");
        save->Quest->Completed.Remove(200008);
        // The winter pack is sold in December and January, while Christmas takes points.
        Calendar::Jump(TimeSpan::FromDays(280));
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(17000);
        game.StartOn(*save);
    }
    int Bonus() { return DataShop::Require("ChristmasTriplePack")->MultipleRewardItemCount.at(0); }
    UserData& User() { return game.Get<UserData>(); }

    std::shared_ptr<UserData> save = Saves::After();
    Driver game;
};

TEST_F(TriplePack, ItsButtonWaitsForItsQuestAndLeavesWithChristmas) {
    EXPECT_FALSE(game.Shown("triplePackButton"));
    game.Get<QuestController>().CompleteQuest_Force(200008);
    game.Settle();
    EXPECT_TRUE(game.Shown("triplePackButton"));

    Calendar::Jump(TimeSpan::FromDays(70));
    game.Restart();
    // Christmas's end hands over to the winter pass, which stays until its rewards are collected.
    game.Wait(4);
    if (game.Shown("ViewSeasonStep/receiveAll")) game.Tap("ViewSeasonStep/receiveAll");
    game.Settle();
    EXPECT_FALSE(game.Shown("triplePackButton"));
}

TEST_F(TriplePack, PacksBoughtElsewherePayTheBonusWhenThePopupShowsAndOnlyThen) {
    const std::vector<std::string> packs = DataShop::Require("ChristmasTriplePack")->ShopKeyList;
    for (const std::string& pack : packs) User().Shop->AddPurchaseCount(pack);
    const int diamonds = User().Jewel.Value();
    UIViewController::ShowView("ChristmasTriplePack");
    game.Wait(2);
    EXPECT_EQ(User().Jewel.Value(), diamonds + Bonus());
    EXPECT_TRUE(game.Shown("ViewGetReward"));
    EXPECT_TRUE(User().Shop->IsReceivedMultipleRewards("ChristmasTriplePack"));

    game.Settle();
    UIViewController::ShowView("ChristmasTriplePack");
    game.Wait(2);
    EXPECT_EQ(User().Jewel.Value(), diamonds + Bonus());
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

TEST(FlashSaleButton, CountsDownToTheNextRefreshHourWithItsDotLit) {
    // The sale opens at level 6 and renews at 0, 6, 12 and 18 o'clock; the clock starts at noon.
    const auto save = Saves::After();
    save->Level = 8;
    Driver game;
    game.StartOn(*save);
    Calendar::Jump(TimeSpan::FromHours(1));
    game.Wait(2);
    EXPECT_TRUE(game.Text("flashSaleButton/timerText").starts_with("4:5")) << game.Text("flashSaleButton/timerText");
    EXPECT_TRUE(game.Shown("flashSaleButton/buttonDot"));

    // At 21 o'clock the last refresh of the day is past: the next sale is at midnight.
    Calendar::Jump(TimeSpan::FromHours(8));
    game.Wait(2);
    EXPECT_TRUE(game.Text("flashSaleButton/timerText").starts_with("2:5")) << game.Text("flashSaleButton/timerText");

    game.Tap("flashSaleButton");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewShop"));
}

}  // namespace
}  // namespace orvale
