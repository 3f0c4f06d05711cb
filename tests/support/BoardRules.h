/*
 * Runs the merge board's controllers in a plain container, with no screen, against small design
 * tables and a save built in memory. The constructor installs the tables and parses the save; a
 * test then arranges cells in that save, and Open binds the controllers to it and opens a board.
 * Helpers that go through Get, Board or Item need Open first, because the container does not exist
 * before it. After that, a test acts on items through their features and reads the outcome from
 * the board's records.
 */
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Container.h"
#include "engine/core/MessageBus.h"
#include "game/ads/TimeSkipRewardAdController.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/MissionGameInstaller.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/economy/BuffChargingController.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "support/Testing.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvale {

/// The boards' rules without a screen, on small tables of their own. The player has no script left to follow.
struct BoardRules : testing::Test {
    // One item for each behaviour. The tables below give their numbers.
    static constexpr ItemType Tile1 = ItemType::Tile_01, Tile2 = ItemType::Tile_02, Tile3 = ItemType::Tile_03,
                              Brick = ItemType::Brick_01;
    static constexpr ItemType Generator = ItemType::gongju_hezi_01, BigGenerator = ItemType::gongju_hezi_02;
    static constexpr ItemType Spreader = ItemType::Vase_01, Pouch = ItemType::yuanyi_he_01;
    // Chest and BlueChest share the "Slow" row, with an OpenTime of 600, while OpenChest uses
    // "Open", whose OpenTime is 0.
    static constexpr ItemType Chest = ItemType::jinzi_xiongbu_01, OpenChest = ItemType::Bank_01,
                              BlueChest = ItemType::lansede_xiongbu_01;
    // A chain driven by time alone: the tables give Seed 60 to become Sprout and Sprout 120 to
    // become Flower, so 180 from first to last. None of the three has a Merge target.
    static constexpr ItemType Seed = ItemType::hua_01, Sprout = ItemType::hua_02, Flower = ItemType::hua_03;
    static constexpr ItemType Mixer = ItemType::xian_01, Pin = ItemType::qipao_liuxingyinyue_01;
    static constexpr ItemType Coins = ItemType::Gold_03, TimeSkip = ItemType::shijian_tiaoguo_01,
                              Booster = ItemType::mofa_dingshiqi_01;

    BoardRules() {
        InstallTables();
        save = UserData::Parse(
            R"({"DictBoardLocals":{"Main":{"BoardIdent":1}},"Tutorial":{"FixedGardenToolbox":[],"FixedBlueChest01":[]}})");
    }

    static void InstallTables();

    /// Starts the controllers on the save and opens the main board. Called again, it restarts the game.
    void Open(MergeBoardIdent ident = MergeBoardIdent::Main);
    /// Closes the board, lets time pass and opens it again, up to just after the catch-up.
    void ComeBackAfter(double seconds) {
        // Read while the board is still open, since the message below closes it. The container and
        // its controllers live on through the absence, unlike a second Open, which rebuilds them
        // from the serialized save.
        const MergeBoardIdent ident = Board().BoardIdent();
        MessageBus::Publish(ClearMissionGame{});
        // Only the calendar moves: the items are not processed for the time away, so what they
        // gain has to come from the catch-up on Init.
        Calendar::Jump(TimeSpan::FromSeconds(seconds));
        Get<MergeBoardController>().Init(ident);
        RunSeconds(0.6);
    }

    /// Arranges the save, before Open.
    MergeItemLocal& Put(Coord cell, ItemType type, ItemLocalInfo info = {}) {
        // The type argument wins over any Type already set in info. The returned reference is to
        // the record inside the save, so a test can go on editing it until the cell is put again
        // or Open replaces the save.
        info.Type = type;
        return *(Record(cell) = MergeItemLocalFactory::Create(info));
    }
    // Cells already taken keep their record, so call Put first for the cells that matter. Each
    // free cell gets a record of its own.
    void FillFreeCells(ItemType type) {
        for (ItemLocalPtr& cell : save->GetBoard(MergeBoardIdent::Main)->BoardItems) {
            cell = cell ? cell : MergeItemLocalFactory::CreateDefault(type);
        }
    }

