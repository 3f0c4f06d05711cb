#include "game/board/features/ItemEndEventReplace.h"

#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/foundation/Coord.h"

#include <algorithm>

namespace orvale {

bool ItemEndEventReplace::IsEventItem(ItemType type) {
    const ItemCategory category = DataItem::GetCategory(type);
    return category >= ItemCategory::wanshengjie_jingyanzhi && category <= ItemCategory::fuhuojie_22_jingyanzhi;
}

void ItemEndEventReplace::HandlerInitialize(const ItemSpawnInfo&) {
    // TODO(lobby_event): expire only at the first false of ObservableCanEarnEventPoint for the item's event.
    _expired = true;
    ReplaceIfExpired();
}

void ItemEndEventReplace::ReplaceIfExpired() {
    if (_expired) {
        const ItemType coins = std::min(DataItem::TypeOf(ItemCategory::Gold, _item.Data().Level), ItemType::Gold_06);
        ReplaceAtEndOfFrame([this, coins](Coord cell) { Items().CreateReplace(coins, cell); });
    }
}

}  // namespace orvale
