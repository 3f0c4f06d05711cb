#include "game/shop/PurchaseDataLocal.h"

#include "engine/base/Design.h"
#include "game/shop/ShopDesign.h"

#include <algorithm>
#include <cmath>

namespace orvale {

int PurchaseDataLocal::GetTotalUSD() const {
    int total = 0;
    for (const Data& purchase : Datas) {
        const auto& products = Design::All<Shop_InAppDesign>();
        const auto product = std::ranges::find(products, purchase.ProductID, &Shop_InAppDesign::InAppKey);
        if (!purchase.ProductID.empty() && product != products.end() && product->ProductType != "Subscription") {
            total += static_cast<int>(std::ceil(product->InAppUSD));
        }
    }
    return total;
}

}  // namespace orvale
