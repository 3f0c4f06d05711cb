/*
 * Plays the gate's offer of three packs from the purchase that opens it until its button goes. The
 * fixture's save already holds the free bench as the first of the gate's four decorations, so
 * three more purchases open the offer. What the tests vary is kept in the save's Shop: one
 * deadline for the whole offer and a purchase count for each pack. The button, the popup and its
 * bought marks are checked against those two. One test earns the deadline by buying decorations;
 * the others write it into the save, before StartOn.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/SeasonPassDesign.h"
#include "game/season/SeasonPassLocal.h"
#include "game/shop/ShopLocal.h"
#include "support/ChristmasGateJourney.h"
#include "support/ServedContent.h"

namespace orvale {
namespace {

// This name does two jobs: the offer's deadline is stored under it, and it is also the first pack,
// whose purchases are counted under it.
constexpr const char* Bundles = "ChristmasMultiplePack_FrontGate";
constexpr const char* Button = "christmasMultiplePackFrontGate";
constexpr const char* Popup = "ViewChristmasMultiplePack";
// The order matters: a pack's index here is also the number of its card in the popup, pack0 to
// pack2.
const std::vector<std::string> Packs = {Bundles, "ChristmasMultiplePack_FrontGate_1",
                                        "ChristmasMultiplePack_FrontGate_2"};

/// At the gate, with its free bench already standing.
void AtChristmasGateWithTheBench(UserData& save) {
    AtChristmasGate(save);
    const char* bench = "Christmas_0_CentralRoad_Base";
    // A bought bench leaves two records, the purchase in the event and the object owned, so the
    // save gets both.
    save.LobbyEventLocal->PurchaseItem("Christmas_0", bench);
    save.LobbyObjectData->AddObject(Design::Get<LobbyEventShopDesign>(bench).LobbyObject);
}

/// The game's tables, with the bundles opened by the decorations of another season.
std::string TablesWithTheBundlesOf(const std::string& season) {
    Json tables = Json::Parse(Design::BuiltInText());
    const std::string text = tables["Shop_InAppDesign"].AsString();
    // Turns "Christmas_0;FrontGate;4" into, for example, "Halloween_0;Mansion;4". The check below
    // fails if the table no longer holds that exact text, since the test would otherwise run on
    // unchanged tables.
    const std::string opened = Strings::Replace(text, "Christmas_0;FrontGate;4", season + ";Mansion;4");
    EXPECT_NE(opened, text);
    tables.Set("Shop_InAppDesign", opened);
    return tables.Dump();
}

struct ChristmasMultiplePack : ChristmasGateJourney {
    ChristmasMultiplePack() { AtChristmasGateWithTheBench(*save); }
    // Needs the popup open already, and works once per pack and save, because it expects a count
    // of exactly 1.
    void Buy(int pack) {
        const std::string card = "pack" + std::to_string(pack);
        Tap(std::string(Popup) + "/" + card + "/buy");
        game.Settle();
        EXPECT_EQ(User().Shop->GetPurchaseCount(Packs[pack]), 1) << card;
        EXPECT_FALSE(game.Shown(Popup)) << "a pack bought closes the popup";
        // The button looks again a few frames after the grant.
        game.Wait(0.5f);
    }
    // Needs the button on screen, and returns as soon as the popup is there.
    void Reopen() {
        Tap(Button);
        game.Until(Popup);
    }
};

TEST_F(ChristmasMultiplePack, TheGatesLastDecorationOpensTheBundlesWhoseButtonStaysUntilAllThreeAreBought) {
    game.StartOn(*save);
    game.Settle();
    EXPECT_FALSE(game.Shown(Button)) << "not opened yet";

    BuyAtTheGate("Christmas_0_FrontGate_Main");
    game.Settle();
    BuyAtTheGate("Christmas_0_FrontGate_Road");
    game.Settle();
    // An opened package is offered a moment after the purchase, so the checks that nothing opened
    // mean something only after this wait.
    game.Wait(2.5f);
    game.Settle();
    EXPECT_FALSE(User().Shop->GetEndTime(Bundles).IsSet()) << "three of the gate's four decorations are not enough";
    EXPECT_FALSE(game.Shown(Button));

    // The fourth decoration, counting the bench: this purchase sets the deadline.
    BuyAtTheGate("Christmas_0_FrontGate_Wall");
    const DateTime bought = DateTime::Now();
    // The gate's third reward level and the decoration going up come first; then the bundles are offered.
    game.Until("ViewGetReward");
    // The reward is still on screen, and the bundles must wait behind it until it is closed.
    EXPECT_FALSE(game.Shown(Popup));
    game.Back();
    game.Until(Popup);
    // The tolerance of 0.01 hours is 36 seconds, enough for the moments between the purchase and
    // the reading of the clock.
    EXPECT_NEAR((User().Shop->GetEndTime(Bundles) - bought).TotalHours(), 72, 0.01) << "72 hours from the purchase";
    for (int pack = 0; pack < 3; ++pack) {
        const std::string card = std::string(Popup) + "/pack" + std::to_string(pack);
        EXPECT_FALSE(game.Text(card + "/buy").empty()) << card;
        EXPECT_FALSE(game.Shown(card + "/bought")) << card;
    }
    Tap(std::string(Popup) + "/btnTryHide");
    game.UntilGone(Popup);

    ASSERT_TRUE(game.Shown(Button));
    // Some seconds of the 72 hours have gone, so the timer has dropped from three days to 2 days
    // and 23 hours; it leaves out the minutes.
    EXPECT_EQ(game.Text(std::string(Button) + "/timerText"), "2d 23h");

    // The calendar's banner advertises the pack to buy next and opens the bundles too.
    Tap("christmasCalendarButton");
    game.Until("ViewChristmasCalendar");
    // Its page follows the gatekeeper's bundle's, and is not blank while it waits for its turn.
    EXPECT_EQ(game.Text("ViewChristmasCalendar/bannerGateBundles/title"),
              AppUtils::LocFormat("ChristmasMultiplePack_FrontGate_Name"));
    game.Until(
        [&] {
            return game.Text("ViewChristmasCalendar/bannerGateBundles/title") ==
                   AppUtils::LocFormat("ChristmasMultiplePack_FrontGate_Name");
        },
        "the bundles' page");
    Tap("ViewChristmasCalendar/bannerGateBundles");
    game.Until(Popup);
    game.Settle();

    // Starts again from the button, as the banner's way in has been shown to work.
    Reopen();
    Buy(0);
    ASSERT_TRUE(game.Shown(Button)) << "two packs are left";
    Reopen();
    EXPECT_TRUE(game.Shown(std::string(Popup) + "/pack0/bought"));
    Buy(1);
    ASSERT_TRUE(game.Shown(Button)) << "one pack is left";
    Reopen();
    Buy(2);
    EXPECT_FALSE(game.Shown(Button)) << "nothing is left to buy";
    // The purchase counts must be saved as well: the deadline is still days away, so only they
    // keep the button hidden.
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown(Button));
}

TEST_F(ChristmasMultiplePack, TheButtonGoesAtTheDeadlineThoughNothingWasBought) {
    // Written straight into the save, the deadline opens the offer without the gate's other
    // decorations.
    save->Shop->SetEndTime(Bundles, DateTime::Now().AddHours(1));
    game.StartOn(*save);
    game.Settle();
    ASSERT_TRUE(game.Shown(Button));
    // An hour was left as the game started, and the start's greetings take a minute or so of that.
    const std::string left = game.Text(std::string(Button) + "/timerText");
    EXPECT_TRUE(left == "59m" || left == "58m") << left;
    // The deadline was fixed before the game started, so an hour and a second from now is past it
    // however long the greetings took.
    Calendar::Jump(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    game.Wait(1.5f);
    EXPECT_FALSE(game.Shown(Button));
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown(Button)) << "nor does it come back";
}

// One arrangement of the offer in a save, and whether its button should then stand.
struct ButtonCase {
    const char* what;
    // Counted from now, so a negative number is a deadline already past.
    int deadlineHours;  // 0: never opened
    // Indexes into Packs.
    std::vector<int> bought;
    bool shown;
};

TEST_F(ChristmasMultiplePack, TheButtonStandsWhileThePackageIsOpenAndOneOfItsPacksIsLeft) {
    const ButtonCase cases[] = {
        {"never opened", 0, {}, false},
        {"opened", 24, {}, true},
        {"the first pack bought", 24, {0}, true},
        {"the other two bought", 24, {1, 2}, true},
        {"all three bought", 24, {0, 1, 2}, false},
        {"past its deadline", -1, {}, false},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a save of its own, so that purchases and deadlines do not carry over from
        // the case before.
        const auto arranged = Saves::After();
        AtChristmasGateWithTheBench(*arranged);
        // With 0 no deadline is written at all, which is how an offer never opened differs from
        // one that has run out.
        if (c.deadlineHours) arranged->Shop->SetEndTime(Bundles, DateTime::Now().AddHours(c.deadlineHours));
        for (int pack : c.bought) arranged->Shop->AddPurchaseCount(Packs[pack]);
        game.StartOn(*arranged);
        game.Settle();
        EXPECT_EQ(game.Shown(Button), c.shown);
        // Without a button there is no way into the popup from here.
        if (!c.shown) continue;
        Reopen();
        for (int pack = 0; pack < 3; ++pack) {
            // With {1, 2} bought, for example, pack0 must show no mark while pack1 and pack2 do.
            const bool wasBought = std::ranges::find(c.bought, pack) != c.bought.end();
            EXPECT_EQ(game.Shown(std::string(Popup) + "/pack" + std::to_string(pack) + "/bought"), wasBought) << pack;
        }
    }
}

TEST_F(ChristmasMultiplePack, ABundleThatAnotherSeasonsDecorationsOpenDoesNothingOnATap) {
    // The changed tables must be published before the game starts on the save.
    ServedContent::PublishTables(TablesWithTheBundlesOf("Halloween_0"));
    // With a deadline ahead and nothing bought the button stands, whichever season's decorations
    // open the offer.
    save->Shop->SetEndTime(Bundles, DateTime::Now().AddHours(24));
    game.StartOn(*save);
    game.Settle();
    ASSERT_TRUE(game.Shown(Button));
    Tap(Button);
    EXPECT_FALSE(game.Shown(Popup));
}

TEST_F(ChristmasMultiplePack, WithEveryChristmasOfferOpenTheBarOfOffersAndEventsKeepsItsRoom) {
    // The season pass runs too, with its season quests beside it.
    save->Quest->Completed.Add(1000);
    save->SeasonPass->Name = Design::All<SeasonPassDesign>().back().Name;
    save->SeasonPass->StartTime = DateTime::Now();
    save->SeasonPass->EndTime = DateTime::Now().AddDays(28);
    save->DialogueData->AddCompletedOneTime(20211220);
    save->GetBoard(MergeBoardIdent::Season);
    // Together with the season pass and the calendar, these fill the bar with the six buttons
    // checked below.
    for (const char* package : {Bundles, "ChristmasShopPack_FrontGate", "ChristmasShopPack_Mansion"})
        save->Shop->SetEndTime(package, DateTime::Now().AddHours(24));
    game.StartOn(*save);
    game.Settle();
    for (const char* button : {"seasonPassButton", "christmasCalendarButton", "christmasPackButton",
                               "christmasShopPackFrontGate", "christmasShopPackMansion", Button})
        ASSERT_TRUE(game.Shown(button)) << button;

    const auto find = [](std::string_view name) { return Scenes::Root()->FindDeep(name); };
    const Ref<Node> bar = find("iconBar");
    ASSERT_TRUE(bar);
    EXPECT_GE(bar->Get("openHeight").AsFloat(), 380) << "room for three of its icons at least";
    // The bar's room when open, not its present rectangle: from its min corner, 166 wide and
    // openHeight high. The column and the bottom bar must stay clear of all of it.
    const Rect room = {bar->WorldRect().min, bar->WorldRect().min + Vec2{166, bar->Get("openHeight").AsFloat()}};
    EXPECT_FALSE(room.Overlaps(find("leftColumn")->WorldRect()));
    EXPECT_FALSE(room.Overlaps(find("bottomBar")->WorldRect()));
}

}  // namespace
}  // namespace orvale
