/*
 * Works out the event points a shop entry is worth at this moment and writes them on its badges.
 */
#include "game/shop/views/ShopEventPoints.h"

#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"

namespace orvale {

int ShopEventPoints(const BaseShopData* entry) {
    const auto& events = LobbyEventController::Instance;
    // A controller that does not exist yet counts as no running event.
    if (!entry || !events || events->GetCurrentEvents(EventPointEarnedCategory::Shop).empty()) return 0;
    return entry->LobbyEventPoint;
}

void ShowShopEventPoints(CanEarnEventPointsObjView* badges, const BaseShopData* entry) {
    if (!badges) return;
    const int point = ShopEventPoints(entry);
    for (const auto& badge : badges->CanEarnEventPoints) {
        if (!badge) continue;
        // Without an entry the multiplier is left as it was, and the badge gets 0.
        if (entry) badge->SetApplyMultiple(LobbyEventController::IsApplyMultiple(badge->EventKey(), entry->InAppKey));
        badge->SetText(point);
    }
}

}  // namespace orvale
