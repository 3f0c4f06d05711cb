/*
 * Feeds extra time to the items around a booster until its duration has run out on the clock.
 * Active creates the booster record, whose presence is what IsActive tests, and HandlerProcess
 * then shares time on each step and finally replaces the item. The start and the last processed
 * moment live in that record, so an item created with a running booster carries on from there.
 */
#include "game/board/features/ItemBooster.h"

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/live/ItemContent.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/TimeUtil.h"

#include <algorithm>

namespace orvale {

void ItemBooster::HandlerInitialize(const ItemSpawnInfo&) {
    // The record can already hold a running booster. The signal waits for the end of the frame so
    // that observers who subscribe later in this frame still receive it.
    if (IsActive()) {
        Clock::AtEndOfFrame(&_item, [this] { _activated.OnNext(); });
    }
}

void ItemBooster::Active() {
    // A second call must not replace the record, or the booster's progress would start over.
    if (IsActive()) {
        return;
    }
    // The record comes first, so that observers of _activated already find IsActive true.
    _record.Booster.emplace();
    _activated.OnNext();
    _services.Selection->SetForceSelect(&_item);
    MessageBus::Publish(ActivationBooster{&_item});
    MessageBus::Publish(ForceDirtyItemSelectIndicator{});
}

void ItemBooster::HandlerProcess(double deltaTime) {
    if (!IsActive() || !_item.Coord()) {
        return;
    }
    BoosterLocal& state = *_record.Booster;
    const DateTime end = state.StartTime + _duration;
    // Of an absence, the neighbours get only the part during which the booster was on.
    const double share = std::min((end - state.LastProcess).TotalSeconds(), deltaTime);
    // With 600 seconds left between LastProcess and the end, and a deltaTime of 1800, each
    // neighbour gets 600. Once the end has passed the share is zero or less and nobody is
    // processed.
    for (const Coord cell : _item.Coord()->GetBoosterArea()) {
        if (const auto neighbour = Items().Get(cell); neighbour && share > 0) {
            neighbour->BoosterProcess(share);
        }
    }
    // Moved on only after the share was taken from the old value; the next step measures its
    // remaining time from here.
    state.LastProcess = TimeUtil::Now();
    if (end <= state.LastProcess) {
        ReplaceAtEndOfFrame([this](Coord cell) { _services.PlayVanishEffect(cell); });
    }
}

}  // namespace orvale
