/*
 * Ages an item and replaces it with the stage its time has reached. The process step gathers time,
 * and the late step shows it and requests the replacement.
 */
#include "game/board/features/ItemTimerChange.h"

#include "engine/base/Design.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

namespace orvale {

const ItemDesign& ItemTimerChange::NextItem(const ItemDesign& row, double seconds) {
    const ItemDesign* stage = &row;
    // With A lasting 10 seconds, B 20 and C final, 35 seconds leave 25 after A and 5 after B, so C
    // is returned. Each pass subtracts a positive time, so even a circular chain ends.
    while (IsInstantiate(*stage) && seconds >= stage->TimerChange) {
        const ItemDesign* next = DataItem::FindByName(stage->TimerChangeTarget);
        if (!next) {
            throw DesignError(stage->Name + " turns into " + stage->TimerChangeTarget + ", which is no item");
        }
        seconds -= stage->TimerChange;
        stage = next;
    }
    return *stage;
}

void ItemTimerChange::HandlerProcess(double deltaTime) {
    // A pending replacement stops the clock.
    if (_item.ProcessAble() && !IsBeingReplaced()) {
        _state.CumulativeTime += deltaTime;
    }
}

void ItemTimerChange::HandlerLateProcess() {
    ShowProgress();
    if (_state.CumulativeTime >= _item.Data().TimerChange) {
        const ItemType next = NextItem(_item.Data(), _state.CumulativeTime).ItemType();
        ReplaceAtEndOfFrame([this, next](Coord cell) { Items().CreateByTimerChange(next, cell); });
    }
}

void ItemTimerChange::ShowProgress() {
    _progress = Clamp01(static_cast<float>(_state.CumulativeTime / _item.Data().TimerChange));
}

}  // namespace orvale
