/*
 * Plays the game through its screens and its pass controller, under a virtual clock, to check a
 * weekly reward pass from the quest that opens it to the end of its season. The fixture prepares a
 * save on a fixed Monday. Tests change that save or the clock, start the game, and then read
 * results from the live user data, the controller and the screen. Saves and dates must be set
 * before the start, because the start is what picks the current week and the popups that greet the
 * player. Points and claims made afterwards go through the controller or through taps.
 */
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "game/analytics/AnalyticsController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/views/ShopPopup.h"
#include "game/ui/UIViewController.h"
#include "platform/AnalyticsService.h"
#include "platform/Attribution.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

// The pass stays closed until this quest is among the completed ones. Tests that begin with a
// closed pass move it back from Completed to Opened.
constexpr int OpenQuest = 72660;
/// The winter season's first story, told in the town when the season starts.
constexpr int SeasonStory = 20211220;
/// The story's quests up to and including the one that opens the garden's event.
constexpr int QuestsToTheGarden = 101;

/// A player of the botanical garden's first season, on Monday 2 March 2026, the first play day of its tenth pass.
struct BotanicalJourney : BoardJourney {
    // Leaves the quest in Completed and out of Opened, whatever the stock save holds, so the pass
    // is open by default. The check before Add keeps the quest from being listed twice. Passes are
    // counted from zero, so the tenth pass of this date has index 9 in the tests below.
    BotanicalJourney() {
        save = Saves::After(QuestsToTheGarden);
        Calendar::UseVirtual(DateTime(2026, 3, 2, 12, 0, 0));
        if (!save->Quest->Completed.Contains(OpenQuest)) save->Quest->Completed.Add(OpenQuest);
        save->Quest->Opened.Remove(OpenQuest);
    }

    /// Last week's pass, played to its fourth step with the gold ticket, and its first step claimed.
    void OweLastWeek() {
        PeriodicalEventLocal& event = *save->PeriodicalEventLocal;
        event.EventKey = "Botanical_0";
        event.CheckStart = true;
        event.EverEventKey.Add("Botanical_0", DateTime(2026, 1, 1));
        // Index 8 is the week before the fixture's date. It ends on Friday at the last second of
        // the day, so by Monday noon it is over while its rewards are still owed.
        PeriodicalEventPassLocal& last = event.GetPass(8, DateTime(2026, 2, 27, 23, 59, 59));
        // NeedXP is a running total from the start of the pass, not the cost of one step, so this
        // single value reaches steps 1 to 4 together.
        last.Exp = LobbyEventPassStepData::GetData("Botanical_0", 4)->NeedXP;
        last.IsVip = true;
        last.GetRewardStep.Add(1);
        // The gold track has a step 0 that the free list here does not. With 0 and 1 claimed in
        // gold and 1 in free, both tracks still owe steps 2 to 4, the range that Owed adds up.
        // Change the two together.
        last.GetRewardStepVip.Assign({0, 1});
    }
    // The second of game time lets the screen answer the tap before a test looks at it.
    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    // Asked of the game at each call, so a test that starts the game again does not hold on to a
    // controller from the earlier start.
    PeriodicalEventController& Event() { return game.Get<PeriodicalEventController>(); }
    // The pass must already be in the saved data: what Find returns is dereferenced without a
    // check.
    PeriodicalEventPassLocal& Saved(int pass) { return **User().PeriodicalEventLocal->PassData.Find(pass); }
    // Coins that one track still owes after OweLastWeek. Steps without a reward, and rewards that
    // are not coins, add nothing, so the sum can be compared directly with the change in the
    // player's gold.
    int Owed(bool vip) {
        int sum = 0;
        for (int step = 2; step <= 4; ++step) {
            const auto reward = LobbyEventPassStepData::GetReward("Botanical_0", step, vip);
            if (reward && reward->RewardType == RewardType::Currency && reward->Currency() == Currencies::Coin)
                sum += reward->Count;
        }
        return sum;
    }
};

