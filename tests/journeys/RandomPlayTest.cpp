/*
 * Drives the merge board through real taps and drags chosen by a seeded generator, and checks
 * after each move that the game's state is still consistent. The records of the main board, its
 * stack, the inventory and the recycle bin are the reference: live items, views and a running
 * total of tool worth are compared with them. That total starts from the save once play has begun
 * and grows only through spawn messages, so it must be set before the listener is added. Records
 * are checked at once, views only after a wait.
 */
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/core/Lifetime.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardView.h"
#include "game/board/ItemSaleController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/live/MergeBoardItems.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/views/BoardInventoryPopup.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvale {
namespace {

/// Plays by touch at random, often before the last move has settled, and checks that the cells, the live
/// items, their views and the save agree, and that no item is lost or doubled.
struct RandomPlay : BoardJourney, testing::WithParamInterface<int> {
    static constexpr int Moves = 160;

    // The test parameter is the seed, and choices made through the helpers draw from this one
    // generator, so adding or removing a draw changes the rest of the play.
    Random dice{static_cast<uint64_t>(GetParam())};
    /// Garden tools are only ever made by the toolbox, merged, moved or sold, so their worth can be accounted for.
    int64_t expectedWorth = 0;

    MergeBoardContent& Board() { return *game.Get<MergeBoardController>().Board(); }
    static std::string Name(Coord cell) { return Format("{0},{1}", cell.x, cell.y); }
    Coord AnyCell() { return {dice.Range(0, Define::BoardCol), dice.Range(0, Define::BoardRow)}; }

    // Picks evenly among the occupied cells that pass the test. With no match it falls back to a
    // random cell, which may be empty, so callers can't count on getting an item that passes.
    Coord CellWith(const std::function<bool(const MergeItemLocal&, Coord)>& test) {
        std::vector<Coord> cells;
        for (const Coord cell : MergeBoardItems::ScanOrder()) {
            if (const auto item = CellOf(User(), cell); item && cell.y < Define::BoardRow && test(*item, cell)) {
                cells.push_back(cell);
            }
        }
        return cells.empty() ? AnyCell() : cells[dice.Range(0, static_cast<int>(cells.size()))];
    }
    Coord AnyItem() {
        return CellWith([](const auto&, Coord) { return true; });
    }

    static int64_t WorthOf(ItemType type) {
        return DataItem::GetCategory(type) == ItemCategory::huayuan_gongju ? DataItem::GetItemLevelTextPoint(type) : 0;
    }

    // Duplicates are kept on purpose, since the check for doubled items compares this list's
    // length with that of a set. The order of the sources matters too, because the restart
    // fingerprint is built by walking the list.
    std::vector<ItemLocalPtr> Everything() {
        const auto board = User().GetBoard(MergeBoardIdent::Main);
        std::vector<ItemLocalPtr> items(board->BoardItems.begin(), board->BoardItems.end());
        std::erase(items, nullptr);
        items.insert(items.end(), board->Stack.begin(), board->Stack.end());
        items.insert(items.end(), User().Inventory.begin(), User().Inventory.end());
        items.insert(items.end(), User().RecycleItem.begin(), User().RecycleItem.end());
        return items;
    }

    int64_t Worth() {
        int64_t worth = 0;
        for (const ItemLocalPtr& item : Everything()) {
            // Bubbled items count as nothing here, and the restart fingerprint leaves them out as
            // well.
            worth += item->InsideBubble ? 0 : WorthOf(item->ItemType);
        }
        return worth;
    }

    void TapIfShown(std::string_view target) {
        if (game.Shown(target)) {
            game.Tap(target);
        }
    }

    // The cell is chosen once and tapped two to five times with no wait added between, so taps can
    // land while earlier products are still on their way.
    void Produce() {
        const Coord toolbox = CellWith([](const auto& item, Coord) { return item.ReachingItemProduct.has_value(); });
        for (int tap = dice.Range(2, 6); tap > 0; --tap) {
            game.Tap(Name(toolbox));
        }
    }

