#pragma once

#include "engine/base/Fields.h"

namespace orvale {

/// The player's spend group.
struct PurchaseGroupDataLocal {
    int maxPurchasedPriceDaily = 0;
    ORVALE_FIELDS(maxPurchasedPriceDaily)

    void SetCurrentMaxPurchasedPriceDaily(int group) { maxPurchasedPriceDaily = group; }
};

}  // namespace orvale
