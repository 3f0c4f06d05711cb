/*
 * Records the player's store purchases and adds up their worth in whole dollars.
 */
#include "game/shop/PurchaseDataLocal.h"

#include "game/shop/DataShop.h"

namespace orvale {

bool PurchaseDataLocal::Add(const std::string& productId, DateTime date) {
    const auto isSame = [&](const Data& known) { return known.ProductID == productId && known.Date == date; };
    // Product and date together identify a purchase, so one reported twice counts once in the
    // total, while the same product on another date counts again.
    if (productId.empty() || std::ranges::any_of(Datas, isSame)) return false;
    Datas.push_back({productId, date});
    return true;
}

int PurchaseDataLocal::GetTotalUSD() const {
    std::vector<std::string> products;
    for (const Data& purchase : Datas) products.push_back(purchase.ProductID);
    return ShopInAppData::TotalUSD_Ceil(products);
}

}  // namespace orvale
