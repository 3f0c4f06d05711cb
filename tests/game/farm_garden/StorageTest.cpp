#include "FarmRules.h"

#include "game/data/ItemDataUtils.h"
#include "game/farm_garden/storage/map/StorageYard.h"

namespace orvale {
namespace {

struct Storage : FarmRules {
    Storage() { Open(MergeBoardIdent::Farm); }

    FarmInventoryController& Farm() { return Get<FarmInventoryController>(); }
    FlowerGardenInventoryController& Garden() { return Get<FlowerGardenInventoryController>(); }
    void Fill(int slot, ItemType type, int count) {
        save->FarmLocal->Inventory.Slots[slot] =
            std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = type, .Count = count});
    }
    int CountAt(int slot) {
        const auto content = Farm().GetSlot(slot);
        return content ? content->second : 0;
    }
};

TEST_F(Storage, APieceGoesToAStackWithRoomBeforeAnEmptySlot) {
    Fill(2, Water3, 9);
    ASSERT_TRUE(Farm().AddItem(Water3));
    EXPECT_EQ(CountAt(2), 10);
    ASSERT_TRUE(Farm().AddItem(Water3));
    EXPECT_EQ(Farm().GetSlot(0), std::make_optional(std::pair{Water3, 1}));

    Fill(3, Pest2, 10);
    Fill(5, Pest2, 4);
    Farm().AddItem(Pest2);
    EXPECT_EQ(CountAt(5), 5);
    EXPECT_EQ(Farm().GetCount(Pest2), 15);
}

TEST_F(Storage, TakesOnlyTheLastOfAChainOfItsOwnBoardWhileThereIsRoom) {
    EXPECT_FALSE(Farm().PossibleAddItem(Water2));
    EXPECT_FALSE(Farm().PossibleAddItem(Soil2));
    EXPECT_TRUE(Garden().PossibleAddItem(Tulip));
    EXPECT_FALSE(Garden().PossibleAddItem(Water3));
    for (int slot = 0; slot < 24; ++slot) Fill(slot, Pest2, 10);
    EXPECT_FALSE(Farm().PossibleAddItem(Water3));
    EXPECT_FALSE(Farm().AddItem(Pest2));
    save->FarmLocal->Inventory.Slots[7] = nullptr;
    EXPECT_TRUE(Farm().PossibleAddItem(Water3));
}

TEST_F(Storage, MergingFillsTheTargetUpToTen) {
    struct Case {
        int source, target;
        std::optional<int> left;
        int targetAfter;
    };
    // A target of 0 is an empty slot, which the screens swap with instead.
    for (const auto [source, target, left, targetAfter] :
         {Case{7, 6, 3, 10}, Case{3, 6, std::nullopt, 9}, Case{3, 10, 3, 10}, Case{3, 0, std::nullopt, 0}}) {
        Fill(1, Water3, source);
        Fill(2, Water3, target);
        if (target == 0) save->FarmLocal->Inventory.Slots[2] = nullptr;
        EXPECT_EQ(Farm().Merge(1, 2), left) << source << " into " << target;
        EXPECT_EQ(CountAt(2), targetAfter) << source << " into " << target;
        EXPECT_EQ(CountAt(1), left.value_or(target == 0 ? source : 0)) << source << " into " << target;
    }
}

TEST_F(Storage, RemovingTakesFromTheLowestSlotAndEmptiesItAtZero) {
    Fill(4, Water3, 2);
    Fill(1, Water3, 1);
    int changes = 0;
    Farm().ObservableChanged().Subscribe(AppScope(), [&] { ++changes; });
    ASSERT_TRUE(Farm().RemoveItem(Water3));
    EXPECT_FALSE(Farm().GetSlot(1));
    EXPECT_EQ(CountAt(4), 2);
    EXPECT_TRUE(Farm().RemoveItem(4, 5));
    EXPECT_FALSE(Farm().GetSlot(4));
    EXPECT_FALSE(Farm().RemoveItem(Water3));
    EXPECT_EQ(changes, 2);
}

TEST_F(Storage, SwapMovesASlotAndTellsWhichTwo) {
    Fill(2, Water3, 3);
    std::pair<int, int> swapped;
    Farm().ObservableSwap().Subscribe(AppScope(), [&](std::pair<int, int> pair) { swapped = pair; });
    Farm().Swap(2, 7);
    EXPECT_FALSE(Farm().GetSlot(2));
    EXPECT_EQ(CountAt(7), 3);
    EXPECT_EQ(swapped, std::pair(2, 7));
}

TEST_F(Storage, ASlotNumberOutsideTheStorageIsRefusedWithItsNumber) {
    for (const int slot : {24, -1}) {
        try {
            Farm().GetSlot(slot);
            ADD_FAILURE() << slot;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(Format("Farm inven slot index error {0}", slot)),
                      std::string::npos);
        }
    }
    EXPECT_THROW(Garden().ObservableSlot(30), std::out_of_range);
}

TEST_F(Storage, TheBarnKeepsAnEntryAtZeroAndTakesAllOrNothing) {
    Farm().AddPlantItem(Plant, 2);
    EXPECT_FALSE(Farm().RemovePlantItem(Plant, 3));
    EXPECT_EQ(Farm().GetPlantCount(Plant), 2);
    EXPECT_TRUE(Farm().RemovePlantItem(Plant, 2));
    Farm().AddPlantItem(Plant, 1);
    EXPECT_EQ(save->FarmLocal->Inventory.PlantSlots.size(), 1u);
    EXPECT_EQ(Farm().GetPlantCount(Plant), 1);
}

TEST_F(Storage, QuestsAndRewardsReachTheStorageThroughItsController) {
    Fill(3, Water3, 2);
    Farm().AddPlantItem(Plant, 1);
    ASSERT_EQ(ItemDataUtils::GetTotalUsableItemCount(Water3), 2);
    int changes = 0;
    Farm().ObservableChanged().Subscribe(AppScope(), [&] { ++changes; });
    EXPECT_TRUE(ItemDataUtils::RemoveTotalUsableItems(Water3, 2));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Farm().GetSlot(3));

    Get<RewardController>().GetStackReward(Plant);
    EXPECT_EQ(Farm().GetPlantCount(Plant), 2);
}

TEST_F(Storage, TheSlotStreamGivesItsContentAtOnceThenOnceAFrame) {
    std::vector<BoardStorageController::SlotContent> seen;
    Farm().ObservableSlot(0).Subscribe(AppScope(), [&](auto content) { seen.push_back(content); });
    RunFrames(1);
    Farm().AddItem(Water3);
    Farm().AddItem(Water3);
    RunFrames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0]);
    EXPECT_EQ(seen[1], std::make_optional(std::pair{Water3, 2}));
}

TEST_F(Storage, EnabledOnlyWhileItsBoardIsOpen) {
    EXPECT_TRUE(Farm().EnableInventory().Value());
    EXPECT_FALSE(Garden().EnableInventory().Value());
    Get<MergeBoardController>().Init(MergeBoardIdent::FlowerGarden);
    EXPECT_TRUE(Garden().EnableInventory().Value());
}

TEST(StorageYard, EachPlatformShowsABlockOfTwoByTwoOfTheSlots) {
    const int expected[6][4] = {{0, 1, 6, 7},     {2, 3, 8, 9},     {4, 5, 10, 11},
                                {12, 13, 18, 19}, {14, 15, 20, 21}, {16, 17, 22, 23}};
    for (int group = 0; group < 6; ++group) {
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(StorageYard::SlotIndexOf(group, index), expected[group][index]) << group << ", " << index;
        }
    }
}

}  // namespace
}  // namespace orvale
