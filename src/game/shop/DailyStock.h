#pragma once

#include "game/shop/BaseShopData.h"

/// The purchase counts of the tabs that keep their entries from one period to the next.
namespace orvale::DailyStock {

/// If the tab's period is over, starts one that lasts until `end` and answers true. The entries of the sale
/// type `restarted` (None for all) start their counts anew.
bool Renew(const std::string& tab, SaleType restarted, DateTime end);
bool RenewAtMidnight(const std::string& tab, SaleType restarted);

}  // namespace orvale::DailyStock
