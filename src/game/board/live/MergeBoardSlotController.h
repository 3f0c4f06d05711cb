#pragma once

#include "game/foundation/Coord.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"

#include <optional>
#include <vector>

namespace orvale {

class MergeBoardItems;

/// How many of the live board's rows, from the top, can be played.
class MergeBoardAreaLockController {
public:
    int GetPossibleRow() const { return _possibleRow; }
    void SetRow(int row) { _possibleRow = row; }
    bool IsUnlock(int row) const { return row < _possibleRow; }
    bool IsUnlock(Coord cell) const { return IsUnlock(cell.y); }

private:
    int _possibleRow = Define::BoardRow;
};

/// Finds free cells: empty ones in a usable row. The order of each search decides where items land.
class MergeBoardSlotController {
public:
    MergeBoardSlotController(const MergeBoardItems& items, const MergeBoardAreaLockController& areaLock)
        : _items(items), _areaLock(areaLock) {}

    bool IsEmpty(Coord cell) const;
    int GetEmptyCount() const { return static_cast<int>(FreeCells().size()); }
    std::optional<Coord> GetEmptyAny() const;
    std::optional<Coord> GetEmptyAnyRandom() const;
    /// Nearest to the corner where the reward stack is.
    std::optional<Coord> GetEmptyNearestFromStack() const;
    std::optional<Coord> GetEmptyCoord(Coord center, AreaType type) const { return FirstFree(center.GetNear(type)); }
    /// Ring by ring around the centre, which is itself never chosen.
    std::optional<Coord> GetEmptyAnyCoord(Coord center) const { return FirstFree(center.GetNearAll()); }
    std::optional<Coord> GetEmptyAnyCoordExcept(Coord center, Coord except) const {
        return FirstFree(center.GetNearAll(), except);
    }

private:
    std::vector<Coord> FreeCells() const;
    std::optional<Coord> FirstFree(const std::vector<Coord>& cells, Coord except = Coord::Invalid) const;

    const MergeBoardItems& _items;
    const MergeBoardAreaLockController& _areaLock;
};

}  // namespace orvale
