/*
 * Plays the real game through the driver and checks what the player reads on the top bars and in
 * the popups as energy, coins, diamonds and levels change. A test acts by taps or straight on the
 * controllers, lets the screen settle, then compares texts and visibility. Time moves in two ways:
 * a calendar jump for the long timers, and waiting for animations and for the bars to catch up.
 * The controllers change at once but the bars may follow later, so the waits between an action and
 * its check are part of what is tested.
 */
#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/LevelData.h"
#include "game/economy/RewardController.h"
#include "game/economy/TopHudController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

class EconomyJourney : public testing::Test {
protected:
    // The save is filled in before the game starts on it. The energy tests tap the item put at 3,3
    // to spend energy, and the level tests count on beginning at level 1 with no experience.
    EconomyJourney() {
        const auto save = Saves::After();
        save->Level = 1;
        save->Exp = 0;
        BoardJourney::CellOf(*save, {3, 3}) = MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongjuxiang_04);
        game.StartOn(*save);
    }

    // Gives the rewards first and only then shows the popup for the same list, so the popup
    // displays what has already been granted. The wait lets it come in before a test taps it.
    void GrantAndShow(const std::vector<RewardData>& rewards) {
        for (const RewardData& reward : rewards) game.Get<RewardController>().GetReward(reward);
        GetRewardPopup::Get()->SetView(RewardDataAssistant::ToRewardsInfoData(rewards));
        game.Wait(1);
    }

    // Jumps the calendar, then waits briefly so that the bars are brought up to date before the
    // next check.
    void Pass(double seconds) {
        Calendar::Jump(TimeSpan::FromSeconds(seconds));
        game.Wait(0.1f);
    }

    Driver game;
};

TEST_F(EconomyJourney, SpentEnergyComesBackOnTheTimer) {
    EXPECT_EQ(game.Text("levelBar/level"), "1");
    EXPECT_EQ(game.Text("coinBar/amount"), "0");
    EXPECT_EQ(game.Text("diamondBar/amount"), "100");
    EXPECT_FALSE(game.Shown("energyBar/chargeTime"));

    game.OpenBoard();
    game.Tap("3,3");
    game.Tap("3,3");  // The first tap only selects.
    game.Wait(0.1f);
    EXPECT_EQ(game.Text("energyBar/amount"), "99");
    // A clock's count: the first moments of the point's two minutes read 2:00, its last second 0:01.
    EXPECT_EQ(game.Text("energyBar/chargeTime"), "2:00");
    Pass(1);
    EXPECT_EQ(game.Text("energyBar/chargeTime"), "1:59");
    // With the second before, 119.5 of the point's 120 seconds have been jumped over. At most half
    // a second is left, which the clock rounds up to 0:01, while the point itself has not come
    // yet.
    Pass(118.5);
    EXPECT_EQ(game.Text("energyBar/amount"), "99");
    EXPECT_EQ(game.Text("energyBar/chargeTime"), "0:01");
    // The energy popup reads it as the bar does.
    game.Tap("energyBar");
    game.Until("ViewBuyEnergy/timerText");
    // The popup puts words before the time, so only the end is compared; the leading space keeps a
    // longer time such as 10:01 from matching.
    EXPECT_TRUE(game.Text("ViewBuyEnergy/timerText").ends_with(" 0:01")) << game.Text("ViewBuyEnergy/timerText");
    game.Tap("ViewBuyEnergy/close");
    game.UntilGone("ViewBuyEnergy");
    Pass(0.5);
    EXPECT_EQ(game.Text("energyBar/amount"), "100");
    EXPECT_FALSE(game.Shown("energyBar/chargeTime"));
}

TEST_F(EconomyJourney, TheNextPointsTimeNeverReadsNoughtWhileOneIsToCome) {
    game.OpenBoard();
    game.Tap("3,3");
    // One tap selects the item and three more spend energy, so there are several points to wait
    // for.
    for (int taps = 0; taps < 3; ++taps) game.Tap("3,3");
    game.Wait(0.1f);
    ASSERT_LT(game.Get<EnergyController>().Energy().Value(), 100);
    // Step through whole points by small steps; at no step may the bar read 0:00 or show at full.
    for (int step = 0; step < 4 * 120 * 5; ++step) {
        Calendar::Jump(TimeSpan::FromSeconds(0.18));
        game.Wait(0.02f);
        const bool full = game.Get<EnergyController>().Energy().Value() >= 100;
        ASSERT_EQ(game.Shown("energyBar/chargeTime"), !full) << step;
        // At full the time is hidden, so the loop ends before its text is read.
        if (full) break;
        ASSERT_NE(game.Text("energyBar/chargeTime"), "0:00") << step;
    }
}

