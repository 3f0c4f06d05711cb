#pragma once

#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_AdvancedDesign.h"

namespace orvale {

/// Every targeted offer but `key` has just run and rests, so that `key` is not kept back by the number of offers that
/// may be open at once, and no other offer's popup comes first.
inline void RestOffersBut(UserData& save, const std::string& key) {
    for (const auto& offer : Design::All<Shop_AdvancedDesign>()) {
        if (offer.ShopKey == key) continue;
        ShopAdvancedOpen& open = save.Shop->EditAdvanced(offer.ShopKey);
        open.AppearedCount = 1;
        open.AppearedTime = DateTime::Now().AddHours(-2);
        open.ExpiredTime = DateTime::Now().AddHours(-1);
    }
    save.Shop->RemoveAdvanced(key);
}

}  // namespace orvale
