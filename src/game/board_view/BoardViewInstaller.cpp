/*
 * Registers the board's slot controller and item view factory under interfaces;
 * BoardSlotController::Instance is dereferenced here, so it must be set before Install runs.
 */
#include "game/board_view/BoardViewInstaller.h"

#include "game/board_view/BoardSlotController.h"
#include "game/board_view/item/ItemFacade.h"

namespace orvale {

void BoardViewInstaller::Install(Container& container) {
    container.BindReference<BoardSlotController, IBoardSlotController>(*BoardSlotController::Instance);
    container.Bind<ItemFacade::Factory, IItemFacadeFactory>();
}

}  // namespace orvale
