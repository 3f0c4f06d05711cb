#pragma once

#include "game/shop/BaseShopData.h"
#include "platform/Store.h"

namespace orvale {

class ShopController;

/// Between the shop and the platform's store. The store keeps a receipt until the grant has been saved,
/// so a purchase that a crash cut short is granted at the next start.
class BillingController final : public Object {
public:
    static inline Ref<BillingController> Instance;

    explicit BillingController(ShopController& shop) : _shop(shop) { Instance = this; }
    void Initialize();

    /// True once the entry has been paid for and granted.
    Task<bool> AsyncPurchase(ShopData baseData);
    /// The price as the store writes it; empty for a product that it does not sell.
    static Stream<std::string> ObsLocalizedPrice(const std::string& productId);
    /// Whether that price is a first subscriber's.
    static bool HasIntroductoryPrice(const std::string& productId);

private:
    void Deliver(const StoreReceipt& receipt);

    ShopController& _shop;
};

}  // namespace orvale
