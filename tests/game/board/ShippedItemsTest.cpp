/*
 * Plays the item and board tables built into the game on a real board. The fixture loads those
 * tables in its constructor, so both tests read the same rows. One test keeps a single board open
 * and takes the item rows through a merge, a week's wait and a tap, emptying the board in between;
 * the other opens the listed boards one after another from a newly parsed save.
 */
#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/TimeSpan.h"
#include "game/board/ItemFeatures.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/UserData.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "support/BoardRules.h"

#include <utility>

namespace orvale {
namespace {

struct ShippedItems : BoardRules {
    ShippedItems() { Design::Load(Design::BuiltInText()); }

    void ClearBoard() {
        for (const auto& item : Board().ItemContentManager().ItemContents()) {
            Board().ItemContentManager().Remove(item->ItemLocal());
        }
    }
};

TEST_F(ShippedItems, EveryItemMergesWaitsAndAnswersATap) {
    constexpr Coord Home{3, 4};
    save->Energy = 10000;
    Open();
    for (const ItemDesign& row : Design::All<ItemDesign>()) {
        SCOPED_TRACE(row.Name);
        auto& items = Board().ItemContentManager();
        items.CreateReplace(row.ItemType(), {0, 0});
        items.CreateReplace(row.ItemType(), {1, 0});
        // A row that names no Merge result must refuse to merge with its twin.
        EXPECT_EQ(TryMerge({0, 0}, {1, 0}), !row.Merge.empty());
        ClearBoard();

        const auto item = items.CreateReplace(row.ItemType(), Home);
        // The chest is opened before the clock moves, so that the week that follows counts towards
        // it.
        if (auto* chest = item->TryResolve<IItemChest>()) {
            chest->TryOpen();
        }
        Pass(TimeSpan::FromDays(7).TotalSeconds());
        // An hourglass acts only where something waits for time: an emptied toolbox.
        const bool skipsTime = row.ItemTap && row.ItemTap->TimeSkip > 0;
        if (skipsTime) {
            items.CreateReplace(ItemType::huayuan_gongjuxiang_04, {0, 0})
                ->ItemLocal()
                ->ReachingItemProduct->ProductAmount = 0;
        }
        if (auto* tap = item->TryResolve<IItemTap>()) {
            // An ASSERT leaves the whole test, so the rows after one that refuses its tap go
            // unchecked.
            ASSERT_TRUE(tap->PossibleTap().Value());
            tap->Tap();
            // Cells filled before the tap: the item, and the toolbox if there is one. With the
            // item alone, one product brings the empty cells to two below the full board, which is
            // less than one below it.
            const int used = skipsTime ? 2 : 1;
            const bool gaveSomething =
                Board().SlotManager().GetEmptyCount() < Define::BoardCol * Define::BoardRow - used;
            // The test for a vanished item comes first, so Booster is not asked of an item that
            // the tap used up.
            EXPECT_TRUE(!item || gaveSomething || item->Booster());
        }
        RunFrames(2);
        ClearBoard();
    }
}

TEST_F(ShippedItems, EveryBoardOpensFromItsTemplate) {
    using enum MergeBoardIdent;
    save = UserData::Parse();
    for (const auto& [ident, rows] :
         {std::pair(Main, 8), {LemonTree, 7}, {FlowerGarden, 7}, {CityMan, 8}, {Season, 8}, {Fortress, 8}, {Farm, 7}}) {
        Open(ident);
        EXPECT_EQ(Board().AreaLock().GetPossibleRow(), rows) << EnumName(ident);
        EXPECT_FALSE(Board().ItemContentManager().ItemContents().empty()) << EnumName(ident);
        EXPECT_TRUE(Board().SlotManager().GetEmptyAny()) << EnumName(ident);
    }
}

}  // namespace

}  // namespace orvale
