/*
 * Plays a live board through the BoardRules fixture and checks how items, storage, the stack,
 * sales and the save stay in step. A test usually puts records into cells, calls Open to build
 * live items from them, acts through a controller or an item's feature, and then reads the records
 * back. Several changes, such as a timed replacement, take effect only when frames run, so the
 * order of Pass, RunFrames and the action between them is often the very thing under test.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/app/NotificaltionLocal.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemSaleController.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/ItemDataUtils.h"
#include "game/economy/LevelController.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "support/BoardRules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvale {
namespace {

using LiveBoardTest = BoardRules;

// At 58 seconds the bubble still holds its tile. Two more seconds make the minute, and the unlock
// is pressed before the frames that put the coins in place, so the 100 jewels must stay untouched.
TEST_F(LiveBoardTest, BubbleBurstsAfterAMinuteAndThenCostsNothing) {
    Put({0, 0}, Tile1, {.Bubble = true});
    Open();
    ComeBackAfter(58);
    EXPECT_EQ(At({0, 0}), Tile1);
    Calendar::Jump(TimeSpan::FromSeconds(2));
    Pass(0);
    FeatureAt<IItemBubble>({0, 0}).TryUnlock();
    RunFrames();
    EXPECT_EQ(At({0, 0}), Coins);
    EXPECT_EQ(save->Jewel.Value(), 100);
}

TEST_F(LiveBoardTest, BubblesAndLocksAreBoughtFreeOnce) {
    Put({0, 0}, Tile1, {.Bubble = true});
    Put({3, 3}, Tile2, {.IsLock = true});
    Put({3, 4}, Brick, {.Visible = ItemVisibility::HiddenWithVisibleInside});
    Open();
    // Pressing twice checks that the second press is not charged: 100 - 30 - 4 leaves 66 jewels,
    // not 32.
    for (int press = 0; press < 2; ++press) {
        FeatureAt<IItemBubble>({0, 0}).TryUnlock();
        FeatureAt<IItemLock>({3, 3}).TryUnlock();
    }
    RunFrames();
    EXPECT_EQ(save->Jewel.Value(), 100 - 30 - 4);
    EXPECT_TRUE(Record({0, 0})->IsUsable() && Record({3, 3})->IsUsable());
    // Freeing the locked item at {3, 3} also uncovers the brick in the neighbouring cell.
    EXPECT_FALSE(Record({3, 4})->IsHidden());
}

TEST_F(LiveBoardTest, TimedItemsSkipWholeStagesOnly) {
    // The first stage takes 60 seconds and the second 120 more, so 179 seconds is still a Sprout.
    // At 180 the seed reaches Flower in a single pass, without stopping at the stage between.
    for (const auto& [seconds, stage] : {std::pair(59, Seed), {60, Sprout}, {179, Sprout}, {180, Flower}}) {
        Put({0, 0}, Seed);
        Open();
        Pass(seconds);
        RunFrames();
        EXPECT_EQ(At({0, 0}), stage) << seconds;
    }
}

TEST_F(LiveBoardTest, ReplacementIsDroppedWhenItsItemHasLeft) {
    Put({0, 0}, Seed);
    Put({1, 0}, Seed);
    Put({2, 0}, Seed);
    Open();
    // Three seeds are now due to grow, but the change waits for the next frames. One seed is
    // removed and one stored before those run, so just the third may become a Sprout.
    Pass(60);
    Board().ItemContentManager().Remove(Coord{0, 0});
    Get<ItemInventoryController>().Push(Record({1, 0}));
    RunFrames();
    EXPECT_EQ(CountOf(Sprout), 1);

    Get<ItemInventoryController>().Pop(save->Inventory[0]);
    Pass(0);
    // Clearing the board between the due time and the frames must drop the pending change as well,
    // leaving the record a Seed.
    MessageBus::Publish(ClearMissionGame{});
    RunFrames();
    EXPECT_EQ(Record({0, 0})->ItemType, Seed);
}

TEST_F(LiveBoardTest, ExpiredEventItemTurnsToCoinsOnceItHasACell) {
    save->Inventory.Add(MergeItemLocalFactory::CreateDefault(ItemType::chuntian_22_jingyanzhi_03));
    save->Inventory[0]->Stored = true;
    Open();
    // Makes the stored item live while it has no cell. It has nowhere to turn into coins, so after
    // a second it must still be there to pop, and it changes once it lands on {0, 0}.
    Board().ItemContentManager().CreateByWarehouse(save->Inventory[0]);
    RunSeconds(1);
    ASSERT_TRUE(Get<ItemInventoryController>().Pop(save->Inventory[0]));
    RunSeconds(0.1);
    EXPECT_EQ(At({0, 0}), Coins);
}

TEST_F(LiveBoardTest, LastRowShowsAtLevelFourAndWorksOnceBought) {
    Put({0, 8}, Coins);
    Put({1, 8}, Chest);
    Put({2, 8}, Brick, {.Visible = ItemVisibility::HiddenWithVisibleInside});
    Put({2, 7}, Tile1);
    Put({3, 7}, Tile1);
    Open();
    EXPECT_FALSE(Board().ItemContentManager().Get(Coord{0, 8}));

    save->Level = 4;
    // The level was written straight into the save, so the level-up event is raised by hand for
    // the board to react to.
    Get<LevelController>().OnBeingLevelUp.OnNext();
    Tap({0, 8});
    FeatureAt<IItemChest>({1, 8}).TryOpen();
    TryMerge({3, 7}, {2, 7});
    // The row is visible but not yet bought: the tap paid nothing and the chest did not start to
    // open. The merge at {2, 7} did uncover the brick below it, which nevertheless stays disabled.
    EXPECT_EQ(save->Gold.Value(), 0);
    EXPECT_FALSE(Get<ItemChestController>().OpeningChest().Value());
    EXPECT_TRUE(Record({2, 8})->IsDisable && !Record({2, 8})->IsHidden());

    save->Shop->AddPurchaseCount("BoardExpand_0");
    MessageBus::Publish(PurchasedMsg{"BoardExpand_0"});
    RunFrames(2);
    EXPECT_TRUE(FeatureAt<IItemTap>({0, 8}).PossibleTap().Value());
    Tap({0, 8});
    EXPECT_EQ(save->Gold.Value(), 8);
}

TEST_F(LiveBoardTest, FixedItemsReturnToTheirCellsWithoutLosingWhatWasThere) {
    Design::Load(Design::BuiltInText());
    auto& cells = save->GetBoard(MergeBoardIdent::Farm)->BoardItems;
    // Moves the fixed item from its home to {3, 3} and leaves a tile in its place. Opening must
    // bring it home without making a second one and without losing the tile. The emptied {6, 5}
    // tests the other case, a fixed item that is missing altogether.
    cells(3, 3) = std::exchange(cells(0, 1), MergeItemLocalFactory::CreateDefault(ItemType::Tile_01));
    cells(6, 5) = nullptr;
    Open(MergeBoardIdent::Farm);

    EXPECT_EQ(At({0, 1}), ItemType::zuowu_shui_chanpin_01);
    EXPECT_EQ(CountOf(ItemType::zuowu_shui_chanpin_01), 1);
    EXPECT_EQ(At({6, 5}), ItemType::zuowu_fangchong_chanpin_01);
    EXPECT_EQ(CountOf(ItemType::Tile_01), 1);
}

// An item type with no design row is reported by name when the board opens. Its record stays in
// its cell, and the coins beside it still pay.
TEST_F(LiveBoardTest, ItemWithoutARowIsNamedAndTheRestStillPlays) {
    Put({0, 0}, ItemType::Logs_01);
    Put({1, 0}, Coins);
    ExpectError("Logs_01");
    Open();
    Tap({1, 0});
    EXPECT_EQ(save->Gold.Value(), 8);
    EXPECT_EQ(At({0, 0}), ItemType::Logs_01);
}

TEST_F(LiveBoardTest, ItemWithoutARowWaitsOnTheStackAndInStorage) {
    Open();
    const ItemLocalPtr logs = MergeItemLocalFactory::CreateDefault(ItemType::Logs_01);
    Board().Data()->InsertStack(logs);
    ExpectError("Logs_01");
    // The pop fails, and the item must still be on the stack afterwards with no half-placed record
    // on the board. The storage half below asks the same, including that Stored stays set.
    Guarded([&] { Get<ItemStackController>().Pop(); });
    EXPECT_EQ(Board().Data()->Stack.Items(), std::vector{logs});
    EXPECT_EQ(At({0, 0}), ItemType::None);

    Board().Data()->Stack.Clear();
    save->Inventory.Add(logs);
    logs->Stored = true;
    Guarded([&] { Get<ItemInventoryController>().Pop(logs); });
    EXPECT_TRUE(save->Inventory.Contains(logs) && logs->Stored);
    EXPECT_EQ(At({0, 0}), ItemType::None);
}

TEST_F(LiveBoardTest, TakingItemsForAQuestEndsTheirLiveItems) {
    Put({0, 0}, Tile1);
    Put({1, 0}, Tile1);
    Open();
    Get<ItemInventoryController>().Push(Record({1, 0}));
    Get<ItemSelectController>().SetSelect(&Item({0, 0}));
    int cleared = 0;
    // Subscribed after the selection is made, so the counter sees just the loss of it. One of the
    // two tiles is on the board and the other in storage, and removing two must take both.
    Get<ItemSelectController>().Select().Changes().WhereFalse().Subscribe(scene.get(), [&] { ++cleared; });

    ASSERT_TRUE(ItemDataUtils::RemoveTotalUsableItems(Tile1, 2));
    EXPECT_TRUE(Board().ItemContentManager().ItemContents().empty());
    EXPECT_EQ(cleared, 1);
}

TEST_F(LiveBoardTest, StackIsFirstInFirstOutExceptForWhatIsPutLast) {
    Open();
    auto& stack = Get<ItemStackController>();
    stack.Push(MergeItemLocalFactory::CreateDefault(Tile1));
    stack.Push(MergeItemLocalFactory::CreateDefault(Tile2));
    stack.Pop();
    // What is put last comes out next: after Tile1, the brick is popped ahead of the older Tile2.
    // The third pop in the loop finds the stack empty and places nothing.
    Board().Data()->InsertStackLast(MergeItemLocalFactory::CreateDefault(Brick));
    for (int pop = 0; pop < 3; ++pop) {
        stack.Pop();
    }
    EXPECT_EQ((std::vector<ItemType>{At({0, 0}), At({1, 0}), At({0, 1}), At({1, 1})}),
              (std::vector<ItemType>{Tile1, Brick, Tile2, ItemType::None}));
}

TEST_F(LiveBoardTest, UndoReturnsTheItemBesideItsTakenCellAndTheCoins) {
    Put({3, 4}, Tile2);
    Open();
    auto& sales = Get<ItemSaleController>();
    IItemContent& item = Item({3, 4});
    sales.Sale(item);
    // Selling the same item again must not pay twice, so gold stays at 5. The second undo below
    // likewise has nothing left to return.
    sales.Sale(item);
    EXPECT_EQ(save->Gold.Value(), 5);
    // Takes the sold item's old cell, so the undo has to settle for the neighbouring {2, 4}.
    Board().ItemContentManager().CreateReplace(Brick, {3, 4});
    sales.UndoSale();
    sales.UndoSale();
    EXPECT_EQ(At({2, 4}), Tile2);
    EXPECT_EQ(save->Gold.Value(), 0);
    EXPECT_TRUE(save->RecycleItem.empty());
}

// An undo lasts until another item is selected or another board is opened, and changing boards
// drops the selection too.
TEST_F(LiveBoardTest, UndoEndsWithASelectionOrAnotherBoard) {
    FillFreeCells(Brick);
    Open();
    auto& sales = Get<ItemSaleController>();
    sales.Sale(Item({0, 0}));
    Get<ItemSelectController>().SetSelect(&Item({1, 0}));
    EXPECT_FALSE(sales.PossibleUndoSale().Value());

    sales.Sale(Item({2, 0}));
    Get<MergeBoardController>().Init(MergeBoardIdent::Test);
    EXPECT_FALSE(sales.PossibleUndoSale().Value());
    EXPECT_FALSE(Get<ItemSelectController>().Select().Value());
}

TEST_F(LiveBoardTest, BinKeepsTheLatestSalesAndASaleTakesItsNotificationAlong) {
    Put({0, 0}, Pouch);
    FillFreeCells(Brick);
    Open();
    ASSERT_FALSE(save->Notification->itemNotifications.empty());
    // Sells 16 items along the rows of seven, from {0, 0} to {1, 2}. The bin holds 15, so the
    // pouch, sold first, is the one pushed out. Its notification must be gone as well.
    for (int i = 0; i < 16; ++i) {
        Get<ItemSaleController>().Sale(Item({i % 7, i / 7}));
    }
    EXPECT_EQ(std::ranges::count(save->RecycleItem, Brick, &MergeItemLocal::ItemType), 15);
    EXPECT_EQ(save->RecycleItem.size(), 15u);
    EXPECT_TRUE(save->Notification->itemNotifications.empty());
}

}  // namespace

}  // namespace orvale
