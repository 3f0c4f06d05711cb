/*
 * Runs the same journeys on the farm's and the garden's merge boards: opening workshops, handing
 * in requests, collecting or skipping jobs, and moving items through the storage. A Side value
 * holds what differs, and the fixture's helpers pick the board, factories and slots by it. Each
 * test arranges the save before the game starts on it, and from then on reads and changes the
 * game's own UserData.
 */
#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"

#include <string>

namespace orvale {
namespace {

/// What tells the farm's journeys from the garden's.
struct Side {
    const char* name;
    MergeBoardIdent board;
    const char* entry;
    // The pair that a newly opened workshop requests, in this order.
    ItemType first, second;
    /// The last of a chain, which the storage takes, and a lower one of it, which it does not.
    ItemType stored, lower;
    ItemCategory bags;
    /// Where the town shows the storage.
    const char* yard;
};

// The storage takes step 07 of this chain and refuses 06; for the garden below, the line falls
// between 04 and 03.
const Side Farm{"Farm",
                MergeBoardIdent::Farm,
                "farmBoardButton",
                ItemType::zuowu_shui_03,
                ItemType::zuowu_fangchong_02,
                ItemType::zuowu_shui_07,
                ItemType::zuowu_shui_06,
                ItemCategory::zuowu_shenmidai,
                "StorageYard_Farmland_0"};
const Side Garden{"Garden",
                  MergeBoardIdent::FlowerGarden,
                  "flowerBoardButton",
                  ItemType::hua_shui_03,
                  ItemType::hua_turang_02,
                  ItemType::hua_yujinxiang_04,
                  ItemType::hua_yujinxiang_03,
                  ItemCategory::hua_shenmidai,
                  "StorageYard_FlowerGardenCustom_0"};

/// A player who has both side boards, on a side board emptied but for what it keeps in its corners.
struct SideBoard : testing::TestWithParam<Side> {
    // Members are initialised before this body runs, so side and save are ready here although they
    // are declared further down.
    SideBoard() {
        for (ItemLocalPtr& cell : Board(*save)->BoardItems) cell = nullptr;
    }

    const Side& side = GetParam();
    std::shared_ptr<MergeBoardLocal> Board(UserData& user) const { return user.GetBoard(side.board); }
    // Reads the running game's user, so the game must have started. Fetch the factory again after
    // a restart instead of keeping the reference.
    FarmFactoryLocal& Factory(int index) const {
        UserData& user = game.Get<UserData>();
        auto& factories =
            side.board == MergeBoardIdent::Farm ? user.FarmLocal->Factories : user.FlowerGardenLocal->Factories;
        return *factories.at(index);
    }
    // Takes the user as an argument, unlike Factory, because tests fill slots in the save before
    // the start and read them from the running game afterwards.
    std::vector<std::shared_ptr<FarmInventorySlotLocal>>& SavedSlots(UserData& user) const {
        return side.board == MergeBoardIdent::Farm ? user.FarmLocal->Inventory.Slots
                                                   : user.FlowerGardenLocal->Inventory.Slots;
    }
    // Writes to the save, not to the running game, so call it before Enter.
    void Put(Coord cell, ItemType type) {
        Board(*save)->BoardItems(cell.x, cell.y) = MergeItemLocalFactory::CreateDefault(type);
    }
    void Enter() {
        game.StartOn(*save);
        game.Tap(side.entry);
        game.Wait(2);
    }
    /// Out to the town, the board's free cells filled with its lower item, and in again after a restart.
    void ReenterFull() {
        // The side board must be on screen, with no view over its exit button. Cells that already
        // hold something are left alone; the others are filled in the data directly, and the
        // restart brings the board up again from that data.
        game.Tap("exitButton");
        game.Wait(2);
        for (ItemLocalPtr& cell : Board(game.Get<UserData>())->BoardItems) {
            if (!cell) cell = MergeItemLocalFactory::CreateDefault(side.lower);
        }
        game.Restart();
        game.Tap(side.entry);
        game.Wait(2);
    }
    int CountOnBoard(ItemType type) {
        return MergeBoardLocalExtensions::GetNormalItemCount(Board(game.Get<UserData>()), type);
    }
    int Jewels() { return game.Get<UserData>().Jewel.Value(); }
    // The term goes through the same localization as the notice, so the check does not depend on
    // the language. It sees only notices that are still live, so ask soon after the tap.
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }

    // Mutable because const helpers such as Factory reach the running game through it.
    mutable Driver game;
    std::shared_ptr<UserData> save = Saves::After(150);
};

INSTANTIATE_TEST_SUITE_P(Sides, SideBoard, testing::Values(Farm, Garden),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SideBoard, TheFirstWorkshopAsksForTheFixedPairAndTheOthersOpenForEighty) {
    // One jewel short of the price of 80: the tap must lead to the shop and leave the workshop
    // shut. With exactly 80 the same tap succeeds and leaves 0.
    save->Jewel = 79;
    Enter();
    EXPECT_EQ(Factory(0).QuestItems.Items(), (std::vector{side.first, side.second}));
    EXPECT_EQ(game.Text("workshop1/unlock/buttonLabel"), "80");
    game.Tap("workshop1/unlock");
    game.Wait(1);
    EXPECT_TRUE(UIViewController::Instance->ContainsName(ViewDB::Shop));
    EXPECT_FALSE(Factory(1).IsOpen.Value());

    game.Back();
    game.Wait(1);
    game.Get<UserData>().Jewel = 80;
    game.Tap("workshop1/unlock");
    game.Wait(2);
    EXPECT_EQ(Jewels(), 0);
    EXPECT_TRUE(Factory(1).IsOpen.Value());
    EXPECT_EQ(Factory(1).QuestItems.Items(), (std::vector{side.first, side.second}));
}

TEST_P(SideBoard, AHandedInRequestWorksInTheTownAndGivesItsProductsOneATap) {
    // The requested pair lies on the board from the start, so both wants are ticked and the
    // hand-in button can appear.
    Put({2, 2}, side.first);
    Put({3, 2}, side.second);
    Enter();
    // A twenty-minute job, as if the table had drawn one.
    Factory(0).Duration = 20 * 60;
    // Three products let one be taken onto the board, 3 to 2, with some left to collect once the
    // board is full.
    Factory(0).ReservAmount = 3;
    game.Until("workshop0/handIn");
    EXPECT_TRUE(game.Shown("workshop0/want0/tick") && game.Shown("workshop0/want1/tick"));
    game.Tap("workshop0/handIn");
    game.Wait(1.5f);
    EXPECT_EQ(CountOnBoard(side.first) + CountOnBoard(side.second), 0);
    EXPECT_TRUE(game.Shown("workshop0/skip"));

    game.Tap("exitButton");
    game.Wait(2);
    EXPECT_FALSE(game.Shown(std::string(side.entry) + "/workshopReady"));
    // That is 1202 seconds, so the clock lands past the end of the 1200-second job and the mark
    // must appear.
    game.Pass(20 * 60 + 2);
    EXPECT_TRUE(game.Shown(std::string(side.entry) + "/workshopReady"));

    game.Tap(side.entry);
    game.Wait(2);
    EXPECT_EQ(Factory(0).ProductAmount.Value(), 3);
    game.Tap("workshop0/collect");
    game.Wait(1);
    EXPECT_EQ(Factory(0).ProductAmount.Value(), 2);
    // A full board sends the rest to its stack.
    ReenterFull();
    // Counted after the re-entry, so whatever the stack held before the tap does not affect the
    // check.
    const int stacked = Board(game.Get<UserData>())->Stack.Count();
    game.Tap("workshop0/collect");
    game.Wait(1);
    EXPECT_EQ(Board(game.Get<UserData>())->Stack.Count(), stacked + 1);
}

TEST_P(SideBoard, ASkippedJobCostsItsFullPriceAndLeavesNoMarkForLater) {
    Put({2, 2}, side.first);
    Put({3, 2}, side.second);
    Enter();
    game.Until("workshop0/handIn");
    game.Tap("workshop0/handIn");
    game.Wait(1.5f);
    // Price and balance are both read before the tap, while the job is still there to be skipped.
    const int price = Factory(0).TimeSkipJewel.Value();
    const int jewels = Jewels();
    game.Tap("workshop0/skip");
    game.Wait(1);
    EXPECT_EQ(Jewels(), jewels - price);
    // Empties the workshop first, so that a mark seen later could come only from the job that was
    // skipped.
    while (Factory(0).ProductAmount.Value() > 0) {
        game.Tap("workshop0/collect");
        game.Wait(0.6f);
    }
    game.Tap("exitButton");
    game.Wait(2);
    game.Pass(40 * 60);
    EXPECT_FALSE(game.Shown(std::string(side.entry) + "/workshopReady"));
}

TEST_P(SideBoard, TheStorageTakesTheLastOfAChainMergesItsStacksAndNeedsRoomToGiveBack) {
    Put({2, 2}, side.stored);
    Put({3, 2}, side.lower);
    auto& slots = SavedSlots(*save);
    // Two stacks of one kind, 6 and 5. The item dragged in below must make the first one 7 and
    // leave the second alone.
    slots[0] = std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = side.stored, .Count = 6});
    slots[1] = std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = side.stored, .Count = 5});
    Enter();
    game.Drag("2,2", "storageButton");
    game.Wait(1);
    // This one is refused: it must still be on the board afterwards, while the first item has left
    // it.
    game.Drag("3,2", "storageButton");
    game.Wait(1);
    EXPECT_EQ(CountOnBoard(side.stored), 0);
    EXPECT_EQ(CountOnBoard(side.lower), 1);
    // Onto the stack of its kind that has room.
    ASSERT_TRUE(SavedSlots(game.Get<UserData>())[0]);
    EXPECT_EQ(SavedSlots(game.Get<UserData>())[0]->Count.Value(), 7);

    game.Tap("storageButton");
    game.Wait(1.5f);
    // Each storage and the farm's harvest page have titles of their own.
    const bool farm = side.board == MergeBoardIdent::Farm;
    EXPECT_EQ(game.Text("ribbonLabel"),
              AppUtils::LocFormat(farm ? "FarmInventory_Title" : "FlowerGardenInventory_Title"));
    // Only the farm has a barn page. The way back to the storage tab matters, since the slots used
    // next are on that page.
    if (farm) {
        game.Tap("barnTab");
        game.Wait(1);
        EXPECT_EQ(game.Text("ribbonLabel"), AppUtils::LocFormat("FarmBarn_Title"));
        game.Tap("storageTab");
        game.Wait(1);
    }
    // The target fills first: 7 + 5 = 12, so slot1 stops at 10 and slot0 keeps the other 2.
    game.Drag("slot0", "slot1");
    game.Wait(1);
    // A slot is a pointer and can be null, so it is asserted before its count is read.
    ASSERT_TRUE(SavedSlots(game.Get<UserData>())[0] && SavedSlots(game.Get<UserData>())[1]);
    EXPECT_EQ(SavedSlots(game.Get<UserData>())[0]->Count.Value(), 2);
    EXPECT_EQ(SavedSlots(game.Get<UserData>())[1]->Count.Value(), 10);

    // Closes the storage, because ReenterFull begins with a tap on the board's exit button.
    game.Back();
    game.Wait(1);
    ReenterFull();
    game.Tap("storageButton");
    game.Wait(1.5f);
    // No cell is free, so the tap must give nothing back: a notice explains why, and slot0 keeps
    // its 2.
    game.Tap("slot0");
    game.Wait(0.5f);
    EXPECT_TRUE(Toasted("SpaceNotEnough_Tips_01"));
    ASSERT_TRUE(SavedSlots(game.Get<UserData>())[0]);
    EXPECT_EQ(SavedSlots(game.Get<UserData>())[0]->Count.Value(), 2);
}

TEST_P(SideBoard, StoringOnTheBoardShowsTheTownsPlatformOnTheWayBack) {
    Put({2, 2}, side.stored);
    // One item is stored before the start, so the town opens with something old on the platform;
    // the second comes from the drag on the board.
    SavedSlots(*save)[0] =
        std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = side.stored, .Count = 1});
    const std::string place = std::string(side.yard) + "/storagePlace0_0";
    game.StartOn(*save);
    game.Wait(2);
    // What the storage held at the start moves no camera.
    EXPECT_FALSE(game.Shown(place + "/first"));

    game.Tap(side.entry);
    game.Wait(2);
    game.Drag("2,2", "storageButton");
    game.Wait(1);
    game.Tap("exitButton");
    // Longer than the usual wait for the exit, to leave time for the town to show the platform
    // after the board has closed.
    game.Wait(4);
    EXPECT_TRUE(game.Shown(place + "/second"));
}

}  // namespace
}  // namespace orvale