    // Looks for another cell holding the same type. Without a twin the drag ends on a random cell
    // and is just another move.
    void Merge() {
        const Coord from = AnyItem();
        game.Drag(
            Name(from),
            Name(CellWith([&](const auto& item, Coord cell) { return cell != from && item.ItemType == At(from); })));
    }

    // A sale leaves the total worth unchanged because the recycle bin is counted too. The undo
    // runs in two cases out of three, even when the bin was full and nothing was sold.
    void Sell() {
        // A full bin forgets its oldest item, which would spoil the accounts.
        if (User().RecycleItem.size() < ItemSaleController::RecycleBinSize) {
            game.Tap(Name(AnyItem()));
            game.Wait(0.6f);
            TapIfShown("sellButton");
            game.Wait(0.6f);
        }
        if (dice.Range(0, 3) > 0) {
            TapIfShown("undoButton");
        }
    }

    // The strip's target is named after the type of the first stored item, so an empty inventory
    // must return before it is read.
    void TakeFromStrip() {
        if (User().Inventory.empty()) {
            return;
        }
        const std::string stored = "inventoryStrip/" + EnumName(User().Inventory[0]->ItemType);
        dice.Range(0, 3) == 0 ? game.Tap(stored) : game.Drag(stored, Name(AnyCell()));
    }

    // Must end on the main board: the records gathered for the checks come from there and are
    // compared with whichever board is current.
    void SwitchBoards() {
        game.Get<MergeBoardController>().Init(MergeBoardIdent::Farm);
        game.Wait(dice.Range(0.f, 1.f));
        game.Get<MergeBoardController>().Init(MergeBoardIdent::Main);
    }

    void Restart() {
        // A bubble left unopened pops by itself after a while, and may do so while the game starts again: what it
        // leaves is new, and the rest must be as it was.
        const int64_t restarted = DateTime::Now().Ticks();
        // The same cutoff serves both fingerprints, so an item made at or after that moment is
        // ignored on both sides. The second is taken before the board is opened again.
        const std::string before = Fingerprint(restarted);
        game.Restart();
        EXPECT_EQ(Fingerprint(restarted), before);
        game.OpenBoard();
    }

    /// Every item made before `madeBefore` that is not in a bubble, with the moment it was made.
    std::string Fingerprint(int64_t madeBefore) {
        std::string layout;
        for (const ItemLocalPtr& item : Everything()) {
            if (item->InsideBubble || item->CreateTimeTicks() >= madeBefore) continue;
            // Type and creation time identify an item, and the sequence records its place among
            // the others. An item that vanishes, changes type or is reordered alters the text.
            layout += Format("{0}@{1} ", item->ItemType, item->CreateTimeTicks());
        }
        return layout;
    }

    void Move() {
        // The roll is 0 to 99 and the limits are cumulative: 50 fails 22 and 47 but is below 62,
        // so an item is dragged to a random cell. Merging gets 25 in 100, a restart 2.
        const int roll = dice.Range(0, 100);
        if (roll < 22) Produce();
        else if (roll < 47) Merge();
        else if (roll < 62) game.Drag(Name(AnyItem()), Name(AnyCell()));
        else if (roll < 73) game.Drag(Name(AnyItem()), dice.Range(0, 2) ? "inventoryButton" : "inventoryStrip");
        else if (roll < 85) TakeFromStrip();
        else if (roll < 93) Sell();
        else if (roll < 95) TapIfShown("stackButton");
        else if (roll < 98) SwitchBoards();
        else Restart();
    }

