/*
 * Plays the summer event's calendar through the driver: a save is prepared, the game starts on it,
 * and taps on named targets are checked against what is shown and what the user data holds.
 * Changes to the save come before OpenCalendar, which starts the game on it and only then sets the
 * points in the live data. From there taps alternate with waits, because a layout or a balance is
 * read only after the view has had time to answer.
 */
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

/// Windmill Farm's first quest starts Summer.
constexpr int SummerStartQuest = 11000;

struct SummerCalendar : BoardJourney {
    SummerCalendar() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(SummerStartQuest);
    }

    // Leaves the calendar open and at rest; edits to the save made after this call would come too
    // late for the start.
    void OpenCalendar(int points) {
        game.StartOn(*save);
        game.Settle();
        // The balance goes into the running game's data, so this must follow StartOn, and it
        // precedes the tap so that the view opens on it.
        User().LobbyEventLocal->GetEventPoint("Summer_0").SetValue(points);
        game.Tap("summerCalendarButton");
        game.Until("ViewSummerCalendar");
        game.Wait(0.6f);
    }

    int Points() { return User().LobbyEventLocal->GetEventPoint("Summer_0").Value(); }
};

// The motion is sampled twice: 0.25 s after the tap the shop must still be hidden, and at 0.25 +
// 0.35 = 0.6 s the other tiles must be gone. A change of these waits changes which speeds of the
// animation pass.
TEST_F(SummerCalendar, AnOpenGroupsTileExpandsIntoItsShopInHalfASecondAndASecondTouchFoldsItBack) {
    OpenCalendar(100);
    game.Tap("ViewSummerCalendar/summerTile0/btnTouch");
    game.Wait(0.25f);
    EXPECT_TRUE(game.Shown("ViewSummerCalendar/summerTile1")) << "halfway, the other tiles are still shrinking";
    EXPECT_FALSE(game.Shown("ViewSummerCalendar/rectDecoratShop"));
    game.Wait(0.35f);
    EXPECT_TRUE(game.Shown("ViewSummerCalendar/rectDecoratShop"));
    EXPECT_FALSE(game.Shown("ViewSummerCalendar/summerTile1"));
    EXPECT_TRUE(game.Shown("ViewSummerCalendar/Summer_0_Fountain_Energy")) << "the group's goods are listed";
    EXPECT_FALSE(game.Shown("ViewSummerCalendar/Summer_0_Fountain")) << "a group's header is no goods";

    game.Tap("ViewSummerCalendar/summerBack");
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shown("ViewSummerCalendar/summerTile1"));
    EXPECT_FALSE(game.Shown("ViewSummerCalendar/rectDecoratShop"));
}

// The panel ends under what it shows: a group with one line of goods and a flash shop of two offers leave no
// half-empty panel, and the season's banner has the board's width.
TEST_F(SummerCalendar, ThePanelIsAsTallAsTheGoodsItShowsAndTheBannerHasTheBoardsWidth) {
    OpenCalendar(100);
    // Measures at once without waiting, so the target must already be there when this is called.
    const auto rect = [](std::string_view target) { return Targets::ScreenRect(*Targets::Find(target)); };
    const float board = rect("ViewSummerCalendar/topValueBoard").Size().x;
    // Gaps are counted in 840ths of the board's width, so the limits below don't depend on the
    // window's size.
    const float unit = board / 840;
    EXPECT_GT(rect("ViewSummerCalendar/seasonBanner").Size().x, 0.95f * board);

    // Room left under the last thing shown, in units. With its bottom at y 130, the list's at 100
    // and a unit of 0.5, the result is 30 / 0.5 = 60, which already breaks a limit of 60.
    const auto emptyUnder = [&](std::string_view last) {
        // The canvas counts upwards: the bottom of a rectangle is its least y.
        return (rect(last).min.y - rect("ViewSummerCalendar/scrollRect").min.y) / unit;
    };
    EXPECT_LT(emptyUnder("ViewSummerCalendar/summerFlashTile"), 60) << "the tiles fill the list";

    game.Tap("ViewSummerCalendar/summerTile0/btnTouch");
    game.Wait(0.6f);
    EXPECT_LT(emptyUnder("ViewSummerCalendar/Summer_0_Fountain_Energy"), 60) << "one line of goods, and no more room";

    game.Tap("ViewSummerCalendar/summerBack");
    game.Wait(0.6f);
    game.Tap("ViewSummerCalendar/summerFlashTile/btnTouch");
    game.Wait(0.6f);
    std::string last;
    // Looks for the slot that reaches lowest, not the one with the highest number, so offers may
    // stand side by side. Shown is asked first, so that only slots on screen are measured.
    for (int slot = 0; slot < 6; ++slot) {
        const std::string target = "ViewSummerCalendar/slot" + std::to_string(slot);
        if (game.Shown(target) && (last.empty() || rect(target).min.y < rect(last).min.y)) last = target;
    }
    // Stops here when no slot is shown, as emptyUnder would have no target to measure.
    ASSERT_FALSE(last.empty());
    EXPECT_LT(emptyUnder(last), 90) << "the flash shop's card ends under its last line of offers";
}