TEST_F(BotanicalJourney, ThePassRulesTellAWeekThatHasNotBegunAsComing) {
    PeriodicalEventLocal& event = *save->PeriodicalEventLocal;
    event.EventKey = "Botanical_0";
    event.IsEventStarted = true;
    event.CheckStart = true;
    // The clock is moved before the game starts, so each call is a fresh start on that day. Settle
    // lets the start's own popups pass before the rules are opened.
    const auto rulesOn = [&](DateTime day) {
        Calendar::UseVirtual(day);
        game.StartOn(*save);
        game.Settle();
        UIViewController::ShowView("TutorialEventPeriodical");
        game.Wait(1);
        return game.Text("ViewTutorialEventPeriodical/startTxt");
    };
    // 1 March is the Sunday before the pass and 3 March the Tuesday within it. Both texts name the
    // same Monday, and only the tense of the verb changes.
    EXPECT_EQ(rulesOn(DateTime(2026, 3, 1, 12, 0, 0)), "This week's pass opens on March 2.") << "on the Sunday before";
    EXPECT_EQ(rulesOn(DateTime(2026, 3, 3, 12, 0, 0)), "This week's pass opened on March 2.");
}

TEST_F(BotanicalJourney, LastWeeksRewardsAreSettledOnceBeforeTheNewPassBegins) {
    OweLastWeek();
    // The save goes in as parsed JSON, so the old pass, its points and its claimed steps have to
    // survive being written out and read back.
    game.Load(Json::Parse(save->Serialize()));
    // The winter season, met at this start for the first time, tells its story in the town first.
    game.ReadUntil("ViewEventPass_Botanical_0/guide/receiveAll");
    EXPECT_TRUE(User().DialogueData->IsCompletedOneTime(SeasonStory));
    // The date already belongs to pass 9, but the player's current pass stays at 8 until its
    // rewards are collected.
    EXPECT_EQ(Event().GetEventPassLocalData().Index.Value(), 8);
    // Nothing closes it before the rewards are collected.
    Press("ViewEventPass_Botanical_0/close");
    EXPECT_TRUE(game.Shown("ViewEventPass_Botanical_0"));

    const int coins = User().Gold.Value();
    Press("ViewEventPass_Botanical_0/guide/receiveAll");
    game.Wait(2);
    EXPECT_EQ(User().Gold.Value(), coins + Owed(false) + Owed(true));
    // The whole lists are compared: collecting everything adds 2, 3 and 4 in order and does not
    // repeat the steps claimed earlier.
    EXPECT_EQ(Saved(8).GetRewardStep.Items(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(Saved(8).GetRewardStepVip.Items(), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_FALSE(Event().HasUnreceivedRewardInPastPasses());

    // The new week's pass starts from nothing and without the ticket.
    EXPECT_EQ(Event().GetEventPassLocalData().Index.Value(), 9);
    EXPECT_EQ(Event().GetPassEXP().Value(), 0);
    EXPECT_FALSE(Event().IsPassVip());
    EXPECT_TRUE(game.Shown("ViewEventPass_Botanical_0"));
    Press("ViewEventPass_Botanical_0/close");
    EXPECT_FALSE(game.Shown("ViewEventPass_Botanical_0"));
    // The same total as before the close: leaving the popup pays nothing a second time.
    EXPECT_EQ(User().Gold.Value(), coins + Owed(false) + Owed(true));
}

TEST_F(BotanicalJourney, AwayForAWeekThePlayerComesBackToLastWeeksRewards) {
    save->PeriodicalEventLocal->CheckStart = true;
    // A Thursday evening inside pass 8. Seven days later it is Thursday 5 March, inside pass 9, so
    // the week turns while the game is in the background and not at a start.
    Calendar::UseVirtual(DateTime(2026, 2, 26, 18, 0, 0));
    game.StartOn(*save);
    ASSERT_EQ(Event().GetPassIndex(), 8);
    // Points for step 2 leave rewards unclaimed; without them there would be nothing to settle on
    // the return.
    Event().AddPassEXP(LobbyEventPassStepData::GetData(Event().GetSeasonPassDataKeyFromUserData(), 2)->NeedXP);

    game.Away(7 * 24 * 3600);
    game.Until("ViewEventPass_Botanical_0/guide/receiveAll");
    const int coins = User().Gold.Value();
    Press("ViewEventPass_Botanical_0/guide/receiveAll");
    game.Wait(2);
    EXPECT_GT(User().Gold.Value(), coins);
    EXPECT_EQ(Event().GetPassIndex(), 9);
    // GetPassIndex follows the calendar, while this index is the pass the player's data is on.
    // They agree again once the old week is settled.
    EXPECT_EQ(Event().GetEventPassLocalData().Index.Value(), 9);
    EXPECT_EQ(Event().GetPassEXP().Value(), 0);
}

TEST_F(BotanicalJourney, FinishingTheGardenQuestMidWeekOpensThisWeeksPass) {
    save->Quest->Completed.Remove(OpenQuest);
    save->Quest->Opened.Add(OpenQuest);
    game.StartOn(*save);
    EXPECT_FALSE(Event().IsPassEnabled().Value());

    // Points earned while the pass is closed are dropped. These 10 and the 10 added after it opens
    // end as 10, not 20.
    Event().AddPassEXP(10);
    // Written straight into the live data, without the quest controller, so the pass has to notice
    // the change by itself within the second that follows.
    User().Quest->Completed.Add(OpenQuest);
    game.Wait(1);
    EXPECT_TRUE(Event().IsEventEnabled().Value());
    EXPECT_TRUE(Event().IsPassEnabled().Value());
    EXPECT_EQ(Event().GetPassIndex(), 9);
    Event().AddPassEXP(10);
    EXPECT_EQ(Event().GetPassEXP().Value(), 10);
}

TEST_F(BotanicalJourney, TheGardenQuestDoneMidWeekBringsThePassButtonWhoseBadgeAndRulesFollowTheSteps) {
    save->Quest->Completed.Remove(OpenQuest);
    save->Quest->Opened.Add(OpenQuest);
    game.StartOn(*save);
    game.Settle();
    EXPECT_FALSE(game.Shown("periodicalPassButton"));

    // Completed through the quest controller this time, so that whatever follows a finished quest
    // in the town runs too and the button appears.
    QuestController::Instance->CompleteQuest_Force(OpenQuest);
    game.Settle();
    game.Until("periodicalPassButton");
    EXPECT_FALSE(game.Shown("periodicalPassButton/passRedBadge"));

    // Whatever earns them, points up to the first step put a mark on the button.
    const std::string passKey = Event().GetSeasonPassDataKeyFromUserData();
    Event().AddPassEXP(LobbyEventPassStepData::GetData(passKey, 1)->NeedXP);
    game.Wait(1);
    EXPECT_TRUE(game.Shown("periodicalPassButton/passRedBadge"));

    // A free reward not reached yet explains the pass instead of paying.
    Press("periodicalPassButton");
    const std::string view = "View" + Event().GetViewDBName();
    game.Until(view);
    const int coins = User().Gold.Value();
    Press(view + "/row2/free/accept");
    game.Until("ViewTutorialEventPeriodical");
    EXPECT_EQ(User().Gold.Value(), coins);
    EXPECT_FALSE(Event().IsAlreadyAcceptReward(passKey, 2, false));
}

TEST_F(BotanicalJourney, TheStorageTicketOpensTheGoldRewardsAndIsRefusedOnceTheWeekIsOver) {
    game.StartOn(*save);
    Event().AddPassEXP(LobbyEventPassStepData::GetData(Event().GetSeasonPassDataKeyFromUserData(), 2)->NeedXP);
    const int slots = game.Get<UserData>().InventoryAmountPeriodicalEvent.Value();
    // Straight to the store's sheet: the ticket's own popup is another screen's business.
    game.Get<ShopController>().TryPurchase(DataShop::GetData("PeriodicalPass_Inventory_0"), "test");
    game.Wait(1);
    Press("storeApprove");
    game.Wait(2);
    // This ticket gives two things: one more storage slot, and the gold track of the pass.
    EXPECT_EQ(User().InventoryAmountPeriodicalEvent.Value(), slots + 1);
    EXPECT_TRUE(Event().IsPassVip());
    EXPECT_FALSE(AnalyticsService::Tracked("buy_smallpassgolden").empty());
    // The purchase must be reported exactly once, so the events are counted and not merely looked
    // for.
    EXPECT_EQ(std::ranges::count(Attribution::Tracked(), "purchase_smallpassgolden"), 1);
    // Step 2 was reached before the ticket was bought, and its gold reward can be claimed all the
    // same.
    EXPECT_TRUE(Event().CanGetReward(Event().GetSeasonPassDataKeyFromUserData(), 2, true));
    // With one ticket bought, the other kind is no longer on offer for this pass.
    EXPECT_FALSE(Event().IsVipPurchasable("PeriodicalPass_Normal_0"));

    // Saturday: the pass has ended, points count no more, and no ticket can be paid for.
    Calendar::Jump(DateTime(2026, 3, 7, 12, 0, 0) - DateTime::Now());
    game.Wait(2);
    const int exp = Event().GetPassEXP().Value();
    Event().AddPassEXP(50);
    EXPECT_EQ(Event().GetPassEXP().Value(), exp);
    const int diamonds = User().Jewel.Value();
    const Task<bool> purchase =
        game.Get<ShopController>().TryPurchase(DataShop::GetData("PeriodicalPass_Normal_0"), "test");
    game.Wait(1);
    // Result is read next, so the test stops here if the purchase is still waiting. A refusal ends
    // the task with false, without the store's sheet and without taking diamonds.
    ASSERT_TRUE(purchase.IsDone());
    EXPECT_FALSE(purchase.Result());
    EXPECT_FALSE(game.Shown("storeApprove"));
    EXPECT_EQ(User().Jewel.Value(), diamonds);
}

TEST_F(BotanicalJourney, AReachedStepIsClaimedByTouchOnceAndTheBadgeOfItGoes) {
    game.StartOn(*save);
    const std::string passKey = Event().GetSeasonPassDataKeyFromUserData();
    Event().AddPassEXP(LobbyEventPassStepData::GetData(passKey, 1)->NeedXP);
    EXPECT_TRUE(Event().HasUnreceivedReward());
    UIViewController::ShowView(Event().GetViewDBName());
    game.Wait(1);
    // Rows count from 0 and steps from 1, so row0 is step 1.
    const std::string firstRow = "View" + Event().GetViewDBName() + "/row0/free";
    EXPECT_TRUE(game.Shown(firstRow + "/claimable"));

    const int coins = User().Gold.Value();
    Press(firstRow + "/accept");
    game.Wait(2);
    EXPECT_EQ(User().Gold.Value(), coins + LobbyEventPassStepData::GetReward(passKey, 1, false)->Count);
    // Step 1 was the only step reached, so nothing is left to claim after it.
    EXPECT_FALSE(Event().HasUnreceivedReward());
    EXPECT_TRUE(game.Shown(firstRow + "/received"));
    EXPECT_FALSE(game.Shown(firstRow + "/claimable"));

    // The analytics service hears of the step reached and the claim, under the week's own pass id.
    const std::string passId = Format("Botanical_0_V{0}_{1}", Event().GetPassStartTime().ToString("MMdd"),
                                      Event().GetPassEndTime().ToString("MMdd"));
    // The id joins the event key with the pass's first and last day as month and day. A start on 2
    // March gives "Botanical_0_V0302_", followed by the end date.
    EXPECT_EQ(AnalyticsController::GetPeriodicalEventPassID("Botanical_0"), passId);
    EXPECT_TRUE(passId.starts_with("Botanical_0_V0302_")) << passId;
    ASSERT_FALSE(AnalyticsService::Tracked("smallpass").empty());
    EXPECT_EQ(AnalyticsService::Tracked("smallpass").back()["pass_stage"].AsInt(), 1);
    const auto claims = AnalyticsService::Tracked("smallpass_claim");
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims.back()["smallpass_id"].AsString(), passId);
    EXPECT_EQ(claims.back()["pass_stage"].AsInt(), 1);
    EXPECT_FALSE(claims.back()["is_extraReward"].AsBool());
    // A key that is not a weekly pass comes back unchanged, with no dates added.
    EXPECT_EQ(AnalyticsController::GetPeriodicalEventPassID("Easter_0"), "Easter_0") << "not a weekly pass";
}

TEST_F(BotanicalJourney, ThePassOpensOnThePlayersStepFarAlongTheStripWithCellsOnlyAroundIt) {
    struct Case {
        int reached, claimedUpTo;
        /// Where that step's row stands in the strip: 0.5 in its middle, 1 at its end.
        float alignment;
    };
    for (const Case& c : {Case{14, 13, 0.5f}, Case{20, 19, 1}}) {
        SCOPED_TRACE(c.reached);
        game.StartOn(*save);
        const std::string passKey = Event().GetSeasonPassDataKeyFromUserData();
        // Every earlier step is marked as claimed, so the step just reached is the first with
        // something to collect and the strip opens on it. For step 14 that means steps 1 to 13
        // claimed and row13 in view.
        for (int step = 1; step <= c.claimedUpTo; ++step) Event().GetEventPassLocalData().GetRewardStep.Add(step);
        Event().AddPassEXP(LobbyEventPassStepData::GetData(passKey, c.reached)->NeedXP);
        UIViewController::ShowView(Event().GetViewDBName());
        game.Wait(2);
        const std::string popup = "View" + Event().GetViewDBName();
        const std::string row = popup + "/row" + ToText(c.reached - 1);
        ASSERT_TRUE(game.Shown(row + "/free/claimable"));
        const Rect strip = Targets::ScreenRect(*Targets::Find(popup + "/scroll"));
        const Rect cell = Targets::ScreenRect(*Targets::Find(row));
        // The room left in the strip beside one cell. With a strip 700 wide and a cell 100 wide
        // the slack is 600: alignment 0.5 puts the cell's left edge at 300, which centres it, and
        // 1 puts it at 600, flush with the right end.
        const float slack = strip.Size().x - cell.Size().x;
        EXPECT_NEAR(cell.min.x, strip.min.x + slack * c.alignment, 1);
        EXPECT_FALSE(game.Shown(popup + "/row0")) << "the first steps have no cells while far out of view";
        EXPECT_LE(Targets::FindAll(popup + "/level").size(), 7u) << "a strip of cells only for what is in view";
        Press(popup + "/close");
    }
}

TEST_F(BotanicalJourney, AStepOutOfViewAtTheOpeningIsClaimedOnceTheStripIsScrolledToIt) {
    game.StartOn(*save);
    const std::string passKey = Event().GetSeasonPassDataKeyFromUserData();
    constexpr int Far = 11;
    // Reaches steps 1 to 11 with none claimed, so the strip opens on step 1 and the row of step 11
    // has no cell yet.
    Event().AddPassEXP(LobbyEventPassStepData::GetData(passKey, Far)->NeedXP);
    UIViewController::ShowView(Event().GetViewDBName());
    game.Wait(2);
    const std::string popup = "View" + Event().GetViewDBName();
    ASSERT_TRUE(game.Shown(popup + "/row0/free/claimable")) << "the first step owed is the one in view";
    const std::string row = popup + "/row" + ToText(Far - 1) + "/free";
    ASSERT_FALSE(game.Shown(row));
    // Turns the wheel one notch at a time until the row is shown. The limit of 40 makes a row that
    // never comes fail the next check instead of looping forever.
    const auto scrollOn = [&] {
        for (int notch = 0; notch < 40 && !game.Shown(row); ++notch) {
            game.App().Wheel(game.Locate(popup + "/scroll"), -1);
            game.Wait(0.2f);
        }
    };

    scrollOn();
    ASSERT_TRUE(game.Shown(row + "/claimable"));
    const int coins = User().Gold.Value();
    Press(row + "/accept");
    game.Until("ViewGetReward");
    // The coins are already paid when the reward popup appears; its claim button is pressed only
    // afterwards.
    EXPECT_EQ(User().Gold.Value(), coins + LobbyEventPassStepData::GetReward(passKey, Far, false)->Count);
    Press("ViewGetReward/claim");
    game.Wait(1);
    EXPECT_TRUE(Event().IsAlreadyAcceptReward(passKey, Far, false));
    // Claiming a later step does not claim the earlier ones: step 10 is still owed.
    EXPECT_FALSE(Event().IsAlreadyAcceptReward(passKey, Far - 1, false));
    // The claim glides the strip back to the first step still owed, whose row is made anew, still claimable.
    EXPECT_TRUE(game.Shown(popup + "/row0/free/claimable"));
    EXPECT_FALSE(game.Shown(row)) << "the claimed row is out of view again";
    scrollOn();
    EXPECT_TRUE(game.Shown(row + "/received"));
    EXPECT_FALSE(game.Shown(row + "/claimable"));
}

TEST_F(BotanicalJourney, AfterTheSeasonAPlayerWhoEarnedPointsIsShownItsEndOnce) {
    PeriodicalEventLocal& event = *save->PeriodicalEventLocal;
    event.EventKey = "Botanical_0";
    event.CheckStart = true;
    event.EverEventKey.Add("Botanical_0", DateTime(2026, 1, 1));
    // Points in the last week, though not enough for a reward that would have to be settled first.
    event.GetPass(25, DateTime(2026, 6, 26, 23, 59, 59)).Exp = 1;
    // The Saturday after the season: no season is current, and the saved key still names the one that ended.
    Calendar::UseVirtual(DateTime(2026, 6, 27, 12, 0, 0));
    game.StartOn(*save);
    EXPECT_EQ(Event().GetEventData(), nullptr);
    EXPECT_TRUE(Event().IsEventEnd().Value());
    EXPECT_TRUE(User().PeriodicalEventLocal->IsEndPopupShown);
    EXPECT_TRUE(User().FirstViewTime.Contains("EventEnd_Botanical"));
    EXPECT_FALSE(Event().IsEventEndPopupEnable());

    // Kept as a value taken before the restart, so the last check shows whether the second start
    // recorded a new time.
    const DateTime shown = *User().FirstViewTime.Find("EventEnd_Botanical");
    game.Restart();
    game.Settle();
    EXPECT_EQ(*User().FirstViewTime.Find("EventEnd_Botanical"), shown);
}

TEST_F(BotanicalJourney, AtExactlyTheTopStepTheBarIsFullAndTellsTheLastStepsSpan) {
    game.StartOn(*save);
    const std::string passKey = Event().GetSeasonPassDataKeyFromUserData();
    const auto& top = LobbyEventPassStepData::GetMaxData(passKey);
    // Totals are cumulative, so the last step's own span is a difference. If the top step needed
    // 500 and the one before it 450, the span would be 50 and the bar would read "50 / 50".
    const int gap = top.NeedXP - LobbyEventPassStepData::GetData(passKey, top.Step - 1)->NeedXP;
    // Exactly the top total is the edge case: there is no next step to count towards, so the bar
    // must show the last one as full.
    Event().AddPassEXP(top.NeedXP);
    UIViewController::ShowView(Event().GetViewDBName());
    game.Wait(1);
    const std::string popup = "View" + Event().GetViewDBName();
    EXPECT_EQ(game.Text(popup + "/expText"), ToText(gap) + " / " + ToText(gap));
    EXPECT_EQ(game.Text(popup + "/levelText"), ToText(top.Step));
}

TEST_F(BotanicalJourney, OnDatesAcrossTheNextTenYearsAPlayerAtTheGardenFindsThisWeeksPass) {
    // Each date is a Tuesday or a Wednesday at noon, inside the play week, so a pass must be
    // running with time left.
    for (const DateTime day :
         {DateTime(2027, 2, 10, 12, 0, 0), DateTime(2029, 6, 5, 12, 0, 0), DateTime(2031, 10, 21, 12, 0, 0),
          DateTime(2034, 1, 18, 12, 0, 0), DateTime(2036, 8, 27, 12, 0, 0)}) {
        SCOPED_TRACE(day.ToString("yyyy-MM-dd"));
        Calendar::UseVirtual(day);
        game.StartOn(*save);
        EXPECT_TRUE(Event().IsEventEnabled().Value());
        EXPECT_TRUE(Event().IsPassEnabled().Value());
        EXPECT_GT(Event().GetPassRemainTime().TotalHours(), 0);
        // The view's name is asked of the controller and not written out, so the check holds
        // whichever season the date falls in.
        UIViewController::ShowView(Event().GetViewDBName());
        game.Wait(1);
        EXPECT_TRUE(game.Shown("View" + Event().GetViewDBName() + "/strip"));
        Press("View" + Event().GetViewDBName() + "/close");
    }
}

}  // namespace
}  // namespace orvale