    void ExpectRecordsAndLiveItemsAgree() {
        const auto all = Everything();
        // A record held in two places shrinks the set: a, b, a gives two against three.
        ASSERT_EQ(std::set<ItemLocalPtr>(all.begin(), all.end()).size(), all.size());
        size_t alive = 0;
        for (const ItemLocalPtr& record : all) {
            const auto cell = Board().BoardItems().GetCoord(record);
            ASSERT_EQ(record->Stored, User().Inventory.Contains(record));
            // Stored items are live, and so are those on unlocked cells. Records in the stack or
            // the bin have no cell and must not be live.
            const bool shouldLive = record->Stored || (cell && Board().AreaLock().IsUnlock(*cell));
            ASSERT_EQ(Board().ItemContentManager().Contains(record), shouldLive) << EnumName(record->ItemType);
            alive += shouldLive;
        }
        // The loop proves that the records have their live items; the equal count proves there is
        // no live item without a record.
        ASSERT_EQ(Board().ItemContentManager().ItemContents().size(), alive);
        ASSERT_EQ(Worth(), expectedWorth);
    }

    void ExpectViewsAtRest() {
        const auto items = Board().ItemContentManager().ItemContents();
        // Counts only active views, so one left showing after its item has gone fails here, as
        // does a missing one.
        ASSERT_EQ(std::ranges::count_if(Scenes::Root()->GetComponentsInChildren<ItemFacade>(),
                                        [](const auto& view) { return view->ActiveSelf(); }),
                  std::ssize(items));
        for (const auto& item : items) {
            const auto cell = item->Coord();
            const Ref<Node> view = item->Facade()->ViewRect();
            // An item without a cell must have its view under the inventory popup, and one with a
            // cell must not. The next check tests for the cell first, so an empty one is never
            // read.
            ASSERT_EQ(view->IsChildOf(BoardInventoryPopup::Instance), !cell) << view->Name();
            ASSERT_TRUE(!cell || Distance(view->Position(), game.Get<IBoardSlotController>().GetPosition(*cell)) < 1)
                << view->Name();
        }
    }
};

TEST_P(RandomPlay, NothingIsLostDoubledOrOutOfPlace) {
    // Producing makes at most 160 moves of 5 taps, 800 in all, which stays below this amount.
    Put({3, 4}, ItemType::huayuan_gongjuxiang_08).ReachingItemProduct.emplace().ProductAmount = 1000;
    Put({0, 0}, ItemType::huayuan_gongju_03).Lock = true;
    save->Energy = 5000;
    save->HasFirstInventoryAdGuide = true;
    save->ItemSold = EnumValues<ItemType>();
    // Seeds 1 and 3 play at level 3, seed 2 at level 2.
    save->Level = GetParam() % 2 ? 3 : 2;
    save->Exp = 0;
    Play();
    expectedWorth = Worth();
    Lifetime accounts;
    MessageBus::Receive<ItemSpawn>().Subscribe(accounts, [this](const ItemSpawn& spawn) {
        // Only spawns from a cell add worth. Other origins add nothing, so a merge has to leave
        // the total as it was.
        expectedWorth += spawn.spawnedFrom == ItemSpawn::SpawnedFrom::FromCoord ? WorthOf(spawn.itemType) : 0;
    });

    for (int move = 0; move < Moves; ++move) {
        SCOPED_TRACE(move);
        Move();
        // A tap may have opened something over the board.
        UIViewController::Instance->HideAll();
        // A fatal failure returns only from the helper, so this wrapper is what ends the test at
        // the first bad move.
        ASSERT_NO_FATAL_FAILURE(ExpectRecordsAndLiveItemsAgree());
        // About one move in four is left to settle before the views are checked; after the others
        // the next move follows at once.
        if (dice.Range(0, 4) == 0) {
            game.Wait(1.5f);
            ASSERT_NO_FATAL_FAILURE(ExpectViewsAtRest());
        }
    }
    // Guards against a play in which the gestures hit nothing and the checks pass on an idle
    // board.
    EXPECT_GT(expectedWorth, 40) << "the play should have got somewhere";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

}  // namespace

}  // namespace orvale