    template <class T>
    T& Get() {
        return scene->Resolve<T>();
    }
    MergeBoardContent& Board() { return *Get<MergeBoardController>().Board(); }
    // Goes to the save's Main board whichever board Open was given, whereas At and CountOf ask the
    // board that is open. It also works before Open, which Put relies on.
    ItemLocalPtr& Record(Coord cell) { return save->GetBoard(MergeBoardIdent::Main)->BoardItems(cell.x, cell.y); }
    // The cell must hold an item, as the result is dereferenced unchecked; use At to ask about a
    // cell that may be empty.
    IItemContent& Item(Coord cell) { return *Board().ItemContentManager().Get(cell); }
    ItemType At(Coord cell) {
        const auto record = Board().BoardItems().Get(cell);
        return record ? record->ItemType : ItemType::None;
    }
    int CountOf(ItemType type) {
        return static_cast<int>(std::ranges::count_if(
            Board().Data()->BoardItems, [type](const ItemLocalPtr& item) { return item && item->ItemType == type; }));
    }
    template <class Feature>
    Feature& FeatureAt(Coord cell) {
        // An item without the feature throws, so a test with the wrong item fails with a message
        // instead of following a null pointer.
        Feature* feature = Item(cell).TryResolve<Feature>();
        return feature ? *feature : throw std::logic_error("The item lacks that feature");
    }
    void Tap(Coord cell) { FeatureAt<IItemTap>(cell).Tap(); }
    // Both cells must hold items. A refused merge leaves the board untouched and returns false;
    // the answer is taken before Merge runs, since merging changes the items it was asked about.
    bool TryMerge(Coord from, Coord to) {
        const bool possible = Board().MergeController().PossibleMerge(Item(from), Item(to));
        if (possible) {
            Board().MergeController().Merge(Item(from), Item(to));
        }
        return possible;
    }
    // Hands the items the whole span as one step: Pass(60) is a single update of 60 seconds,
    // followed by one late update. It does not jump the calendar as ComeBackAfter does.
    void Pass(double seconds) {
        Board().ItemContentManager().ProcessAllItem(seconds);
        Board().ItemContentManager().ProcessAllItemLate();
    }

    // Shared with the container through BindInstance. Being declared before scene, it is destroyed
    // after it, so the controllers go first.
    std::shared_ptr<UserData> save;
    std::unique_ptr<Container> scene;
};