// The offer costs 30 points and gives 20 energy: 100 falls to 70, stays there on the refused tap,
// and falls to 40 the next day.
TEST_F(SummerCalendar, ADailyFlashOfferBoughtUpShowsNoneLeftAndSellsAgainAfterMidnight) {
    OpenCalendar(100);
    game.Tap("ViewSummerCalendar/summerFlashTile/btnTouch");
    game.Wait(0.6f);
    const std::string slot = "ViewSummerCalendar/slot0";
    EXPECT_EQ(game.Text(slot + "/textRemainCount1"), "1 left");
    const int energy = User().Energy.Value();

    game.Tap(slot + "/Summer_0_Flash_Energy");
    game.Wait(0.3f);
    EXPECT_EQ(Points(), 70);
    EXPECT_EQ(User().Energy.Value(), energy + 20);
    EXPECT_EQ(game.Text(slot + "/textRemainCount1"), "0 left");

    game.Tap(slot + "/Summer_0_Flash_Energy");
    game.Wait(0.3f);
    EXPECT_EQ(Points(), 70) << "a row bought up to its limit sells no more today";

    // The clock passes midnight while the flash shop stays open.
    const DateTime now = DateTime::Now();
    // The rest of today plus five seconds: at 23:00:00 the jump is 1 h 5 s and lands on 00:00:05.
    Calendar::Jump(now.Date().AddDays(1) - now + TimeSpan::FromSeconds(5));
    game.Wait(1.5f);
    EXPECT_EQ(game.Text(slot + "/textRemainCount1"), "1 left");
    game.Tap(slot + "/Summer_0_Flash_Energy");
    game.Wait(0.3f);
    EXPECT_EQ(Points(), 40);
}

// Ten points against a price of 30: the refusal must leave the points, the energy and the day's
// count alone.
TEST_F(SummerCalendar, WithoutEnoughPointsAFlashOfferGrantsNothing) {
    OpenCalendar(10);
    game.Tap("ViewSummerCalendar/summerFlashTile/btnTouch");
    game.Wait(0.6f);
    const int energy = User().Energy.Value();
    game.Tap("ViewSummerCalendar/slot0/Summer_0_Flash_Energy");
    game.Wait(0.3f);
    EXPECT_EQ(Points(), 10);
    EXPECT_EQ(User().Energy.Value(), energy);
    EXPECT_EQ(game.Text("ViewSummerCalendar/slot0/textRemainCount1"), "1 left");
}

