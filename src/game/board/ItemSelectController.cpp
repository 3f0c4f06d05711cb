/*
 * Holds the selection and drops it when its item is removed or stored, or goes with its board.
 */
#include "game/board/ItemSelectController.h"

#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardController.h"

namespace orvale {

ItemSelectController::ItemSelectController(IMergeBoardController& boardManager) {
    AnyOf(MessageBus::Receive<ItemRemove>(), MessageBus::Receive<ItemStored>(), boardManager.BoardContainer())
        .Subscribe(this, [this] { ClearIfGone(); });
}

void ItemSelectController::SetSelect(Ref<IItemContent> item) {
    // A removed item's handle already reads as empty, so comparing with null would hide the
    // change; _hasSelection still tells that observers must hear of it.
    if (item ? item != _select.Value() : _hasSelection) {
        SetForceSelect(item);
    }
}

void ItemSelectController::SetForceSelect(Ref<IItemContent> item) {
    _hasSelection = static_cast<bool>(item);
    _select.SetValueAndForceNotify(item);
}

void ItemSelectController::ClearIfGone() {
    const auto item = _select.Value();
    // A stored item is still alive, so its record has to be asked.
    if (!item || item->ItemLocal()->Stored) {
        Clear();
    }
}

}  // namespace orvale
