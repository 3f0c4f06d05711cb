/*
 * Holds the two fixed descriptions by which the shared factory code serves both the farm and the
 * flower garden. Callers keep a reference to one side and go through its values and function
 * pointers, so they need no branches for saved data, request tables, product creation or messages.
 */
#include "game/farm_garden/factories/FactorySide.h"

#include "engine/core/MessageBus.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"

namespace orvale {

// The factories function returns a reference, so callers work on the saved list itself and not on
// a copy. Both sides must fill the same fields.
const FactorySide FactorySide::Farm{
    .board = MergeBoardIdent::Farm,
    .firstQuest = {ItemType::zuowu_shui_03, ItemType::zuowu_fangchong_02},
    .productCategory = ItemCategory::zuowu_shenmidai,
    .analyticsName = "FarmFactory",
    .unlockReason = JewelSpent::FarmFactory_Unlock,
    .createProduct = &MergeItemContentController::CreateByFarmFactory,
    .factories = [](UserData& userData) -> auto& { return userData.FarmLocal->Factories; },
    .draw = &FarmFactoryQuestData::GetRandom,
    .publishReady = [](Ref<Node> owner) { MessageBus::Publish(FarmFactoryQuestReady{owner}); },
    .publishStartWork = [] { MessageBus::Publish(FarmFactoryStartWork{}); },
};

const FactorySide FactorySide::FlowerGarden{
    .board = MergeBoardIdent::FlowerGarden,
    .firstQuest = {ItemType::hua_shui_03, ItemType::hua_turang_02},
    .productCategory = ItemCategory::hua_shenmidai,
    .analyticsName = "FlowerGardenFactory",
    .unlockReason = JewelSpent::FlowerGardenFactory_Unlock,
    .createProduct = &MergeItemContentController::CreateByFlowerFactory,
    .factories = [](UserData& userData) -> auto& { return userData.FlowerGardenLocal->Factories; },
    .draw = &FlowerGardenFactoryQuestData::GetRandom,
    .publishReady = [](Ref<Node> owner) { MessageBus::Publish(FlowerFactoryQuestReady{owner}); },
    .publishStartWork = [] { MessageBus::Publish(FlowerFactoryStartWork{}); },
};

// Any identity other than Farm, None included, gives the flower garden.
const FactorySide& FactorySide::Of(MergeBoardIdent board) {
    return board == MergeBoardIdent::Farm ? Farm : FlowerGarden;
}

}  // namespace orvale
