#pragma once

#include <string>

namespace orvale {

/// Published after the shop has granted an entry.
struct PurchasedMsg {
    std::string ShopKey;
};

}  // namespace orvale
