/*
 * Checks items that give out other items or run on time: generators, spreaders, pouches, chests,
 * boosters and time skips. Charges and elapsed time live in the item's record, so tests set them
 * there before Open, let time go by with Pass or ComeBackAfter, and read the same record again.
 * Many tests reopen the board midway to prove that the state comes from the save and not from the
 * live items.
 */
#include "engine/base/Calendar.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/MessageBus.h"
#include "game/app/NotificaltionLocal.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/economy/BuffChargingController.h"
#include "game/economy/ProductBuffController.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "support/BoardRules.h"

#include <string>
#include <vector>

namespace orvale {
namespace {

struct ProducerTest : BoardRules {
    static constexpr Coord Home{3, 4};

    // Writes the charges into the record, so it has to run before Open for the live generator to
    // start with them.
    ReachingItemProductLocal& PutGenerator(int charges, Coord cell = Home) {
        return Put(cell, Generator).ReachingItemProduct.emplace(ReachingItemProductLocal{.ProductAmount = charges});
    }
    // The cell must hold an item whose product part is set, as nothing here checks for an empty
    // one.
    int Charges(Coord cell = Home) { return Record(cell)->ReachingItemProduct->ProductAmount.Value(); }
    // Counts both possible products, because which one comes is drawn. Boards are therefore filled
    // with Tile3 where this count is used.
    int Products() { return CountOf(Tile1) + CountOf(Brick); }
};

TEST_F(ProducerTest, TapTurnsAChargeAndAnEnergyIntoAProductUnlessTheBoardIsFull) {
    PutGenerator(2);
    FillFreeCells(Tile3);
    // Opens two gaps in the full board, one beside the generator and one in the last row. The
    // first tap fills {2, 4}. The second may not use {0, 8}, so it must cost neither a charge nor
    // energy.
    Record({2, 4}) = nullptr;
    Record({0, 8}) = nullptr;
    Open();
    Tap(Home);
    EXPECT_NE(At({2, 4}), ItemType::None);
    Tap(Home);
    EXPECT_EQ(Products(), 1) << "the last row is not open yet";
    EXPECT_EQ(Charges(), 1);
    EXPECT_EQ(save->Energy.Value(), 99);
}

TEST_F(ProducerTest, RestartingDoesNotChangeWhatComesNext) {
    PutGenerator(40);
    const std::string start = save->Serialize();
    std::vector<std::string> runs[2];
    for (const bool restarts : {false, true}) {
        // The old scene goes before the save under it is replaced. Both runs parse the same text,
        // so the reopening after every tap is their one difference.
        scene.reset();
        save = UserData::Parse(start);
        Open();
        for (int tap = 0; tap < 12; ++tap) {
            Tap(Home);
            if (restarts) {
                Open();
            }
        }
        runs[restarts] = MergeBoardLocalExtensions::GetAllNormalItems(Board().Data());
        // Both products must turn up, or equal runs would say little about the draws.
        EXPECT_TRUE(CountOf(Tile1) > 0 && CountOf(Brick) > 0);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A charge takes 100 seconds and the plain cap is 5. With a buff of 0.5, 300 seconds count as 450
// and give 4 charges, and the cap rises to 7. Progress shows as active only while there is no
// charge at all.
TEST_F(ProducerTest, ChargesStepByStepUpToTheCap) {
    const struct {
        double seconds;
        float buff;
        int charges;
    } cases[] = {{99, 0, 0}, {100, 0, 1}, {300, 0, 3}, {599, 0, 4}, {1e7, 0, 5}, {300, 0.5f, 4}, {1e7, 0.5f, 7}};
    for (const auto& test : cases) {
        PutGenerator(0);
        Open();
        Get<ProductBuffController>().SetBuff(DateTime::Now().AddHours(-1), DateTime::Now().AddHours(1), test.buff);
        Pass(test.seconds);
        EXPECT_EQ(Charges(), test.charges) << test.seconds;
        EXPECT_EQ(FeatureAt<IItemProductProgress>(Home).ActiveProgress().Value(), test.charges == 0);
    }
}

TEST_F(ProducerTest, SkipCostsWhatIsLeftAndOnlyWhileWaiting) {
    PutGenerator(0);
    Open();
    // Half of the 100 seconds is left, and skipping it costs 10 jewels. The second press finds a
    // charge ready, so it neither adds one nor costs anything.
    Pass(50);
    FeatureAt<IItemSpeedUp>(Home).TrySpeedUp();
    FeatureAt<IItemSpeedUp>(Home).TrySpeedUp();
    EXPECT_EQ(Charges(), 1);
    EXPECT_EQ(save->Jewel.Value(), 90);
}

TEST_F(ProducerTest, VipAndChargingBuffAddUp) {
    PutGenerator(0);
    save->VipPoint = 10;
    Open();
    Get<SubscribeVIPController>().VipStatus() = SubscribeStatus::True;
    Get<BuffChargingController>().Start(BuffAds::GardengBuff);
    Pass(10);
    // Ten seconds count as 22: the normal rate of 1 plus 1.2 from the two bonuses together.
    EXPECT_DOUBLE_EQ(Record(Home)->ReachingItemProduct->CumulativeTime, 22);
}

TEST_F(ProducerTest, AbsenceIsCaughtUpEvenIfTheBoardWasFirstOnlyGlancedAt) {
    PutGenerator(0);
    Open();
    MessageBus::Publish(ClearMissionGame{});
    Calendar::Jump(TimeSpan::FromSeconds(300));
    Get<MergeBoardController>().Init(MergeBoardIdent::Main);
    // A glance of 0.3 seconds is too short for the catch-up to run. It must not mark the 300
    // seconds as dealt with either, so the next, longer visit still yields 3 charges.
    RunSeconds(0.3);
    EXPECT_EQ(Charges(), 0);
    MessageBus::Publish(ClearMissionGame{});
    RunSeconds(1);
    Get<MergeBoardController>().Init(MergeBoardIdent::Main);
    RunSeconds(0.6);
    EXPECT_EQ(Charges(), 3);

    // Moves the clock backwards, which must neither take charges away nor push the elapsed time
    // below zero.
    ComeBackAfter(-5000);
    EXPECT_EQ(Charges(), 3);
    EXPECT_GE(Record(Home)->ReachingItemProduct->CumulativeTime, 0);
}

TEST_F(ProducerTest, MergedGeneratorIsFullAndMergedSpreadersPoolTheirCharges) {
    PutGenerator(0);
    PutGenerator(0, {0, 0});
    Put({0, 7}, Spreader).SelfReachingItemProduct.emplace().ProductAmount = 2;
    Put({6, 7}, Spreader).SelfReachingItemProduct.emplace().ProductAmount = 3;
    Open();
    TryMerge({0, 0}, Home);
    TryMerge({0, 7}, {6, 7});
    // Two empty generators merge into one that is full, whatever they held before.
    EXPECT_EQ(Charges(), 5);

    RunFrames(10);
    // The spreaders pool 2 + 3 = 5 charges, and {6, 7} is a corner while the last row is closed.
    // Three products fill its neighbours and 2 charges wait. Removing one product lets out one
    // more, so the count is 3 again with 1 charge left.
    EXPECT_EQ(Products(), 3) << "a corner has three neighbours";
    Board().ItemContentManager().Remove(Coord{5, 7});
    RunFrames(2);
    EXPECT_EQ(Products(), 3);
    EXPECT_EQ(Record({6, 7})->SelfReachingItemProduct->ProductAmount.Value(), 1);
}

TEST_F(ProducerTest, PouchChargesOnceGivesItsLotAndLeavesCoins) {
    Put(Home, Pouch);
    Open();
    // The pouch needs 60 seconds. After 40 the tap gives nothing, and the notification rebuilt on
    // reopening must be due in the remaining 20.
    Pass(40);
    Tap(Home);
    EXPECT_EQ(Products(), 0);
    Open();
    const auto due = DateTime::FromTicks(save->Notification->itemNotifications.begin()->second.showTime);
    EXPECT_NEAR((due - DateTime::Now()).TotalSeconds(), 20, 0.1);

    Pass(20);
    Open();
    EXPECT_TRUE(save->Notification->itemNotifications.empty());
    Tap(Home);
    Tap(Home);
    EXPECT_EQ(Products(), 2);
    EXPECT_TRUE(Record({2, 4})->Lock);
    EXPECT_EQ(At(Home), ItemType::None);
    EXPECT_EQ(CountOf(Coins), 1);
    // Unlike a generator, the pouch takes no energy for its products.
    EXPECT_EQ(save->Energy.Value(), 100);
}

TEST_F(ProducerTest, OneChestOpensAtATimeThenEmptiesAndVanishes) {
    Put(Home, Chest);
    Put({0, 0}, Chest);
    Open();
    FeatureAt<IItemChest>(Home).TryOpen();
    EXPECT_FALSE(Item(Home).InventoryCanBeAdded());
    // Reopening checks that the first chest is still known to be opening, so the second is refused
    // and no second notification is added.
    Open();
    FeatureAt<IItemChest>({0, 0}).TryOpen();
    EXPECT_EQ(Record({0, 0})->Chest->State.Value(), ChestState::NotOpen);
    EXPECT_EQ(save->Notification->notifications.Count(), 1);

    Pass(600);
    EXPECT_FALSE(Get<ItemChestController>().OpeningChest().Value());
    EXPECT_TRUE(save->Notification->notifications.empty());
    Tap(Home);
    Tap(Home);
    EXPECT_EQ(Products(), 2);
    EXPECT_EQ(At(Home), ItemType::None);
}

TEST_F(ProducerTest, TutorialChestIsSkippedForFreeAndStaysUntilItsScriptEnds) {
    save->Tutorial->FixedBlueChest01.Assign({Tile3, Tile3, Tile3});
    Put(Home, BlueChest);
    Open();
    FeatureAt<IItemChest>(Home).TryOpen();
    // The step is finished while the chest is still opening, yet the chest must keep its
    // three-second time, its free skip and the three scripted tiles.
    Get<GuideController>().SetFinish(TutorialStep::OpenChest);
    Pass(1);
    EXPECT_EQ(FeatureAt<IItemSpeedUpChest>(Home).LeftTime().TotalSeconds(), 2);
    FeatureAt<IItemSpeedUpChest>(Home).TrySpeedUp();
    EXPECT_EQ(save->Jewel.Value(), 100);
    for (int tap = 0; tap < 3; ++tap) {
        Tap(Home);
    }
    EXPECT_EQ(CountOf(Tile3), 3);
    EXPECT_EQ(At(Home), ItemType::None);
}

TEST_F(ProducerTest, MergedOpenChestsKeepWhatWasLeftInThem) {
    Put(Home, OpenChest);
    Put({0, 0}, OpenChest);
    Open();
    // One product is taken before the merge, so this chest goes in one short. The merged chest
    // must hold 2 + 2 + 1 = 5.
    Tap(Home);
    TryMerge({0, 0}, Home);
    EXPECT_EQ(Record(Home)->Chest->ProductAmount, 2 + 2 + 1);
}

TEST_F(ProducerTest, BoosterDoublesItsNeighboursTimeOnlyWhileItLasts) {
    Put({0, 0}, Booster);
    Put({1, 1}, Chest);
    PutGenerator(0, {2, 2});
    Open();
    // Until the chest beside it opens, nothing around the booster waits: it stays off.
    Tap({0, 0});
    EXPECT_FALSE(Record({0, 0})->Booster);
    EXPECT_EQ(save->Gold.Value(), 0);
    FeatureAt<IItemChest>({1, 1}).TryOpen();
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(save->Gold.Value(), 1);
    ComeBackAfter(40);
    // The chest at {1, 1} touches the booster and gains about 80 seconds in 40, while the
    // generator at {2, 2} is out of reach and gains the plain 40.
    EXPECT_NEAR(Record({1, 1})->Chest->CumulativeTime, 81, 1);
    EXPECT_NEAR(Record({2, 2})->ReachingItemProduct->CumulativeTime, 40.5, 0.5);

    // Set far below zero so that the chest cannot finish during the long absence. The booster has
    // 560 of its 600 seconds left, so 2000 seconds count as 2560, and then it disappears.
    Record({1, 1})->Chest->CumulativeTime = -10000;
    ComeBackAfter(2000);
    EXPECT_NEAR(Record({1, 1})->Chest->CumulativeTime, -10000 + 2000 + 560, 2);
    EXPECT_EQ(At({0, 0}), ItemType::None);
}

TEST_F(ProducerTest, CollectablesPayOnceAndTimeSkipAdvancesTheBoard) {
    Put({0, 0}, Coins);
    Put({1, 0}, TimeSkip);
    PutGenerator(0);
    Open();
    // Both taps go to the same live item before any frame runs, and just the first may pay the 8
    // gold.
    IItemTap& coins = FeatureAt<IItemTap>({0, 0});
    coins.Tap();
    coins.Tap();
    Tap({1, 0});
    EXPECT_EQ(save->Gold.Value(), 8);
    EXPECT_EQ(Charges(), 5);
    EXPECT_EQ(Board().ItemContentManager().ItemContents().size(), 1u);
}

/// On a full board, as where a player found an hourglass gone with nothing to show for it.
TEST_F(ProducerTest, TimeSkipStaysWhenNothingOnTheBoardWaitsForTime) {
    // The time skip is used up only if some charge can grow. A generator at its cap or under a
    // lock gains nothing, so the item must stay, whereas one with 3 of 5 charges is enough to use
    // it.
    const struct {
        const char* board;
        int charges;
        bool locked;
        bool used;
    } cases[] = {{"a generator at its cap", 5, false, false},
                 {"a locked generator", 0, true, false},
                 {"a generator with charges, below its cap", 3, false, true},
                 {"an empty generator", 0, false, true}};
    for (const auto& test : cases) {
        scene.reset();
        save = UserData::Parse(R"({"DictBoardLocals":{"Main":{"BoardIdent":1}},"Tutorial":{"FixedGardenToolbox":[]}})");
        Put({1, 0}, TimeSkip);
        Put(Home, Generator, {.IsLock = test.locked})
            .ReachingItemProduct.emplace(ReachingItemProductLocal{.ProductAmount = test.charges});
        FillFreeCells(Tile3);
        Open();
        Tap({1, 0});
        EXPECT_EQ(At({1, 0}) == TimeSkip, !test.used) << test.board;
        EXPECT_EQ(Charges() > test.charges, test.used) << test.board;
    }
}

}  // namespace

}  // namespace orvale
