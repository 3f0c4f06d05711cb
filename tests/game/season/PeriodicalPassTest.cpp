/*
 * Drives the pass through the event controller on a virtual clock: a test starts the game on a
 * date, earns experience or claims rewards, moves the clock, then compares the controller with the
 * saved records. The controller works on one bound pass record whose changes are written through
 * to the save. That record can lag behind the calendar, because a pass with unclaimed rewards
 * stays bound until they are settled.
 */
#include "PeriodicalFixture.h"
#include "game/shop/ShopItemLocal.h"

namespace orvale {
namespace {

using Pass = PeriodicalRules;
using Steps = std::vector<int>;
using StepReward = PeriodicalEventController::StepReward;

// In the fixture's season pass 1 runs from Monday the 9th to Friday the 13th. The skipped week
// still uses up index 2, so the pass of the 23rd is number 3.
DateTime May(int day, int hour = 12) { return {2022, 5, day, hour, 0, 0}; }

TEST_F(Pass, RecordsAreMadeOnFirstUseAndClearingKeepsThem) {
    PeriodicalEventLocal saved;
    EXPECT_EQ(saved.EventCompletedPassIndex, -1);
    EXPECT_EQ(saved.GetPassInitialize().Index.Value(), 0);
    EXPECT_EQ(saved.LatestPlayingPassIndex, 0);

    // GetPass does more than look up: it creates the missing record and also moves the latest
    // playing index and the paying end time.
    PeriodicalEventPassLocal& third = saved.GetPass(3, May(13));
    third.Exp = 40;
    third.GetRewardStep.Add(1);
    EXPECT_EQ(third.Index.Value(), 3);
    EXPECT_EQ(saved.LatestPlayingPassIndex, 3);
    EXPECT_EQ(saved.LatestPayingPassEndTime, May(13));
    EXPECT_EQ(saved.PassData.Keys(), (std::vector{0, 3}));

    saved.EverEventKey.Add("Garden_0", May(2));
    // Clear resets the records in place instead of removing them, so the reference held in third
    // stays valid and reads 0. The keys of events already met survive.
    saved.Clear();
    EXPECT_EQ(saved.PassData.Keys(), (std::vector{0, 3}));
    EXPECT_EQ(third.Exp.Value(), 0);
    EXPECT_TRUE(third.GetRewardStep.empty());
    EXPECT_EQ(saved.LatestPlayingPassIndex, 0);
    EXPECT_TRUE(saved.EverEventKey.Contains("Garden_0"));

    // Loading makes no pass records, and an absent completed index becomes -1, since 0 is a real
    // pass.
    const auto loaded = UserData::Parse(R"({"PeriodicalEventLocal": {"EventKey": "Garden_0"}})");
    EXPECT_EQ(loaded->PeriodicalEventLocal->EventCompletedPassIndex, -1);
    EXPECT_TRUE(loaded->PeriodicalEventLocal->PassData.empty());
}

TEST_F(Pass, TheMirrorWritesBackAtOnceAndOnlyToTheRecordItIsBoundTo) {
    PeriodicalEventPassLocal first, second, mirror;
    second.Exp = 7;
    // DeepCopyFrom copies the values and also links the mirror to its source, so later writes to
    // the mirror land in first.
    mirror.DeepCopyFrom(first);
    mirror.Exp = 30;
    mirror.GetRewardStepVip.Add(2);
    // Claims reach the saved record in the same frame, so a save or a rebind right after keeps them.
    EXPECT_EQ(first.Exp.Value(), 30);
    EXPECT_EQ(first.GetRewardStepVip.Items(), Steps{2});

    // Dispose ends the link to first, which therefore keeps 30 while the mirror takes on 7 and
    // then 9.
    mirror.Dispose();
    mirror.DeepCopyFrom(second);
    EXPECT_EQ(mirror.Exp.Value(), 7);
    EXPECT_TRUE(mirror.GetRewardStepVip.empty());
    mirror.Exp = 9;
    EXPECT_EQ(second.Exp.Value(), 9);
    EXPECT_EQ(first.Exp.Value(), 30);
}

TEST_F(Pass, ExperienceCountsOnlyOnPlayDaysAndMovesTheStep) {
    // A Sunday before the pass opens: the 120 points are dropped, not saved up for Monday.
    PeriodicalEventController& event = StartAt(May(8));
    event.AddPassEXP(120);
    EXPECT_EQ(event.GetPassEXP().Value(), 0);

    MoveTo(May(9));
    ASSERT_TRUE(event.IsPassEnabled().Value());
    std::vector<int> steps;
    event.GetObservableCurrentPassStep().Subscribe(Lifetime(), [&](int step) { steps.push_back(step); });
    const ReactiveProperty<int>& step = event.GetObservableCurrentPassStep();
    // 60 + 60 = 120 passes the 100 of step 1. Another 500 makes 620, beyond the 250 of step 2,
    // which is the last and so completes the pass.
    event.AddPassEXP(60);
    event.AddPassEXP(60);
    EXPECT_EQ(step.Value(), 1);
    EXPECT_EQ(Saved(1).Exp.Value(), 120);
    EXPECT_FALSE(event.IsPassCompleted());
    event.AddPassEXP(500);
    EXPECT_EQ(step.Value(), 2);
    EXPECT_TRUE(event.IsPassCompleted());

    // On Saturday the pass is over, so the 10 points are ignored and the total stays 620.
    MoveTo(May(14));
    event.AddPassEXP(10);
    EXPECT_EQ(event.GetPassEXP().Value(), 620);
}

TEST_F(Pass, ARewardIsClaimedOncePerKindAndVipNeedsTheTicket) {
    PeriodicalEventController& event = StartAt(May(10));
    // 260 is enough for step 2 (250). Step 3 is not in the table; it reads as locked and cannot be
    // claimed.
    event.AddPassEXP(260);
    EXPECT_TRUE(event.HasUnreceivedReward());
    EXPECT_EQ(event.GetStepState(2), SeasonPassStepState::Unlock);
    EXPECT_EQ(event.GetStepState(3), SeasonPassStepState::Lock);

    EXPECT_FALSE(event.CanGetReward("Garden_0", 1, true));
    EXPECT_FALSE(event.AcceptReward(1, true));
    const int coins = user->Gold.Value();
    EXPECT_TRUE(event.AcceptReward(1, false));
    EXPECT_FALSE(event.AcceptReward(1, false));
    EXPECT_EQ(user->Gold.Value(), coins + 10);
    EXPECT_TRUE(event.IsAlreadyAcceptReward("Garden_0", 1, false));
    EXPECT_FALSE(event.AcceptReward(3, false));

    event.SetVip(false);
    // Becoming VIP records step 0 as claimed on the VIP side at once; that step has no reward in
    // this table.
    EXPECT_EQ(Saved(1).GetRewardStepVip.Items(), Steps{0});
    EXPECT_TRUE(event.CanGetReward("Garden_0", 2, true));
    for (const auto& [step, vip] : {StepReward{2, false}, {1, true}, {2, true}})
        EXPECT_TRUE(event.AcceptReward(step, vip));
    EXPECT_FALSE(event.HasUnreceivedReward());
}

TEST_F(Pass, TheInventoryTicketIsOfferedUntilItsCapAndOnlyDuringAPass) {
    // The shop key is reported even on a day without a pass, so a caller must also ask
    // IsVipPurchasable.
    PeriodicalEventController& event = StartAt(May(8));
    EXPECT_EQ(event.GetPassShopKey(), "Ticket_Inventory");
    EXPECT_FALSE(event.IsVipPurchasable("Ticket_Inventory"));
    event.CheckVipPurchase("Ticket_Inventory");
    EXPECT_FALSE(event.IsPassVip());

    MoveTo(May(10));
    EXPECT_TRUE(event.IsVipPurchasable("Ticket_Inventory"));
    EXPECT_FALSE(event.IsVipPurchasable("Ticket_Normal"));
    event.CheckVipPurchase("Ticket_Inventory");
    EXPECT_TRUE(event.IsPassVip());
    // The fixture sets the cap to 1, so this single purchase uses it up and the offer moves on to
    // the normal ticket.
    EXPECT_EQ(user->InventoryAmountPeriodicalEvent.Value(), 1);
    EXPECT_EQ(Saved(1).GetRewardStepVip.Items(), Steps{0});
    EXPECT_FALSE(event.IsVipPurchasable("Ticket_Inventory"));
    EXPECT_EQ(event.GetPassShopKey(), "Ticket_Normal");
    user->PeriodicalEventLocal->EventCompletedPassIndex = 1;
    EXPECT_EQ(event.GetPassShopKey(), "Ticket_Complete");
}

TEST_F(Pass, ATicketBoughtAsThePassEndsStillBelongsToThatPass) {
    // With the inventory cap already used, the normal ticket is the one on offer.
    user->InventoryAmountPeriodicalEvent = 1;
    PeriodicalEventController& event = StartAt(DateTime(2022, 5, 13, 23, 59, 0));
    // BeginVipPurchase ties the purchase to the pass running now. Without it, a CheckVipPurchase
    // outside a pass grants nothing, as on 8 May in the test above.
    ASSERT_TRUE(event.BeginVipPurchase("Ticket_Normal"));
    // The player is still on the store's sheet when the week's last minute runs out.
    MoveTo(May(14));
    ASSERT_FALSE(event.IsPassEnabled().Value());
    event.CheckVipPurchase("Ticket_Normal");
    EXPECT_TRUE(Saved(1).IsVip.Value());
    EXPECT_TRUE(event.IsPassVip());
    EXPECT_FALSE(event.BeginVipPurchase("Ticket_Normal"));
}

TEST_F(Pass, UnclaimedRewardsHoldTheOldPassUntilTheyAreSettled) {
    PeriodicalEventController& event = StartAt(May(10));
    event.SetVip(false);
    event.AddPassEXP(260);
    event.AcceptReward(1, false);
    event.AcceptReward(1, true);

    // The 22nd is the Sunday before pass 3, so the calendar index is already 3 while the bound
    // record is still pass 1, with both rewards of step 2 open.
    MoveTo(May(22));
    EXPECT_EQ(event.GetPassIndex(), 3);
    EXPECT_TRUE(event.HasUnreceivedRewardInPastPasses());
    EXPECT_EQ(event.GetEventPassLocalData().Index.Value(), 1);
    std::optional<std::string> decoration;
    EXPECT_EQ(event.GetAllUnreceivedPassRewards(decoration), (std::vector<StepReward>{{2, false}, {2, true}}));

    const int coins = user->Gold.Value();
    // Pays both rewards of step 2: 20 coins on the free side and diamonds on the VIP side, so gold
    // rises by 20 only.
    event.TryStartPastPassRewards();
    EXPECT_EQ(user->Gold.Value(), coins + 20);
    EXPECT_FALSE(event.HasUnreceivedRewardInPastPasses());
    // With nothing left to claim, the reset can bind pass 3. The record of pass 1 keeps its
    // claimed steps.
    event.TryResetLocalData(true);
    EXPECT_EQ(event.GetEventPassLocalData().Index.Value(), 3);
    EXPECT_EQ(event.GetPassEXP().Value(), 0);
    EXPECT_FALSE(event.IsPassVip());
    EXPECT_EQ(Saved(1).GetRewardStep.Items(), (Steps{1, 2}));
}

TEST_F(Pass, ANewSeasonStartsItsFirstPassClean) {
    Season("Garden_0|20220502|20220529|1|5||\nGarden_1|20220530|20220630|1|5||");
    Design::Install("Shop_InAppDesign",
                    "Key|TabID|PurchaseType|InAppKey|SaleTypes|PeriodicalEventKeyList\n"
                    "Ticket_Normal|PeriodicalPass|IA|ticket|PeriodicalEventPass|Garden_0;Garden_1");
    auto tabRecord = std::make_shared<ShopItemDailyCollection>();
    user->Shop->ShopItems.Add(PeriodicalEventController::ShopTab, tabRecord);
    ShopItemDailyCollection& tab = *tabRecord;
    auto bought = std::make_shared<ShopItemDailyLocal>();
    bought->PurchaseCount = 1;
    tab.Items.Add("Ticket_Normal", bought);
    PeriodicalEventController& event = StartAt(May(23));
    event.SetVip(false);
    // 50 stays below the 100 of step 1, so no step with a reward is reached before the season
    // changes.
    event.AddPassEXP(50);
    ASSERT_EQ(event.GetPassIndex(), 3);

    MoveTo(May(30));
    EXPECT_EQ(event.GetEventKey(), "Garden_1");
    EXPECT_EQ(user->PeriodicalEventLocal->EventKey.Value(), "Garden_1");
    EXPECT_EQ(event.GetPassIndex(), 0);
    EXPECT_EQ(event.GetPassEXP().Value(), 0);
    EXPECT_FALSE(event.IsPassVip());
    // The old season's records are emptied too, because pass indexes start again at 0 and would
    // otherwise meet stale progress.
    EXPECT_EQ(Saved(3).Exp.Value(), 0);
    // The ticket's purchase count returns to 0, and the tab now ends with the new first pass, at
    // the last second of Friday 3 June.
    EXPECT_EQ(bought->PurchaseCount.Value(), 0);
    EXPECT_EQ(tab.End, DateTime(2022, 6, 3, 23, 59, 59));
}

TEST_F(Pass, TheEndPopupIsForPlayersWhoEarnedSomething) {
    // The season's last day is 29 May, so the event has ended, but without experience there is no
    // popup. Even 5 points, below the first reward, are enough; the saved shown flag then keeps it
    // from appearing again.
    PeriodicalEventController& event = StartAt(May(30));
    EXPECT_TRUE(event.IsEventEnd().Value());
    EXPECT_FALSE(event.IsEventEndPopupEnable());
    user->PeriodicalEventLocal->GetPassInitialize().Exp = 5;
    EXPECT_TRUE(event.IsEventEndPopupEnable());
    user->PeriodicalEventLocal->IsEndPopupShown = true;
    EXPECT_FALSE(event.IsEventEndPopupEnable());
}

}  // namespace
}  // namespace orvale
