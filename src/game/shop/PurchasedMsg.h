#pragma once

#include <string>

namespace orvale {

/// Published after the shop has granted an entry.
struct PurchasedMsg {
    std::string ShopKey;
};

/// Published when the store has taken the money, before the grant.
struct PurchasedInAppMsg {
    std::string ShopKey;
};

/// Published last, after a purchase, for the screens that show stock and prices.
struct ShopStockChanged {
    std::string ShopKey;
    /// Whether the entry may have left the shop, so that lists must be built anew.
    bool Rebuild = false;
};

}  // namespace orvale
