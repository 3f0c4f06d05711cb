#pragma once

#include "engine/base/Fields.h"

namespace orvale {

/// The player's spend group.
struct PurchaseGroupDataLocal {
    int maxPurchasedPriceDaily = 0;
    ORVALE_FIELDS(maxPurchasedPriceDaily)
    /// The group at the last reported purchase, or 0 before the first since the game started.
    int maxPurchasedPriceDailyBefore = 0;

    void SetCurrentMaxPurchasedPriceDaily(int group) { maxPurchasedPriceDaily = group; }
};

}  // namespace orvale
