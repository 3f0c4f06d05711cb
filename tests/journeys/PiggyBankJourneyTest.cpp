/*
 * Plays the summer jar through a driven game: when it opens, how spent energy fills it, and what
 * buying it pays out. Each test first edits the `save` of its fixture, then hands it to
 * `game.StartOn`, and from there reads and changes the running player's data through
 * `game.Get<UserData>()`. The fixture starts one level short of the jar, so a test can raise the
 * level in play and watch the offer arrive.
 */
#include "engine/base/Settings.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

constexpr char SummerJar[] = "SummerPiggyBank_0";

struct PiggyBankJourney : BoardJourney {
    PiggyBankJourney() {
        save->Level = 3;
        Put({3, 3}, ItemType::huayuan_gongjuxiang_04);
    }
    // Gives -1 when the player has no jar, which keeps "never opened" apart from an opened jar
    // that still holds 0.
    int Points() {
        const auto jar = game.Get<UserData>().PiggyBankData->GetData(SummerJar);
        return jar ? jar->CurrentAmount : -1;
    }
    /// The windmill farm's first quest brings the summer fair, which takes points for purchases.
    void InSummer() {
        // Both edits go into the save, so call this before `StartOn`.
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(11000);
    }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    void SpendEnergy(int taps) {
        game.OpenBoard();
        // Level 4 also brings the offer of a bigger board.
        if (game.Shown("ViewExpandBoard")) {
            game.Back();
            game.Wait(1);
        }
        // This first tap costs no energy; only the taps in the loop do. `SpendEnergy(5)` thus taps
        // six times, and the test below expects energy to drop by 5 and the jar to gain 5 * 10 =
        // 50.
        game.Tap("3,3");
        for (int i = 0; i < taps; ++i) {
            game.Tap("3,3");
            game.Wait(0.3f);
        }
    }
};

// Out of summer, as on the last day of the year while the winter pass runs, level 4 brings no summer jar.
TEST_F(PiggyBankJourney, TheSummerJarOpensOnlyInTheSummer) {
    game.StartOn(*save);
    game.Settle();
    game.Get<UserData>().Level = 4;
    // Leaves time for a popup to arrive, since the checks for its absence would pass trivially
    // right after the level changes.
    game.Wait(5);
    EXPECT_FALSE(game.Shown("ViewSummerPiggyBank"));
    EXPECT_FALSE(game.Shown("PiggyBankButton"));
    EXPECT_EQ(Points(), -1);
}

TEST_F(PiggyBankJourney, TheSummerJarOpensAtLevelFourAndEachEnergySpentIsTenPoints) {
    InSummer();
    game.StartOn(*save);
    game.Settle();
    EXPECT_EQ(Points(), -1);
    game.Get<UserData>().Level = 4;
    game.Until("ViewSummerPiggyBank");
    EXPECT_EQ(Points(), 0);
    game.Wait(0.6f);
    game.Tap("ViewSummerPiggyBank/buy");
    game.Wait(0.1f);
    EXPECT_TRUE(Toasted("Season_PiggyBank_PurchaseTip"));
    game.Back();
    game.Wait(1);

    const int energy = game.Get<UserData>().Energy.Value();
    SpendEnergy(5);
    EXPECT_EQ(game.Get<UserData>().Energy.Value(), energy - 5);
    EXPECT_EQ(Points(), 50);
    game.Restart();
    EXPECT_EQ(Points(), 50);
}

TEST_F(PiggyBankJourney, AnOpenOfferWhoseJarIsLostStartsAFreshJar) {
    InSummer();
    save->Level = 4;
    // The save holds a running offer but no jar data to go with it.
    ShopAdvancedOpen& open = save->Shop->EditAdvanced(SummerJar);
    open.AppearedCount = 1;
    open.AppearedTime = DateTime::Now();
    open.ExpiredTime = DateTime::Now().AddDays(2);
    game.StartOn(*save);
    EXPECT_EQ(Points(), 0);
    // The clock has moved on since the save was written, but the old expiry would still not lie
    // beyond two days from now, so only a renewed one passes.
    EXPECT_GT(game.Get<UserData>().Shop->GetAdvanced(SummerJar).ExpiredTime, DateTime::Now().AddDays(2));
}

TEST_F(PiggyBankJourney, EnergySpentOnTheBoardFliesHomeAsPointsAndABoughtJarPaysTheFairWhatItHeld) {
    Settings::Override("storeOutcome", "approve");
    // No advertisement between the board and the town.
    Settings::Override("adsFill", false);
    InSummer();
    game.StartOn(*save);
    game.Settle();
    game.Get<UserData>().Level = 4;
    game.Wait(3);
    game.Until("ViewSummerPiggyBank");
    game.Wait(0.6f);
    game.Back();
    game.Wait(1);

    SpendEnergy(5);
    game.Back();
    game.Until("ToPiggyBankEffect_LobbySummerPiggyBank");
    // The label first shows the energy spent, then the points it became: 5, then 5 * 10 = 50.
    EXPECT_EQ(game.Text("ToPiggyBankEffect_LobbySummerPiggyBank/amount"), "+5");
    game.Wait(0.7f);
    EXPECT_EQ(game.Text("ToPiggyBankEffect_LobbySummerPiggyBank/amount"), "+50");
    game.Wait(3);

    const int held = 1300;
    // Set directly, as earning 1300 points would take 130 energy.
    game.Get<UserData>().PiggyBankData->GetData(SummerJar)->CurrentAmount = held;
    const int before = game.Get<UserData>().LobbyEventLocal->GetEventPoint("Summer_0").Value();
    game.Tap("PiggyBankButton");
    game.Wait(1);
    game.Until("ViewSummerPiggyBank");
    game.Wait(0.6f);
    game.Tap("ViewSummerPiggyBank/buy");
    game.Wait(2);
    EXPECT_EQ(game.Get<UserData>().LobbyEventLocal->GetEventPoint("Summer_0").Value(), before + held);
}

}  // namespace
}  // namespace orvale