TEST_F(EconomyJourney, CoinsAreCountedWhenTheyLand) {
    GrantAndShow({RewardData::Of(Currencies::Coin, 250)});
    game.Tap("claim");
    // The coins are still flying 0.85 s after the tap and the bar keeps its old number. The next
    // check, 0.25 s later, falls after they land, while the bar is still swollen; a change to the
    // effect's timing moves both moments.
    game.Wait(0.85f);
    EXPECT_TRUE(game.Shown("GetEffect"));
    EXPECT_EQ(game.Text("coinBar/amount"), "0");

    const Ref<Node> bar = FindInjected("RectTransformGold");
    game.Wait(0.25f);
    EXPECT_EQ(game.Text("coinBar/amount"), "250");
    EXPECT_GT(bar->Scale().x, 1.05f);
    game.Wait(0.7f);
    EXPECT_EQ(bar->Scale().x, 1);
    EXPECT_FALSE(game.Shown("GetEffect"));
}

TEST_F(EconomyJourney, RewardsBeyondThePopupsSlotsStillArrive) {
    // Twelve separate coins and a jewel make 13 entries. The jewel comes last, so it is the one
    // furthest beyond the slots; its arrival takes the diamonds from 100 to 101.
    std::vector rewards(12, RewardData::Of(Currencies::Coin, 1));
    rewards.push_back(RewardData::Of(ItemType::Jewel_01, 1));
    GrantAndShow(rewards);
    game.Back();
    game.Wait(2);
    EXPECT_EQ(game.Text("coinBar/amount"), "12");
    EXPECT_EQ(game.Text("diamondBar/amount"), "101");
}

TEST_F(EconomyJourney, OnePressGivesOneLevelAndFullEnergy) {
    game.Get<EnergyController>().UseEnergy(40);
    // Enough experience for several levels at once, so a second level is there to be taken if the
    // second of the two quick presses counted.
    game.Get<LevelController>().AddExp(1000);
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shown("levelBar/goEffect"));

    game.Tap("levelBar");
    game.Wait(1);
    game.Tap("buttonLevelUp");
    game.Tap("buttonLevelUp");
    game.Wait(2.5f);
    EXPECT_EQ(game.Text("levelBar/level"), "2");
    EXPECT_EQ(game.Text("ViewPlayerLevel/textLevel"), "2");
    EXPECT_EQ(game.Text("energyBar/amount"), "100");
    // Once the first level's change has played out, a press counts again.
    game.Tap("buttonLevelUp");
    EXPECT_EQ(game.Text("levelBar/level"), "3");
}

TEST_F(EconomyJourney, TheLevelBarSaysALevelWaitsInsteadOfCountingPastItsGoal) {
    auto& levels = game.Get<LevelController>();
    // Both values are running totals that bound the current level, so their difference is the goal
    // on the bar. Adding the goal and 3 more leaves 3 towards the next level, whose goal is worked
    // out again after the level up.
    const int goal = levels.NextExp().Value() - levels.StartExp().Value();
    EXPECT_EQ(game.Text("levelBar/experience"), Format("0/{0}", goal));
    levels.AddExp(goal + 3);
    game.Wait(0.1f);
    EXPECT_EQ(game.Text("levelBar/experience"), "Level up");

    game.Tap("levelBar");
    game.Wait(1);
    game.Tap("buttonLevelUp");
    game.Wait(2.5f);
    const int next = levels.NextExp().Value() - levels.StartExp().Value();
    EXPECT_EQ(game.Text("levelBar/experience"), Format("3/{0}", next))
        << "what was over the goal counts towards the next";
}

/// As the popup turns to the new level, its line stops asking for a level up that is no longer there to take.
TEST_F(EconomyJourney, TheLevelPopupsLineTurnsWithItsLevel) {
    auto& levels = game.Get<LevelController>();
    levels.AddExp(levels.NextExp().Value() - levels.StartExp().Value() + 3);
    game.Tap("levelBar");
    game.Wait(1);
    ASSERT_EQ(game.Text("ViewPlayerLevel/textDesc"), AppUtils::LocFormat("UIPlayerLevel_CanLevelUpEnergyFull"));
    game.Tap("buttonLevelUp");
    bool turned = false;
    for (float waited = 0; waited < 2.5f; waited += 0.05f) {
        game.Wait(0.05f);
        // Until the number turns, the old line is still right, so those moments are skipped. From
        // the first moment that reads 2, each look must find the new line.
        if (game.Text("ViewPlayerLevel/textLevel") != "2") continue;
        turned = true;
        ASSERT_EQ(game.Text("ViewPlayerLevel/textDesc"), AppUtils::LocFormat("UIPlayerLevel_CanNotLevelUp"))
            << "the new level's line, " << waited << " s after the press";
    }
    // Without this the test would pass even if the level never turned, as the loop would have
    // checked nothing.
    EXPECT_TRUE(turned);
}

