/*
 * Searches for free cells and gives no value when there is none. Searches of the whole board
 * filter the row-by-row scan order through IsEmpty, while those around a centre hand their own
 * list to FirstFree, which takes the first free cell in it.
 */
#include "game/board/live/MergeBoardSlotController.h"

#include "game/board/live/MergeBoardItems.h"
#include "game/foundation/LinqAssistant.h"

#include <algorithm>

namespace orvale {

bool MergeBoardSlotController::IsEmpty(Coord cell) const { return _areaLock.IsUnlock(cell) && !_items.Get(cell); }

std::optional<Coord> MergeBoardSlotController::GetEmptyAny() const { return FirstFree(MergeBoardItems::ScanOrder()); }

std::optional<Coord> MergeBoardSlotController::GetEmptyAnyRandom() const {
    const auto cells = FreeCells();
    return cells.empty() ? std::nullopt : std::optional(LinqAssistant::Random(cells));
}

std::optional<Coord> MergeBoardSlotController::GetEmptyNearestFromStack() const {
    const auto cells = FreeCells();
    const auto distance = [](Coord cell) { return Coord::SqrMagnitude(cell, Coord::Zero); };
    // Of equally near cells ranges::min returns the first, and FreeCells keeps the scan order, so
    // (1, 0) wins over (0, 1).
    return cells.empty() ? std::nullopt : std::optional(std::ranges::min(cells, {}, distance));
}

std::vector<Coord> MergeBoardSlotController::FreeCells() const {
    std::vector<Coord> cells = MergeBoardItems::ScanOrder();
    std::erase_if(cells, [this](Coord cell) { return !IsEmpty(cell); });
    return cells;
}

std::optional<Coord> MergeBoardSlotController::FirstFree(const std::vector<Coord>& cells, Coord except) const {
    const auto found = std::ranges::find_if(cells, [&](Coord cell) { return cell != except && IsEmpty(cell); });
    return found != cells.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace orvale
