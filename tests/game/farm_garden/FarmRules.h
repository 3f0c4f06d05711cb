/*
 * Prepares a save and design tables for tests of the farm and the flower garden, so that expected
 * numbers can be traced to rows written here. The constructor runs anew for each test: it replaces
 * the save, builds the item table as text and installs it with the two request tables. The helpers
 * then reach into the save's cells and factories, except LiveFarmFactory, which asks the running
 * controller.
 */
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/factories/FactoryContentController.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/farm_garden/records/FarmController.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "support/BoardRules.h"

#include <string>

namespace orvale {

/// The side boards' rules on small tables of their own: two farm chains and two garden chains, each
/// ending in a storable item, a product bag, and the factories' request tables.
struct FarmRules : BoardRules {
    static constexpr ItemType Water1 = ItemType::zuowu_shui_01, Water2 = ItemType::zuowu_shui_02,
                              Water3 = ItemType::zuowu_shui_03;
    static constexpr ItemType Pest1 = ItemType::zuowu_fangchong_01, Pest2 = ItemType::zuowu_fangchong_02;
    static constexpr ItemType FarmBag = ItemType::zuowu_shenmidai_01, Plant = ItemType::chengshu_xiaomai_01;
    static constexpr ItemType Soil1 = ItemType::hua_turang_01, Soil2 = ItemType::hua_turang_02;
    static constexpr ItemType Rain3 = ItemType::hua_shui_03, Tulip = ItemType::hua_yujinxiang_04;
    static constexpr ItemType GardenBag = ItemType::hua_shenmidai_01;

    FarmRules() {
        save = UserData::Parse(R"({"DictBoardLocals":{"Main":{"BoardIdent":1},"Farm":{"BoardIdent":7},
            "FlowerGarden":{"BoardIdent":3}},"Tutorial":{"FixedGardenToolbox":[],"FixedBlueChest01":[]}})");
        std::string table = "Key|Name|Type|Level|Merge|EventKey|LobbyEventPoint";
        // A merge name links a row to the next item of its chain, and an empty one ends the chain.
        // Points are 0 unless given.
        const auto add = [&](ItemType type, const char* merge, const char* key, int points = 0) {
            // The values must keep the header's order. For Water2 they are its number, its name,
            // the category and level from DataItem, then zuowu_shui_03, Farm and 5.
            table += Format("\n{0}|{1}|{2}|{3}|{4}|{5}|{6}", static_cast<int>(type), type, DataItem::GetCategory(type),
                            DataItem::GetLevel(type), merge, key, points);
        };
        add(Water1, "zuowu_shui_02", "Farm");
        add(Water2, "zuowu_shui_03", "Farm", 5);
        add(Water3, "", "Farm", 7);
        add(Pest1, "zuowu_fangchong_02", "Farm");
        // A negative value beside Water3's 7 lets a test tell whether it is subtracted from a
        // request's points.
        add(Pest2, "", "Farm", -1);
        add(FarmBag, "", "Farm");
        // The event key differs from that of the farm's other items.
        add(Plant, "", "FarmQuest");
        add(Soil1, "hua_turang_02", "Flower");
        add(Soil2, "", "Flower");
        add(Rain3, "", "Flower");
        add(Tulip, "", "Flower");
        add(GardenBag, "", "Flower");
        add(ItemType::Tile_01, "", "");
        // The generators that each side board keeps in its corners.
        for (const ItemType fixed : {ItemType::zuowu_shui_chanpin_01, ItemType::zuowu_feiliao_chanpin_01,
                                     ItemType::zuowu_nongju_chanpin_01, ItemType::zuowu_fangchong_chanpin_01}) {
            add(fixed, "", "Farm");
        }
        for (const ItemType fixed : {ItemType::hua_guo_chanpin_01, ItemType::hua_guang_chanpin_01,
                                     ItemType::hua_shui_chanpin_01, ItemType::hua_turang_chanpin_01}) {
            add(fixed, "", "Flower");
        }
        Design::Install("ItemDesign", table);
        // The two times add up to the 600 seconds that FactoryTest expects. The wanted items lie
        // one level below the fixed first pair, Water3 and Pest2, so a test can tell a drawn
        // request from a first one.
        Design::Install("FarmFactoryQuestDesign",
                        "Key|NeedItem|Time|TimeSkipJewel\n1|zuowu_shui_02|300|4\n2|zuowu_fangchong_01|300|6");
        // These times add up to 1400 seconds, unlike the farm's 600, so reading the wrong table
        // would change the length of the work.
        Design::Install("FlowerGardenFactoryQuestDesign",
                        "Key|NeedItem|Time|TimeSkipJewel\n1|hua_turang_01|700|4\n2|hua_shui_03|700|6");
    }

    // Returns the save's cell by reference, so that PutOn can replace the item in it.
    ItemLocalPtr& SideCell(MergeBoardIdent ident, Coord cell) {
        return save->GetBoard(ident)->BoardItems(cell.x, cell.y);
    }
    // Overwrites what the saved cell held. An already open board has to be opened again to take
    // the item up.
    void PutOn(MergeBoardIdent ident, Coord cell, ItemType type) {
        SideCell(ident, cell) = MergeItemLocalFactory::CreateDefault(type);
    }
    FarmFactoryLocal& FarmFactory(int index) { return *save->FarmLocal->Factories.at(index); }
    // The live object comes from the controller's present contents, so ask for it again after a
    // board is opened instead of keeping the reference.
    FarmFactoryContent& LiveFarmFactory(int index) { return *Get<FarmFactoryContentController>().Contents()[index]; }
};

}  // namespace orvale
