/*
 * Settles what becomes of an item dragged onto the item whose facade shares this component's node.
 * Drop tries the outcomes in a fixed order, and the first that applies wins: into the inventory,
 * merge, trade with the inventory, then swap or settle beside. MergeAble decides both the hover
 * effect and the merge itself, so the two follow the same test.
 */
#include "game/board_view/item/ViewFacadeDropZone.h"

#include "game/analytics/AnalyticsController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board_view/InOutEffect.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/inventory/ItemInventoryController.h"

namespace orvale {

ORVALE_COMPONENT(ViewFacadeDropZone)

void ViewFacadeDropZone::Bind(Refs& refs) {
    _facade = GetComponent<ItemFacade>();
    refs("mergeAble", _effectMergeAble);
}

void ViewFacadeDropZone::Construct(IMergeBoardController& boardManager, ItemInventoryController& inventory) {
    _boardManager = &boardManager;
    _inventory = &inventory;
}

void ViewFacadeDropZone::OnDisable() { _effectMergeAble->SetActive(false); }

// Looked up on each call and dereferenced unchecked, so the facade must hold an item.
IItemContent& ViewFacadeDropZone::Target() const { return *_facade->ItemContent(); }

bool ViewFacadeDropZone::MergeAble(const ItemFacade& view) const {
    const IItemContent& dragged = *view.ItemContent();
    // The last argument is true for a dragged item that has no cell on the board.
    return Target().IsUnlockArea() &&
           _boardManager->Board()->MergeController().PossibleMerge(dragged, Target(), !dragged.Coord());
}

void ViewFacadeDropZone::In(ItemFacade& view) {
    if (MergeAble(view)) _effectMergeAble->In();
}

void ViewFacadeDropZone::Out(ItemFacade&) { _effectMergeAble->Out(); }

bool ViewFacadeDropZone::Drop(ItemFacade& view) {
    IItemContent& dragged = *view.ItemContent();
    // Stored targets leave here, because the helpers below read the target's cell without a check.
    if (Target().ItemLocal()->Stored) {
        return _inventory->TryPushDropped(dragged, _inventory->Inventory().IndexOf(Target().ItemLocal()));
    }
    if (!Target().IsUnlockArea()) return false;
    if (MergeAble(view)) {
        _boardManager->Board()->MergeController().Merge(dragged, Target());
        return true;
    }
    // A refused trade is not the end: the drop goes on to swap or settle.
    if (dragged.ItemLocal()->FromStored && TradeWithInventory(view)) return true;
    return Target().PossibleMove() ? Swap(view) : SettleBeside(view);
}

bool ViewFacadeDropZone::TradeWithInventory(ItemFacade& view) {
    // With the other slots full, the board's item would be locked in an ad slot, to be paid for to come out, without
    // the player asking: it makes way on the board instead.
    if (!_inventory->CheakToPush(Target()) || !_inventory->HasRoomOutsideAdSlots()) return false;
    const Coord cell = *Target().Coord();
    _inventory->Push(Target().ItemLocal());
    view.MoveItemTo(cell);
    return true;
}

bool ViewFacadeDropZone::Swap(ItemFacade& view) {
    const MergeBoardSlotController& cells = _boardManager->Board()->SlotManager();
    const Coord cell = *Target().Coord();
    // An item from the board frees a cell by coming here; one from the inventory does not.
    if (!view.ItemContent()->Coord() && !cells.GetEmptyAnyCoord(cell)) return false;
    // The dragged item moves first, so that the cell it leaves can be found for the target.
    view.MoveItemTo(cell);
    _facade->MoveItemTo(cells.GetEmptyAnyCoord(cell).value());
    AnalyticsController::LogEvent_MissionGame_Moved(false);
    return true;
}

bool ViewFacadeDropZone::SettleBeside(ItemFacade& view) {
    const Coord cell = *Target().Coord();
    const auto home = view.ItemContent()->Coord();
    const auto free = _boardManager->Board()->SlotManager().GetEmptyAnyCoord(cell);
    // An item with a home cell settles here only if that is nearer: a free cell diagonal to the
    // target (1+1=2) beats a home two columns away (4), but not one right beside it (1). False
    // comes back only with neither a free cell nor a home.
    if (free && (!home || Coord::SqrMagnitude(*free, cell) < Coord::SqrMagnitude(*home, cell))) {
        view.MoveItemTo(*free);
        AnalyticsController::LogEvent_MissionGame_Moved(true);
        return true;
    }
    if (home) view.LinerMove(*home);
    return home.has_value();
}

}  // namespace orvale
