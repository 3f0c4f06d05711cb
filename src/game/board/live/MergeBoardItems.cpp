/*
 * Finds a record's cell by searching the board's grid, and supplies the row-by-row list of cells
 * that searches for free cells start from.
 */
#include "game/board/live/MergeBoardItems.h"

#include <algorithm>

namespace orvale {

const std::vector<Coord>& MergeBoardItems::ScanOrder() {
    static const std::vector<Coord> cells = [] {
        std::vector<Coord> all;
        for (int i = 0; i < COL * ROW; ++i) {
            all.push_back({i % COL, i / COL});
        }
        return all;
    }();
    return cells;
}

bool MergeBoardItems::Remove(const ItemLocalPtr& record) {
    const auto cell = GetCoord(record);
    if (cell) {
        SetItem(nullptr, *cell);
    }
    return cell.has_value();
}

std::optional<Coord> MergeBoardItems::GetCoord(const ItemLocalPtr& record) const {
    const auto found = std::ranges::find(_cells, record);
    // Empty cells hold null, so a null record would match the first of them; this check gives it
    // no cell.
    if (!record || found == _cells.end()) {
        return std::nullopt;
    }
    // The grid is walked column by column, ROW cells to each: place ROW + 1 is cell (1, 1).
    const auto place = static_cast<int>(found - _cells.begin());
    return Coord{place / ROW, place % ROW};
}

int MergeBoardItems::GetIndex(const ItemLocalPtr& record) const {
    const auto cell = GetCoord(record);
    return cell ? cell->y * ROW + cell->x : -1;
}

}  // namespace orvale
