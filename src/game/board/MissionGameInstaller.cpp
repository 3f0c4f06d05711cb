/*
 * Registers the board feature's controllers and their shared services with the container it is
 * given, marking as Eager those that are not left to be built on demand.
 */
#include "game/board/MissionGameInstaller.h"

#include "engine/core/Container.h"
#include "game/board/BoardServices.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemMergeHintController.h"
#include "game/board/ItemSaleController.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardController.h"
#include "game/farm_garden/factories/FactoryContentController.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/ItemInventoryController.h"

namespace orvale {

void MissionGameInstaller::Install(Container& container) {
    container.Bind<FlowerGardenFactoryContentController>().Eager();
    container.Bind<FarmFactoryContentController>().Eager();
    container.Bind<BoardServices>();
    container.Bind<ItemCollectionController>().Eager();
    // Bound under its interface too, so that features can ask for IMergeBoardController. It is not
    // Eager: Instance is set and the messages are subscribed to in its constructor, so neither
    // happens until something has it built.
    container.Bind<MergeBoardController, IMergeBoardController>();
    container.Bind<ItemChestController>().Eager();
    container.Bind<ItemSelectController>();
    container.Bind<ItemMergeHintController>().Eager();
    container.Bind<ItemStackController>().Eager();
    container.Bind<ItemInventoryController>().Eager();
    container.Bind<ItemSaleController>().Eager();
}

}  // namespace orvale
