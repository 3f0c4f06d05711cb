#include "driver/CarelessPlanner.h"

#include "game/board/MergeBoardContent.h"
#include "game/board/design/DataItem.h"
#include "game/board/features/ItemActivation.h"
#include "game/board/records/MergeBoardLocal.h"

namespace orvale {
namespace {

using Move = BoardPlanner::Move;
using Action = BoardPlanner::Action;
using enum BoardPlanner::Action;

bool CanTap(const IItemContent& item) {
    const auto* tap = item.TryResolve<IItemTap>();
    // A player does not tap an hourglass twice while nothing waits for it.
    const auto* use = item.TryResolve<ItemActivation>();
    return tap && tap->PossibleTap().Value() && (!use || use->WouldAct());
}

bool IsProducer(const ItemDesign& item) { return item.ReachingProduct || item.DisposableProduct; }

}  // namespace

CarelessPlanner::CarelessPlanner(MergeBoardContent& board, bool hasEnergy, Random& dice)
    : _board(board), _hasEnergy(hasEnergy), _dice(dice) {
    BoardCells cells = CellsInPlay(board);
    _items = std::move(cells.items);
    _freeCells = cells.freeCells;
}

std::optional<Move> CarelessPlanner::Choose() {
    // A merge and a tap are as likely as each other: it fills the board as readily as it clears it.
    std::vector<Move> moves = Merges();
    const std::vector<Move> taps = Taps();
    moves.insert(moves.end(), taps.begin(), taps.end());
    if (!moves.empty()) return Pick(moves);
    // Only a full board makes it part with something.
    return _freeCells == 0 ? Sell() : std::nullopt;
}

std::vector<Move> CarelessPlanner::Merges() const {
    std::vector<Move> merges;
    for (const Item from : _items) {
        if (!from->ItemLocal()->IsUsable()) continue;
        for (const Item onto : _items) {
            if (onto != from && onto->ItemType() == from->ItemType() &&
                _board.MergeController().PossibleMerge(*from, *onto))
                merges.push_back({Action::Merge, *from->Coord(), *onto->Coord()});
        }
    }
    return merges;
}

std::vector<Move> CarelessPlanner::Taps() const {
    std::vector<Move> taps;
    if (_freeCells == 0) return taps;
    for (const Item item : _items) {
        if (!item->ItemLocal()->IsUsable() || item->Booster()) continue;
        const ItemDesign& data = item->Data();
        if (const auto* chest = item->TryResolve<IItemChest>();
            chest && chest->ChestState().Value() == ChestState::NotOpen) {
            taps.push_back({OpenChest, *item->Coord()});
            continue;
        }
        const bool needsEnergy =
            (data.ReachingProduct && !data.Chest) || (data.DisposableProduct && data.DisposableProduct->UseEnergy);
        if (CanTap(*item) && (_hasEnergy || !needsEnergy)) taps.push_back({Action::Tap, *item->Coord()});
    }
    if (!_board.Data()->Stack.empty()) taps.push_back({TakeFromStack});
    return taps;
}

std::optional<Move> CarelessPlanner::Sell() {
    // Anything it has no use for at a glance: not what makes items, nor a chest.
    std::vector<Move> sales;
    for (const Item item : _items) {
        const ItemDesign& data = item->Data();
        if (item->ItemLocal()->IsUsable() && !item->Booster() && !IsProducer(data) && !data.Chest && data.SaleGold >= 0)
            sales.push_back({Action::Sell, *item->Coord()});
    }
    if (sales.empty()) return std::nullopt;
    return Pick(sales);
}

}  // namespace orvale
