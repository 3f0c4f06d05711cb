/*
 * Restarts a tab's purchase counts once its saved period has expired, and leaves the stock's list
 * of items as it is.
 */
#include "game/shop/DailyStock.h"

#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"

namespace orvale {

bool DailyStock::Renew(const std::string& tab, SaleType restarted, DateTime end) {
    ShopItemDailyCollection& stock = UserData::Instance->Shop->GetDailyItems(tab);
    if (!stock.CheckExpire()) return false;
    stock.End = end;
    for (const auto& [key, item] : stock.Items) {
        const ShopData entry = DataShop::GetData(key);
        // The entry is null for a key that the tables lack, so that item's count restarts only
        // when `restarted` is None.
        if (restarted == SaleType::None || (entry && entry->Has(restarted))) item->ResetPurchaseCount();
    }
    return true;
}

bool DailyStock::RenewAtMidnight(const std::string& tab, SaleType restarted) {
    return Renew(tab, restarted, AppUtils::GetFlooredGameTime_Day().AddDays(1));
}

}  // namespace orvale
