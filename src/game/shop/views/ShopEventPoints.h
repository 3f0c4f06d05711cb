#pragma once

#include "game/shop/BaseShopData.h"

namespace orvale {

class CanEarnEventPointsObjView;

/// The event points that buying `entry` earns: its LobbyEventPoint while some event takes points of shop
/// purchases, else 0 (also for no entry).
int ShopEventPoints(const BaseShopData* entry);
/// Writes those points on every badge of `badges`, each with its event's multiplier where it applies to the entry.
void ShowShopEventPoints(CanEarnEventPointsObjView* badges, const BaseShopData* entry);

}  // namespace orvale
