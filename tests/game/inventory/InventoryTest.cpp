/*
 * Drives the inventory, the collection, the handbook and the item sources over the game that
 * BoardRules sets up. Most tests write fields of the save, call Open, act through a controller and
 * then read the outcome back from that same save. Items come from board cells, go into the
 * inventory by being dropped on it, and return by Pop or through the board's stack. The later
 * tests swap in small design tables of their own or ask which items produce a given chain.
 */
#include "engine/base/Design.h"
#include "game/board/ItemStackController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/InventorySlots.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/inventory/ItemSources.h"
#include "game/inventory/views/ItemInfoCell.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "support/Await.h"
#include "support/BoardRules.h"

#include <functional>
#include <vector>

namespace orvale {
namespace {

struct InventoryTest : BoardRules {
    // Bricks in the free cells give Store something to drop from the cells it walks over.
    InventoryTest() { FillFreeCells(Brick); }

    ItemInventoryController& Inventory() { return Get<ItemInventoryController>(); }
    /// Drops the board's first cells on the inventory, and says how many it took.
    int Store(int count) {
        int stored = 0;
        for (int i = 0; i < count; ++i) {
            // The cells are taken row by row on a board seven wide, so the eighth item comes from
            // {0, 1}. A refused drop adds 0, which makes the sum the number accepted.
            stored += Inventory().TryPushDropped(Item({i % 7, i / 7}));
        }
        return stored;
    }
    bool Buy(InventoryBuyType type = InventoryBuyType::CoinAndJewel) { return Await(Inventory().TryExpansion(type)); }
    // InventoryAmount is the total with the ad slots included, so both fields have to grow
    // together: two ad slots on top of the five ordinary ones make 7.
    void GrantAdSlots(int count) {
        save->InventoryAdNum = count;
        save->InventoryAmount = save->InventoryAmount.Value() + count;
        save->HasFirstInventoryAdGuide = true;
    }
};

TEST_F(InventoryTest, OverflowIsLockedInAdSlotsUntilPaidFor) {
    GrantAdSlots(2);
    Open();
    // Five ordinary and two ad slots take seven of the eight drops. The two that landed in ad
    // slots are entered below as -1 and -2, and the ad slots not in use stay 0.
    EXPECT_EQ(Store(8), 7);
    EXPECT_EQ(save->InventoryAdIndexs, (std::vector<int>{-1, -2, 0, 0, 0}));

    Open();
    const ItemLocalPtr locked = save->Inventory[5];
    EXPECT_FALSE(Inventory().Pop(locked));
    EXPECT_TRUE(Inventory().UnlockForJewel(locked));
    // The item is already unlocked, so a second unlock is refused. The balance is read after it,
    // so a second charge would show up there.
    EXPECT_FALSE(Inventory().UnlockForJewel(locked));
    EXPECT_EQ(save->Jewel.Value(), 95);

    // Lifts the item as a drag does and puts it back. The unlocked state has to survive this,
    // since the plain Pop that follows refuses a locked item.
    ASSERT_TRUE(Inventory().Pop(locked, true));
    Inventory().Restore(locked);
    EXPECT_EQ(locked->StoredState, 1) << "a drag that found no place must not lock it again";
    ASSERT_TRUE(Inventory().Pop(locked));
    EXPECT_EQ(save->InventoryAdIndexs, (std::vector<int>{0, -2, 0, 0, 0}));

    const auto slots = LayOutInventory(Inventory());
    ASSERT_EQ(slots.size(), 5u + 2 + 1 + 3);
    // The item taken out leaves a gap at slot 5, and the one in slot 6 keeps its place instead of
    // moving up. The slot for sale comes right after the slots the player has.
    EXPECT_TRUE(!slots[5].item && slots[6].item);
    EXPECT_EQ(slots[7].kind, InventorySlot::Kind::ForSale);
}

TEST_F(InventoryTest, PlaceBeyondTheListAppends) {
    Open();
    Store(2);
    const ItemLocalPtr item = Record({5, 5});
    // Two items are stored, so place 40 lies beyond the end and the item gets index 2.
    Inventory().Push(item, 40);
    EXPECT_EQ(save->Inventory.IndexOf(item), 2);
}

TEST_F(InventoryTest, SlotsCostCoinsThenDiamondsAndRunOut) {
    GrantAdSlots(5);
    // Replaces the total that GrantAdSlots has just set. The two purchases below use up the 500
    // coins and then go on to diamonds.
    save->InventoryAmount = 5 + 9;
    save->Gold = 500;
    Open();
    EXPECT_TRUE(Buy());
    EXPECT_TRUE(Buy());
    EXPECT_EQ(save->Gold.Value(), 0);
    EXPECT_EQ(save->Jewel.Value(), 80);
    // With five ad slots already granted, another one by ad is refused.
    EXPECT_FALSE(Buy(InventoryBuyType::Ad));

    // With no ad slots in it, the whole total of 50 counts as ordinary slots. No more can be
    // bought there, and the refused purchase must leave the total alone.
    save->InventoryAdNum = 0;
    save->InventoryAmount = 50;
    EXPECT_FALSE(Buy());
    EXPECT_EQ(save->InventoryAmount.Value(), 50);
}

TEST_F(InventoryTest, LapsedVipSlotsSendTheirVeryItemsToTheStack) {
    // This cell is the seventh that Store empties, so the generator lands at index 6, in a slot
    // that the lapse takes away. The amount of 4 shows later that its progress came along.
    Put({6, 0}, Generator).ReachingItemProduct.emplace().ProductAmount = 4;
    save->VipPoint = 10;
    Open();
    // Opening a second time must not grant the slots again: five and three stay 8.
    Open();
    EXPECT_EQ(save->InventoryAmount.Value(), 8) << "granted once";
    Get<SubscribeVIPController>().VipStatus() = SubscribeStatus::True;
    ASSERT_EQ(Store(7), 7);
    const ItemLocalPtr generator = save->Inventory[6];

    Get<SubscribeVIPController>().VipStatus() = SubscribeStatus::Expired;
    EXPECT_EQ(save->Inventory.Count(), 5);
    EXPECT_FALSE(Inventory().PossiblePush());
    Get<ItemStackController>().Pop();
    // Compares pointers, so the stack must hand back the same record and not a fresh generator. It
    // lands in {0, 0}, which Store had emptied.
    EXPECT_EQ(Record({0, 0}), generator);
    EXPECT_EQ(generator->ReachingItemProduct->ProductAmount.Value(), 4);
    EXPECT_FALSE(generator->Stored);
}

TEST_F(InventoryTest, CollectionNeverForgetsAndCountsEachRewardOnce) {
    Design::Install("ItemCategoryDesign", "Key|BookTagType\nTile|1\nBrick|0\nNonsense|1");
    Open();
    auto& collection = Get<ItemCollectionController>();
    // Marked for a quest before any tile is found, which adds nothing to the count on its own.
    collection.AddCollectionQuest(Tile1);
    EXPECT_EQ(Handbook::AllRedCount(), 0) << "the bricks are found, but outside the book";
    for (const ItemType tile : {Tile1, Tile2, Tile3}) {
        collection.AddCollection(tile);
    }
    // With the reward for Tile1 entered, Tile2 and Tile3 make up the 2 below. Collecting Tile1
    // once more must not bring it back or raise the number of items discovered.
    collection.AddCollectionReward(Tile1);
    collection.AddCollection(Tile1);
    collection.AddCollectionQuest(Tile2);
    EXPECT_EQ(Handbook::AllRedCount(), 2 + 1);
    EXPECT_EQ(DataItem::GetAllDiscoveredItemCount(), 3);
}

TEST_F(InventoryTest, HandbookCellIsAsHighAsItsChainAndGoods) {
    Design::Install("ItemCategoryDesign", "Key|BookTagType|GoodsOutput\nTile|1|Gold_01\nNonsense|1|");
    Open();
    EXPECT_EQ(ItemInfoCell::Height(Design::Get<ItemCategoryDesign>("Nonsense")), 70) << "a key that names no chain";
    // The height is a sum of two parts, 300 and 253, as this row has both a chain and goods. The
    // Nonsense row has neither and gets 70.
    EXPECT_EQ(ItemInfoCell::Height(Design::Get<ItemCategoryDesign>("Tile")), 300 + 253);
}

TEST_F(InventoryTest, SourcesListEachChainOnceInOrderOfKind) {
    // BigGenerator gives bricks too but is missing here, because a chain is named once, by one of
    // its items. That item need not be the first of its chain: Gold lists Tile2.
    EXPECT_EQ(ItemSources::Find(ItemCategory::Brick),
              (std::vector<ItemType>{Generator, Spreader, Pouch, Chest, BlueChest, OpenChest}));
    EXPECT_EQ(ItemSources::Find(ItemCategory::Gold), (std::vector<ItemType>{Pouch, Tile2}));
    EXPECT_TRUE(ItemSources::Find(ItemCategory::hua).empty()) << "a chain is not its own source";
}

/// A task names where its item comes from as the player has it: a box merged into the next, which gives the item too,
/// is named as that box, wherever the player keeps it; the chain's first while they hold none of it.
TEST_F(InventoryTest, ASourceIsNamedAsThePlayerHoldsIt) {
    Open();
    ASSERT_EQ(ItemSources::Find(ItemCategory::Brick).front(), Generator);
    const auto named = [] { return ItemSources::Held(Generator, ItemCategory::Brick); };
    auto& stack = save->GetBoard(MergeBoardIdent::Main)->Stack;
    const struct {
        const char* held;
        std::function<void()> arrange;
        ItemType expected;
    } cases[] = {
        {"none of the chain", [] {}, Generator},
        {"the first on the board", [&] { Record({0, 0}) = MergeItemLocalFactory::CreateDefault(Generator); },
         Generator},
        {"both on the board", [&] { Record({1, 0}) = MergeItemLocalFactory::CreateDefault(BigGenerator); },
         BigGenerator},
        {"only the merged one, on the board", [&] { Record({0, 0}) = MergeItemLocalFactory::CreateDefault(Brick); },
         BigGenerator},
        {"the merged one in the stack",
         [&] {
             Record({1, 0}) = MergeItemLocalFactory::CreateDefault(Brick);
             save->GetBoard(MergeBoardIdent::Main)->InsertStack(MergeItemLocalFactory::CreateDefault(BigGenerator));
         },
         BigGenerator},
        {"the merged one in storage",
         [&] {
             // Without this the box left in the stack would still give the expected answer, and
             // storage would not be tested.
             stack.Clear();
             Inventory().Push(MergeItemLocalFactory::CreateDefault(BigGenerator), 0);
         },
         BigGenerator},
    };
    // The cases build on each other and must run in this order. The third puts BigGenerator at {1,
    // 0}, the fourth leaves it alone there by overwriting the Generator at {0, 0}, and the fifth
    // replaces it with a brick before using the stack.
    for (const auto& held : cases) {
        held.arrange();
        EXPECT_EQ(named(), held.expected) << held.held;
    }
}

}  // namespace

}  // namespace orvale
