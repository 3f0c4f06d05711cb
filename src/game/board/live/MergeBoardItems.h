#pragma once

#include "engine/base/Grid.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Define.h"

#include <optional>
#include <vector>

namespace orvale {

/// A board record's cells, addressed by Coord. Changes go straight into the save.
class MergeBoardItems {
public:
    static constexpr int COL = Define::BoardCol;
    static constexpr int ROW = Define::BoardRowMax;

    explicit MergeBoardItems(MergeBoardLocal& board) : _cells(board.BoardItems) {}

    /// Every cell, row by row.
    static const std::vector<Coord>& ScanOrder();

    /// Null for an empty cell, or one outside the board.
    ItemLocalPtr Get(Coord cell) const { return _cells.Contains(cell.x, cell.y) ? _cells(cell.x, cell.y) : nullptr; }
    void SetItem(ItemLocalPtr record, Coord cell) { _cells(cell.x, cell.y) = std::move(record); }
    bool Remove(const ItemLocalPtr& record);
    std::optional<Coord> GetCoord(const ItemLocalPtr& record) const;
    /// Orders items row by row; -1 for one that is not on the board.
    int GetIndex(const ItemLocalPtr& record) const;

private:
    Grid<ItemLocalPtr>& _cells;
};

}  // namespace orvale
