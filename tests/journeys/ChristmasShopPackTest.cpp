/*
 * Follows the Christmas packages of the gate and the manor through the button, the popup and the
 * calendar's banner. The gate's package opens with the second decoration bought there and runs for
 * 48 hours; past its deadline the button goes, but the banner stays and sells a replacement at the
 * usual price. The manor's is a one-time offer, opened here by a deadline written into the save.
 * Deadlines and purchase counts in the save's Shop link the steps, and jumps of the calendar stand
 * in for the waiting.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "support/ChristmasGateJourney.h"

namespace orvale {
namespace {

constexpr const char* Gate = "ChristmasShopPack_FrontGate";
// The replacement has a purchase count of its own, while the banner's page and the deadline stay
// with the package it replaces.
constexpr const char* GateLater = "ChristmasShopPack_FrontGate_Later";
constexpr const char* Manor = "ChristmasShopPack_Mansion";

// Starts at the gate without the free bench, so the first decoration bought counts as one, not
// two.
struct ChristmasShopPack : ChristmasGateJourney {
    /// Buys a gate decoration, then closes whatever the purchase shows (a reward level, the decoration's appearance).
    void BuyAtTheGate(const std::string& row) {
        // The base's version is named in full, since this method hides it and would otherwise call
        // itself.
        ChristmasGateJourney::BuyAtTheGate(row);
        game.Settle();
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(User().LobbyObjectData->HaveObject(row)) << row;
    }
    /// The gate's package opens with its second decoration.
    void OpenGate() {
        BuyAtTheGate("Christmas_0_FrontGate_Main");
        BuyAtTheGate("Christmas_0_FrontGate_Road");
        // A package opened by a purchase is offered a moment later.
        game.Wait(2.5f);
        game.Settle();
    }
    std::string Title() { return game.Text("ViewChristmasShopPack/dialogRibbon/ribbonLabel"); }
    // The line that tells the kinds of offer apart: limited in time, one-time, or the replacement
    // sold after the deadline.
    std::string SaleLine() { return game.Text("ViewChristmasShopPack/textSaledDesc"); }
};

TEST_F(ChristmasShopPack, AnUnopenedPackageHasNeitherButtonNorBannerPage) {
    game.StartOn(*save);
    game.Settle();
    EXPECT_FALSE(game.Shown("christmasShopPackFrontGate"));
    EXPECT_FALSE(game.Shown("christmasShopPackMansion"));
    OpenCalendar();
    // With no package opened the whole banner box is hidden, not just its pages.
    EXPECT_FALSE(game.Shown("ViewChristmasCalendar/bannerBox"));
}

TEST_F(ChristmasShopPack, TheSecondGateDecorationBoughtByTouchOpensTheGatekeepersBundleAndItsButton) {
    game.StartOn(*save);
    game.Settle();
    BuyAtTheGate("Christmas_0_FrontGate_Main");
    // Gives an offer time to appear, so that its absence below is not merely a matter of looking
    // too early.
    game.Wait(2.5f);
    EXPECT_FALSE(game.Shown("christmasShopPackFrontGate")) << "one decoration of the gate is not enough";
    EXPECT_FALSE(User().Shop->GetEndTime(Gate).IsSet());

    BuyAtTheGate("Christmas_0_FrontGate_Road");
    const DateTime bought = DateTime::Now();
    game.Wait(2.5f);
    game.Settle();
    // The save starts with 500 points and the two decorations cost 60 and 80, which leaves 360.
    EXPECT_EQ(User().LobbyEventLocal->GetEventPoint("Christmas_0").Value(), 500 - 60 - 80);
    ASSERT_TRUE(User().Shop->GetEndTime(Gate).IsSet());
    EXPECT_NEAR((User().Shop->GetEndTime(Gate) - bought).TotalHours(), 48, 0.01)
        << "its 48 hours run from the purchase";
    ASSERT_TRUE(game.Shown("christmasShopPackFrontGate"));
    EXPECT_FALSE(game.Shown("christmasShopPackMansion"));

    Tap("christmasShopPackFrontGate");
    game.Until("ViewChristmasShopPack");
    EXPECT_EQ(Title(), AppUtils::LocFormat("ChristmasShopPack_FrontGate_Name"));
    EXPECT_EQ(game.Text("ViewChristmasShopPack/textDesc"), AppUtils::LocFormat("ChristmasShopPack_FrontGate_Desc"));
    game.Back();
    game.UntilGone("ViewChristmasShopPack");

    // The third decoration leaves the package as it was.
    const DateTime deadline = User().Shop->GetEndTime(Gate);
    // Opening happens once: had this purchase set the deadline anew, it would have moved by the
    // time spent since the second one.
    BuyAtTheGate("Christmas_0_FrontGate_Wall");
    game.Wait(2.5f);
    EXPECT_EQ(User().Shop->GetEndTime(Gate), deadline);
    game.Restart();
    game.Settle();
    EXPECT_TRUE(game.Shown("christmasShopPackFrontGate")) << "the opened package outlasts a restart";
}

TEST_F(ChristmasShopPack, AnOpenedPackageCountsDownOnItsButtonThenGivesWayToItsReplacementOnTheBanner) {
    game.StartOn(*save);
    game.Settle();
    OpenGate();
    // An hour before its deadline.
    Calendar::Jump(User().Shop->GetEndTime(Gate) - DateTime::Now() - TimeSpan::FromHours(1));
    // The game starts afresh at the new hour, with the deadline read back from the save.
    game.Restart();
    game.Settle();
    ASSERT_TRUE(game.Shown("christmasShopPackFrontGate"));
    EXPECT_FALSE(game.Shown("christmasShopPackMansion"));
    // The minutes are rounded down, so an hour less a few seconds reads 59m.
    EXPECT_EQ(game.Text("christmasShopPackFrontGate/timerText"), "59m") << "just under an hour";

    Tap("christmasShopPackFrontGate");
    game.Until("ViewChristmasShopPack");
    EXPECT_EQ(Title(), AppUtils::LocFormat("ChristmasShopPack_FrontGate_Name"));
    EXPECT_EQ(SaleLine(), AppUtils::LocFormat("Tooltip_LimitedTimeSaled"));
    game.Back();
    game.UntilGone("ViewChristmasShopPack");

    OpenCalendar();
    ASSERT_TRUE(game.Shown("ViewChristmasCalendar/bannerFrontGate"));
    EXPECT_FALSE(game.Shown("ViewChristmasCalendar/bannerMansion"));
    EXPECT_EQ(game.Text("ViewChristmasCalendar/bannerFrontGate/title"),
              AppUtils::LocFormat("ChristmasShopPack_FrontGate_Name"));
    EXPECT_TRUE(game.Shown("ViewChristmasCalendar/bannerFrontGate/beforeBox")) << "the price before the sale";
    game.Back();
    game.UntilGone("ViewChristmasCalendar");

    // Less than an hour is left by now, so this lands just past the deadline while the game is
    // running.
    Calendar::Jump(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    // The button needs a moment to notice that its time is up.
    game.Wait(1.5f);
    EXPECT_FALSE(game.Shown("christmasShopPackFrontGate")) << "the button goes at the end of its countdown";

    OpenCalendar();
    ASSERT_TRUE(game.Shown("ViewChristmasCalendar/bannerFrontGate")) << "the banner keeps a package past its deadline";
    EXPECT_FALSE(game.Shown("ViewChristmasCalendar/bannerFrontGate/beforeBox")) << "the replacement is not on sale";
    Tap("ViewChristmasCalendar/bannerFrontGate");
    game.Until("ViewChristmasShopPack");
    // The popup reached from the same banner page now describes the replacement, no longer a sale
    // limited in time.
    EXPECT_EQ(SaleLine(), AppUtils::LocFormat("popup_starterpack_text2"));
    Tap("ViewChristmasShopPack/buy");
    game.Wait(2);
    game.Settle();
    EXPECT_EQ(User().Shop->GetPurchaseCount(GateLater), 1) << "the replacement is what was bought";
    // The original's count must stay at 0, or the purchase would have been booked on the package
    // that has run out.
    EXPECT_EQ(User().Shop->GetPurchaseCount(Gate), 0);
}

TEST_F(ChristmasShopPack, AOneTimeHamperBoughtFromItsButtonIsOfferedNoMore) {
    // The 72 hours are far from over when the test ends, so it is the purchase, not the clock,
    // that takes the button away.
    save->Shop->SetEndTime(Manor, DateTime::Now().AddHours(72));
    game.StartOn(*save);
    game.Settle();
    ASSERT_TRUE(game.Shown("christmasShopPackMansion"));
    Tap("christmasShopPackMansion");
    game.Until("ViewChristmasShopPack");
    EXPECT_EQ(SaleLine(), AppUtils::LocFormat("Tooltip_OneTimeSuggestion"));
    EXPECT_FALSE(game.Shown("ViewChristmasShopPack/goRemainTime")) << "a one-time offer has no deadline of its own";
    const int diamonds = User().Jewel.Value();
    Tap("ViewChristmasShopPack/buy");
    game.Wait(2);
    game.Settle();
    EXPECT_EQ(User().Shop->GetPurchaseCount(Manor), 1);
    // The hamper's diamonds are measured against the balance just before the purchase, whatever
    // the save started with.
    EXPECT_EQ(User().Jewel.Value(), diamonds + 200);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("christmasShopPackMansion"));
    OpenCalendar();
    // Unlike a package that has only run out, one that was bought leaves the banner too.
    EXPECT_FALSE(game.Shown("ViewChristmasCalendar/bannerMansion"));
}

}  // namespace
}  // namespace orvale
