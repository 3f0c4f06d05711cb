#include "game/board_view/BoardSlotController.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"

#include <algorithm>

namespace orvale {
namespace {

/// The backgrounds of a board's chequered cells; an empty name leaves the frame showing through.
std::string_view CellSprite(MergeBoardIdent board, bool odd) {
    switch (board) {
        case MergeBoardIdent::LemonTree:
        case MergeBoardIdent::FlowerGarden: return odd ? "UI_floor_deep" : "";
        case MergeBoardIdent::CityMan:
        case MergeBoardIdent::Fortress: return odd ? "" : "Ui_Lemonl_Item_Bg_02";
        case MergeBoardIdent::Farm: return odd ? "Ui_Florist_Item_Bg_02" : "";
        default: return odd ? "UI_floor_deep" : "UI_floor_light";
    }
}

}  // namespace

ORVALE_COMPONENT(BoardSlot)
ORVALE_COMPONENT(BoardSlotController)

void BoardSlot::Bind(Refs& refs) {
    refs("column", _coord.x);
    refs("row", _coord.y);
}

bool BoardSlot::Drop(ItemFacade& view) {
    const Ref<MergeBoardContent> board = _boardManager->Board();
    if (!board || !board->AreaLock().IsUnlock(_coord)) return false;
    if (const auto occupant = board->ItemContentManager().Get(_coord); occupant && occupant != view.ItemContent())
        return false;
    view.MoveItemTo(_coord);
    AnalyticsController::LogEvent_MissionGame_Moved(true);
    return true;
}

void BoardSlotController::Bind(Refs& refs) {
    Instance = this;
    refs("slots", _slots);
    refs("itemLayer", _itemLayer);
    refs("moveLayer", _moveLayer);
    refs("effectLayer", _effectLayer);
    refs("itemZone", _itemZone);
    refs("closedRowText", _closedRowText);
}

BoardSlot& BoardSlotController::Get(Coord cell) const {
    if (cell.x < 0 || cell.x >= Define::BoardCol || cell.y < 0 || cell.y >= Define::BoardRowMax) {
        throw std::out_of_range("The board has no cell " + cell.ToString());
    }
    return *_slots.at(cell.y * Define::BoardCol + cell.x);
}

void BoardSlotController::SetRow(int rows, MergeBoardIdent board) {
    // The frame is drawn for the board's most rows, so that its cells stay where they are as a row opens.
    const int mostRows = std::max(rows, MergeBoardContent::MostRows(board));
    GetNode()->Set("mostRows", mostRows);
    GetNode()->Set("rows", rows);
    // The main board's last row opens with a level, which its lock says; another board's opens with a purchase.
    const int opensAt =
        rows < mostRows && board == MergeBoardIdent::Main ? MergeBoardContent::LevelThatShowsLastRow : 0;
    if (_closedRowText)
        _closedRowText->SetText(opensAt > 0 ? AppUtils::LocFormat("Board_ClosedRowLevel", opensAt) : "");
    for (const Ref<BoardSlot>& slot : _slots) {
        const Coord cell = slot->Coord();
        slot->SetActive(cell.y < rows);
        slot->GetComponent<Sprite>()->SetSprite(CellSprite(board, (cell.x + cell.y) % 2 == 1));
    }
}

}  // namespace orvale
