/*
 * Sells an item's release for jewels; testing for a pending replacement before charging keeps a
 * repeated call from paying again.
 */
#include "game/board/features/ItemLock.h"

#include "game/analytics/AnalyticsTypes.h"
#include "game/economy/FundController.h"
#include "game/foundation/Coord.h"

namespace orvale {

void ItemLock::TryUnlock() {
    if (!IsBeingReplaced() && _services.Funds->UseJewel(Jewel(), JewelSpent::Web_Unlock, {_record.ItemType})) {
        ReplaceAtEndOfFrame([this](Coord cell) { Items().CreateByUnlock(_record.ItemType, cell); });
    }
}

}  // namespace orvale
