/*
 * Checks which drops count as a merge and what a merge leaves behind: the result, its selection,
 * uncovered neighbours, extra items and the hint for the next move. Most tests drop one cell on
 * another with TryMerge, which reports whether the merge happened. The storage test calls the
 * merge controller itself, because its dragged item has no cell to name.
 */
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemMergeHintController.h"
#include "game/board/ItemSelectController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/ItemInventoryController.h"
#include "support/BoardRules.h"

namespace orvale {
namespace {

using MergeTest = BoardRules;
constexpr ItemVisibility Covered = ItemVisibility::HiddenWithVisibleInside;

// The state of both sides matters, not just the types. A target may be locked but not covered or
// disabled, a bubbled item cannot be dragged into a merge, and a pin works on a bubble only up to
// a price limit and only once the pin itself is paid for.
TEST_F(MergeTest, OnlyTheseDropsMerge) {
    const struct {
        const char* what;
        ItemLocalInfo from, to;
        bool merges;
    } cases[] = {
        {"equal", {Tile1}, {Tile1}, true},
        {"onto a locked one", {Tile1}, {.Type = Tile1, .IsLock = true}, true},
        {"different", {Tile1}, {Tile2}, false},
        {"top of the chain", {Tile3}, {Tile3}, false},
        {"onto a covered one", {Tile1}, {.Type = Tile1, .Visible = Covered}, false},
        {"onto a disabled one", {Tile1}, {.Type = Tile1, .IsDisable = true}, false},
        {"out of a bubble", {.Type = Tile1, .Bubble = true}, {Tile1}, false},
        {"pin on a bubble at its limit", {Pin}, {.Type = Tile1, .Bubble = true}, true},
        {"pin on a dearer bubble", {Pin}, {.Type = Tile2, .Bubble = true}, false},
        {"unpaid pin", {.Type = Pin, .Bubble = true}, {.Type = Tile1, .Bubble = true}, false},
        {"ingredient", {Brick}, {Mixer}, true},
        {"no ingredient", {Tile2}, {Mixer}, false},
        {"bubbled mixer", {Brick}, {.Type = Mixer, .Bubble = true}, false},
        {"covered mixer", {Brick}, {.Type = Mixer, .Visible = Covered}, false},
    };
    // Both cells are overwritten and the board reopened for every case, so the result of one merge
    // cannot leak into the next.
    for (const auto& test : cases) {
        Put({0, 0}, test.from.Type, test.from);
        Put({1, 0}, test.to.Type, test.to);
        Open();
        EXPECT_EQ(TryMerge({0, 0}, {1, 0}), test.merges) << test.what;
    }
}

TEST_F(MergeTest, ResultIsSelectedAndUncoversItsFourNeighbours) {
    Put({0, 0}, Tile1);
    Put({3, 3}, Tile1, {.IsLock = true});
    Put({3, 4}, Generator, {.Visible = Covered});
    Put({4, 4}, Brick, {.Visible = Covered});
    Open();
    ASSERT_TRUE(TryMerge({0, 0}, {3, 3}));

    EXPECT_EQ(At({0, 0}), ItemType::None);
    EXPECT_EQ(At({3, 3}), Tile2);
    EXPECT_TRUE(Record({3, 3})->IsUsable());
    EXPECT_EQ(Get<ItemSelectController>().Select().Value(), &Item({3, 3}));
    // The generator next to the result is uncovered but remains locked, so it offers no tap yet,
    // though it already counts for the collection. The brick at {4, 4} touches the result only at
    // a corner and stays hidden.
    EXPECT_TRUE(Record({3, 4})->Lock && !Record({3, 4})->IsHidden());
    EXPECT_FALSE(Item({3, 4}).TryResolve<IItemTap>());
    EXPECT_TRUE(Get<ItemCollectionController>().HasCollectionQuest(Generator));
    EXPECT_TRUE(Record({4, 4})->IsHidden());
}

TEST_F(MergeTest, BubbledCopiesStartAtLevelThree) {
    // Level 2 gives just the merged Tile3, while level 3 adds a second one in a bubble. The second
    // pass overwrites the first Tile3 at {3, 4}, so it is not counted again.
    for (const int level : {2, 3}) {
        save->Level = level;
        Put({0, 0}, Tile2);
        Put({3, 4}, Tile2);
        Open();
        TryMerge({0, 0}, {3, 4});
        EXPECT_EQ(CountOf(Tile3), level == 3 ? 2 : 1);
    }
    EXPECT_EQ(At({2, 4}), Coins);
    EXPECT_TRUE(Record({3, 3})->InsideBubble);
}

TEST_F(MergeTest, ExtraItemWithoutACellGoesToTheStack) {
    Put({0, 0}, Tile2);
    FillFreeCells(Brick);
    save->Inventory.Add(MergeItemLocalFactory::CreateDefault(Tile2));
    Open();
    const ItemLocalPtr stored = save->Inventory[0];
    Get<ItemInventoryController>().Pop(stored, true);
    // Looked up by its record, since the board is full and the popped item sits in no cell.
    IItemContent& dragged = *Board().ItemContentManager().Get(stored);
    ASSERT_TRUE(Board().MergeController().PossibleMerge(dragged, Item({0, 0}), true));
    Board().MergeController().Merge(dragged, Item({0, 0}));

    EXPECT_EQ(At({0, 0}), Tile3);
    ASSERT_EQ(Board().Data()->Stack.Count(), 1);
    EXPECT_EQ(Board().Data()->Stack[0]->ItemType, Coins);
}

// A fresh mixer accepts a brick, but after taking a Tile1 it refuses one. The choice must be in
// the save, as the board is reopened between the two drops. The second Tile1 completes the Flower.
TEST_F(MergeTest, MixerKeepsToItsFirstIngredientAcrossARestart) {
    Put({3, 3}, Mixer);
    Put({0, 0}, Tile1);
    Put({1, 0}, Tile1);
    Put({2, 0}, Brick);
    Open();
    ASSERT_TRUE(TryMerge({0, 0}, {3, 3}));
    EXPECT_EQ(At({3, 3}), Mixer);
    Open();
    EXPECT_FALSE(TryMerge({2, 0}, {3, 3}));
    ASSERT_TRUE(TryMerge({1, 0}, {3, 3}));
    EXPECT_EQ(At({3, 3}), Flower);
}

TEST_F(MergeTest, HintWaitsForQuietAndPrefersFreeingALockedItem) {
    Put({0, 0}, Tile2);
    Put({1, 0}, Tile2);
    Put({0, 1}, Tile1, {.IsLock = true});
    Put({1, 1}, Tile1);
    Put({2, 1}, Brick);
    Open();
    // Held by reference, so the later checks read the controller's current hint.
    const auto& hint = Get<ItemMergeHintController>().ItemHint();
    RunSeconds(2);
    // A change on the board restarts the wait. Four seconds have passed at the next check but just
    // two since this removal; the hint appears by 3.2. It picks the pair with the locked tile over
    // the two free Tile2.
    Board().ItemContentManager().Remove(Coord{2, 1});
    RunSeconds(2);
    EXPECT_TRUE(hint.empty());
    RunSeconds(1.2);
    EXPECT_EQ(hint, (ItemMergeHintController::Hint{&Item({1, 1}), &Item({0, 1})}));
    Board().ItemContentManager().Remove(Coord{1, 1});
    EXPECT_TRUE(hint.empty());
}

}  // namespace

}  // namespace orvale