inline void BoardRules::InstallTables() {
    const struct {
        ItemType type;
        const char* cells;
    } items[] = {
        // Merge|SaleGold|UnlockJewel|BubbleSpawnPer|BubbleUnlockJewel|MergeSpawn1|TimerChange|TimerChangeTarget|parts
        {Tile1, "Tile_02|2|4|0|30"},
        {Tile2, "Tile_03|5|4|0|31|Gold_03"},
        {Tile3, "|9|4|100|12"},
        {Brick, "|1"},
        {Generator, "gongju_hezi_02|10||||||||Maker"},
        {BigGenerator, "|10||||||||Maker"},
        {Spreader, "Vase_02|||||||||Maker"},
        {ItemType::Vase_02, "||||||||||Maker"},
        {Pouch, "|||||||||||Pouch"},
        {Chest, "||||||||||||Slow"},
        {BlueChest, "||||||||||||Slow"},
        {OpenChest, "Bank_02||||||||||||Open"},
        {ItemType::Bank_02, "||||||||||||Open"},
        {Seed, "||||||60|hua_02"},
        {Sprout, "||||||120|hua_03"},
        {Flower, ""},
        {Mixer, "|||||||||||||Mixer"},
        {Pin, ""},
        {Coins, "||||||||Coins"},
        {TimeSkip, "||||||||Skip"},
        {Booster, "||||||||Boost"},
        {ItemType::chuntian_22_jingyanzhi_03, ""},
    };
    // The first four columns are filled by the loop below, and the cells listed above start at
    // Merge. For Tile1 this gives Merge Tile_02, SaleGold 2, UnlockJewel 4, BubbleSpawnPer 0 and
    // BubbleUnlockJewel 30. A row may stop early, so a new column belongs at the end, or every
    // row's bars must be recounted.
    std::string table =
        "Key|Name|Type|Level|Merge|SaleGold|UnlockJewel|BubbleSpawnPer|BubbleUnlockJewel|MergeSpawn1|TimerChange|"
        "TimerChangeTarget|ItemTap|ReachingProduct|SelfReachingProduct|DisposableProduct|Chest|ItemMixer";
    for (const auto& [type, cells] : items) {
        table += Format("\n{0}|{1}|{2}|{3}|{4}", static_cast<int>(type), type, DataItem::GetCategory(type),
                        DataItem::GetLevel(type), cells);
    }
    Design::Install("ItemDesign", table);
    // The keys here are the words in the ItemTap column above; the same holds for the product,
    // chest and mixer tables and their columns.
    Design::Install("ItemTapDesign", "Key|Gold|TimeSkip|TimeBooster\nCoins|8\nSkip||30\nBoost|1||10");
    // Semicolons separate the entries of a list. Tile_01 and Brick_01 have equal probability, so
    // tests on "Maker" should accept either; the pouch and chest lists below hold a single item
    // each.
    Design::Install("ReachingProductDesign",
                    "Key|MaxAmount|ChargeTime|ChargeAmount|SpeedUpJewel|Items|Probability\nMaker|5|100;200|1;2|20;30|"
                    "Tile_01;Brick_01|1;1");
    Design::Install("DisposableProductDesign",
                    "Key|ChargeTime|Amount|IsLock|Items|Probability|Consumed|ConsumedProbability\nPouch|60|2|true|"
                    "Brick_01|1|Gold_03|1");
    Design::Install(
        "ChestDesign",
        "Key|OpenTime|Amount|SpeedUpJewel|Items|Probability\nSlow|600|2|10|Brick_01|1\nOpen|0|2|0|Brick_01|1");
    // Lists are matched by position: two Tile_01 and three Brick_01 make one hua_03.
    Design::Install("ItemMixerDesign", "Key|NeedItem|NeedCount|Merge\nMixer|Tile_01;Brick_01|2;3|hua_03");
    Design::Install("InventoryDesign", "Key|Gold|Jewel\n6|100|-1\n10|500|-1\n11|-1|20");
    Design::Install("VipLevelDesign", "Key|Level|VipPoint|BackpackSpace|RechargeTimeReduce\n0|0|0\n1|1|10|3|20");
    Design::Install("ShopDesign", "Key|TabID\nBoardExpand_0|Expand");
}

inline void BoardRules::Open(MergeBoardIdent ident) {
    // The old container is destroyed at the end of this condition, before the save is serialized,
    // so no old controller is left running beside the new ones. On the first call there is none,
    // and the save is used as the test arranged it.
    if (std::exchange(scene, nullptr)) {
        // The round trip through text keeps only what the save really writes, as a true restart
        // would. References taken from the earlier save do not reach this one.
        save = UserData::Parse(save->Serialize());
    }
    save->Init();
    scene = std::make_unique<Container>();
    scene->BindInstance(save);
    scene->Bind<FundController>().Eager();
    scene->Bind<EnergyController>();
    scene->Bind<LevelController>();
    scene->Bind<RewardController>();
    scene->Bind<ProductBuffController>();
    scene->Bind<BuffChargingController>().Eager();
    scene->Bind<LobbyObjectController>().Eager();
    scene->Bind<SubscribeVIPController>();
    scene->Bind<TimeSkipRewardAdController>();
    scene->Bind<GuideController, IContentPossible>().Eager();
    scene->Bind<FlowerGardenInventoryController>().Eager();
    scene->Bind<FarmInventoryController>().Eager();
    scene->Bind<FlowerGardenFactoryQuestViewController>().Eager();
    scene->Bind<FarmFactoryQuestViewController>().Eager();
    MissionGameInstaller::Install(*scene);
    scene->Initialize();
    // The board comes last, once every binding is made and the container is initialized.
    Get<MergeBoardController>().Init(ident);
}

}  // namespace orvale
