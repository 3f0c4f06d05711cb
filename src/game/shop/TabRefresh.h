#pragma once

#include "engine/core/Task.h"
#include "game/shop/BaseShopData.h"

namespace orvale {

class ShopController;
class ShopSection;

/// The offer of new goods for a tab before its period ends. The price that is shown is the one that is taken.
struct TabRefresh {
    PurchaseType PaidWith = PurchaseType::None;
    int Price = 0;
    /// Before the VIP discount.
    int FullPrice = 0;
    int Left = 0;
    int Max = 0;

    /// None for a tab that cannot be refreshed.
    static std::optional<TabRefresh> Of(const std::string& tab);
    /// Takes the price and rerolls the section. False when none is left or the player does not pay.
    static Task<bool> Buy(Ref<ShopController> shop, std::shared_ptr<ShopSection> section);
};

}  // namespace orvale
