/*
 * Defers swapping an item for something else to the end of the frame, with one pending request per
 * feature.
 */
#include "game/board/features/ItemFeature.h"

#include "engine/core/Clock.h"
#include "game/board/live/MergeBoardSlotController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeItemLocal.h"

namespace orvale {

void ItemFeature::ReplaceAtEndOfFrame(std::function<void(Coord)> fill) {
    if (_reservRemove || !_item.Coord()) {
        return;
    }
    _reservRemove = true;
    Clock::AtEndOfFrame(&_item, [this, fill] {
        const auto cell = _item.Coord();
        _reservRemove = cell.has_value();
        if (cell) {
            // Removal comes first, so that `fill` finds the cell already vacated.
            Items().Remove(*cell);
            fill(*cell);
        }
    });
}

}  // namespace orvale
