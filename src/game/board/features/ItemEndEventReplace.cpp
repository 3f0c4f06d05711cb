/*
 * Swaps event items for a replacement once their event can no longer earn points. The check runs
 * when the item is initialized, and an item whose event is still on waits for the first change to
 * false. Both paths set _expired and then call ReplaceIfExpired.
 */
#include "game/board/features/ItemEndEventReplace.h"

#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/foundation/Coord.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/MissionGameEventManager.h"

#include <algorithm>

namespace orvale {

// Both ends are included, and the test depends on the event categories standing together in the
// enumeration.
bool ItemEndEventReplace::IsEventItem(ItemType type) {
    const ItemCategory category = DataItem::GetCategory(type);
    return category >= ItemCategory::wanshengjie_jingyanzhi && category <= ItemCategory::fuhuojie_22_jingyanzhi;
}

void ItemEndEventReplace::HandlerInitialize(const ItemSpawnInfo&) {
    const auto event = MissionGameEventManager::GetEventFromItem(_record.ItemType);
    const auto events = LobbyEventController::Instance;
    // An item without a known event, or without a controller to ask, is treated like one whose
    // event is over.
    if (!event || !events || !events->CanEarnEventPoint(*event)) {
        _expired = true;
        ReplaceIfExpired();
        return;
    }
    // First ends the subscription after one signal, so the replacement is requested once from
    // here.
    events->ObservableCanEarnEventPoint(*event).WhereFalse().First().Subscribe(&_item, [this] {
        _expired = true;
        ReplaceIfExpired();
    });
}

// Does nothing until _expired is set. The replacement type is looked up now and captured by value,
// since the swap itself happens at the end of the frame.
void ItemEndEventReplace::ReplaceIfExpired() {
    if (_expired) {
        const ItemType coins = MissionGameEventManager::GetExpireReplace(_record.ItemType);
        ReplaceAtEndOfFrame([this, coins](Coord cell) { Items().CreateReplace(coins, cell); });
    }
}

}  // namespace orvale