/// The line speaks of filling the energy only while a press would fill it: not at the cap, nor over it.
TEST_F(EconomyJourney, TheLevelPopupsLinePromisesEnergyOnlyWhenItFillsIt) {
    struct Case {
        int change;
        const char* term;
    };
    auto& levels = game.Get<LevelController>();
    auto& energy = game.Get<EnergyController>();
    const int cap = energy.MaxEnergy();
    for (const Case& c : {Case{-30, "UIPlayerLevel_CanLevelUp"}, Case{0, "UIPlayerLevel_CanLevelUpEnergyFull"},
                          Case{40, "UIPlayerLevel_CanLevelUpEnergyFull"}}) {
        // With a cap of 100, the cases start at 70, 100 and 140 and should end at 100, 100 and
        // 140: a level up fills the energy but never takes away what is over the cap.
        game.Get<UserData>().Energy = cap + c.change;
        // Adds just what is missing from the present experience, so each round has one level to
        // take, whatever the round before left.
        levels.AddExp(levels.NextExp().Value() - levels.Exp().Value());
        game.Tap("levelBar");
        game.Wait(1);
        EXPECT_EQ(game.Text("ViewPlayerLevel/textDesc"), AppUtils::LocFormat(c.term)) << cap + c.change;
        // Read just before the press, because energy below the cap can grow by itself while the
        // popup opens.
        const int before = game.Get<UserData>().Energy.Value();
        game.Tap("buttonLevelUp");
        game.Wait(2.5f);
        EXPECT_EQ(game.Get<UserData>().Energy.Value(), std::max(before, cap)) << "what the line said came true";
        game.Back();
        game.Wait(1);
    }
}

/// "At the next level" is never shown over an empty box: not while the gifts just taken fly off and the next come in,
/// and not at the last level, which has no next.
TEST_F(EconomyJourney, TheLevelPopupsNextLevelBoxIsNeverEmpty) {
    auto& levels = game.Get<LevelController>();
    // A slot counts only when it is active and visibly large, so one that is still shrunk almost
    // to nothing does not fill the box. A missing box counts as empty.
    const auto filled = [&] {
        const Ref<Node> rewards = Targets::Find("ViewPlayerLevel/rewards");
        return rewards && std::ranges::any_of(rewards->Children(), [](const Ref<Node>& slot) {
                   return slot->ActiveSelf() && slot->Scale().x > 0.2f;
               });
    };
    levels.AddExp(levels.NextExp().Value() - levels.Exp().Value());
    game.Tap("levelBar");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewPlayerLevel/nextRewards"));
    ASSERT_TRUE(filled());
    game.Tap("buttonLevelUp");
    for (float waited = 0; waited < 3; waited += 0.05f) {
        game.Wait(0.05f);
        // The caption may be hidden while the gifts change; it just must not stand over an empty
        // box. The check after the loop makes sure that it came back.
        if (game.Shown("ViewPlayerLevel/nextRewards"))
            ASSERT_TRUE(filled()) << "an empty box " << waited << " s after the press";
    }
    EXPECT_TRUE(game.Shown("ViewPlayerLevel/nextRewards")) << "the next level's gifts never came in";
    EXPECT_TRUE(filled());
    game.Back();
    game.Wait(1);

    // Sets the last level directly instead of earning each one. The popup was closed before this
    // and is opened again after it, so it is read afresh at that level.
    game.Get<UserData>().Level = LevelData::GetDataNextLevel(Design::All<LevelDesign>().size()).Level;
    game.Wait(0.1f);
    game.Tap("levelBar");
    game.Wait(1);
    EXPECT_EQ(game.Text("ViewPlayerLevel/textDesc"), AppUtils::LocFormat("UIPlayerLevel_ReachMaxLevel"));
    EXPECT_FALSE(game.Shown("ViewPlayerLevel/nextRewards")) << "the last level has no next";
}