TEST_F(SummerCalendar, ThePearlPackOnItsBannerOpensItsOfferAndLeavesTheBannerOnceBought) {
    // The pack is offered to a player who has bought the summer's first decoration.
    save->LobbyObjectData->AddObject("Spring_0_Fountain_Teapot_Summer");
    // Starting from zero, the 200 points checked after the purchase are the pack's alone.
    OpenCalendar(0);
    const std::string page = "ViewSummerCalendar/summerBannerPage";
    ASSERT_TRUE(game.Shown(page)) << "the summer's pack opened with the summer, and the banner shows it";
    EXPECT_EQ(game.Text(page + "/textTitle"), AppUtils::LocFormat("SummerPearlPack_Name"));
    EXPECT_EQ(game.Text(page + "/saleTag/percentage"), "+150%");
    EXPECT_EQ(game.Text(page + "/textSaleDescription"), AppUtils::LocFormat("popup_text_packagetagmore"));

    game.Tap(page);
    game.Until("ViewSummerPack");
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewSummerCalendar")) << "the calendar steps aside for the offer";
    // Must be set before the tap on buy, so that the purchase runs under it.
    Settings::Override("storeOutcome", "approve");
    game.Tap("ViewSummerPack/buy");
    game.Wait(3);
    game.Settle();
    EXPECT_EQ(User().Shop->GetPurchaseCount("SummerPearlPack_0"), 1);
    EXPECT_EQ(Points(), 200) << "the pack brings its summer points";

    game.Tap("summerCalendarButton");
    game.Until("ViewSummerCalendar");
    game.Wait(0.6f);
    EXPECT_FALSE(game.Shown("ViewSummerCalendar/botBannerBoard")) << "no pack is left to offer";
}

// The save lacks only the decoration that the test before adds, which ties both the banner and the
// pack to it.
TEST_F(SummerCalendar, WithoutTheSummersFirstDecorationNoPackIsOfferedAndTheBannerStaysAway) {
    OpenCalendar(0);
    EXPECT_FALSE(game.Shown("ViewSummerCalendar/botBannerBoard"));
    EXPECT_FALSE(game.Shown("ViewSummerPack"));
}

/// The farm's front gate opens with this quest; its summer bucket waits for it.
constexpr int FrontGateQuest = 200004;

TEST_F(SummerCalendar, TheGatesSummerBucketWaitsForTheGateAndOnceBoughtCheersTheSunUp) {
    // Removed so that the gate is closed whatever the prepared save holds. The 100 points would
    // cover the bucket's 60, so the quest alone stands in the way.
    save->Quest->Completed.Remove(FrontGateQuest);
    OpenCalendar(100);
    game.Tap("ViewSummerCalendar/summerTile0/btnTouch");
    game.Wait(0.6f);
    game.Tap("ViewSummerCalendar/Summer_0_FrontGate_Main");
    game.Wait(0.3f);
    // Read soon after the tap, while the notice is still among the live ones.
    const auto toasts = BubbleupNoticeView::Instance->LiveTexts();
    EXPECT_NE(std::ranges::find(toasts, AppUtils::LocFormat("LobbyObjectShop_NeedToCompleteQuests_SummerGate")),
              toasts.end());
    EXPECT_EQ(Points(), 100);
    EXPECT_FALSE(game.Shown("ViewLobbyEventChangeObject"));
}

TEST_F(SummerCalendar, WithTheGateRestoredItsSummerBucketIsBoughtAndTheSunCheersUp) {
    // Added only when missing, so the quest is not listed twice.
    if (!save->Quest->Completed.Contains(FrontGateQuest)) save->Quest->Completed.Add(FrontGateQuest);
    OpenCalendar(100);
    game.Tap("ViewSummerCalendar/summerTile0/btnTouch");
    game.Wait(0.6f);
    game.Tap("ViewSummerCalendar/Summer_0_FrontGate_Main");
    // The tap on the goods only opens this view; the 60 points are paid at its buy button, leaving
    // 40.
    game.Until("ViewLobbyEventChangeObject");
    game.Wait(0.6f);
    game.Tap("buy");
    game.Wait(2);
    game.Settle();
    EXPECT_EQ(Points(), 40);
    EXPECT_TRUE(User().LobbyObjectData->HaveObject("Summer_0_FrontGate_Main"));
    // Both faces are checked, so a button that showed the two at once would fail.
    EXPECT_TRUE(game.Shown("summerCalendarButton/happy"));
    EXPECT_FALSE(game.Shown("summerCalendarButton/sad"));
}

}  // namespace
}  // namespace orvale