// "Level up" is written whole on the bar's track, at the size it is drawn, clear of the badge and of the bar's rim.
TEST_F(EconomyJourney, TheLevelBarsLevelUpFitsOnItsTrack) {
    auto& levels = game.Get<LevelController>();
    levels.AddExp(levels.NextExp().Value() - levels.StartExp().Value());
    game.Wait(0.1f);
    const Ref<Node> text = Targets::Find("levelBar/experience");
    const Label& label = *text->GetComponent<Label>();
    ASSERT_EQ(label.Text(), "Level up");
    const Rect box = Targets::ScreenRect(*text);
    // Screen units per unit of the text's own layout. A label 100 wide at font size 20 but drawn
    // at 15 is 75 wide, and 150 on screen at a scale of 2.
    const float scale = box.Size().x / text->Width();
    const float written = label.PreferredSize().x * label.DrawnSize() / label.FontSize() * scale;
    // The track's rim is as thick as the gap round its fill.
    constexpr float Rim = 4;
    const Rect track = Targets::ScreenRect(*Targets::Find("levelBar/track"));
    // Room runs from the text box's left edge to the nearer of the box's right edge and the inside
    // of the rim. With a box from 10 to 110, a track ending at 100 and a scale of 1, it is 96 - 10
    // = 86.
    const float room = std::min(box.max.x, track.max.x - Rim * scale) - box.min.x;
    EXPECT_LE(written, room) << "the letters run past the track's end";
}

TEST_F(EconomyJourney, UnlimitedEnergyReplacesTheNumber) {
    // The 30 are minutes: the clock reads 29:59 a moment later, and 1800 seconds use them up. The
    // energy spent meanwhile costs nothing, so the number comes back as 100.
    game.Get<EnergyController>().Addhuoli_wuqiongTime(30);
    game.Get<EnergyController>().UseEnergy(1);
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shown("energyBar/unlimited"));
    EXPECT_FALSE(game.Shown("energyBar/amount"));
    EXPECT_EQ(game.Text("energyBar/chargeTime"), "29:59");
    Pass(1800);
    EXPECT_EQ(game.Text("energyBar/amount"), "100");
}

TEST_F(EconomyJourney, FourBuffAdsSpeedUpEnergyForAQuarterOfAnHour) {
    // Sets how the next ad ends before tapping the card. The setting stays in force, so each call
    // gives its own outcome; a closed ad leaves the card's button in place, a finished one takes
    // it away.
    const auto watch = [this](const std::string& card, const char* outcome) {
        Settings::Override("adsOutcome", outcome);
        game.Wait(2);
        game.Tap(card + "/watch");
        game.Wait(0.5f);
    };
    EnergyController& energy = game.Get<EnergyController>();
    UIViewController::ShowView(ViewDB::BuffChar);
    watch("clearBuff", "close");
    EXPECT_TRUE(game.Shown("clearBuff/watch"));

    for (const char* card : {"clearBuff", "gardengBuff", "repairBuff", "vaseBuff"}) watch(card, "finish");
    EXPECT_FALSE(game.Shown("clearBuff/watch"));
    EXPECT_TRUE(game.Shown("text_EnergyBooster"));
    // Spent only once the booster is on, so 50 is left and a single minute brings the 51st point,
    // where the usual pace needs two.
    energy.UseEnergy(50);
    Pass(60);
    EXPECT_EQ(energy.Energy().Value(), 51);

    // Together with the minute above this makes the full 15 minutes, after which the card can be
    // watched again and the usual charge time is back.
    Pass(14 * 60);
    game.Wait(1);
    EXPECT_TRUE(game.Shown("clearBuff/watch"));
    EXPECT_FALSE(game.Shown("text_EnergyBooster"));
    EXPECT_EQ(energy.EnergyChargeTime.Value(), EnergyController::DefaultChargeMinute);
}

TEST_F(EconomyJourney, TheHudShowsTheNewestOpenLayout) {
    TopHudController::Push("A", TopUIType::All);
    TopHudController::Push("B", TopUIType::Energy);
    // Layouts are taken away by name, not only from the top. Removing A here leaves B; with C and
    // D added, the empty D wins and hides the bars. Without D the coins of C show, not the energy
    // of the older B.
    TopHudController::Pop("A");
    TopHudController::Push("C", TopUIType::Coin);
    TopHudController::Push("D", TopUIType::Empty);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("coinBar"));

    TopHudController::Pop("D");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shown("coinBar"));
    EXPECT_FALSE(game.Shown("energyBar"));

    TopHudController::Pop("B");
    TopHudController::Pop("C");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shown("levelBar"));
    EXPECT_FALSE(game.Shown("coinsCopy"));
}

}  // namespace
}  // namespace orvale
