#pragma once

#include "game/analytics/AnalyticsTypes.h"
#include "game/foundation/Enums.h"

/// Balances by currency, for features whose tables may ask for any of them.
namespace orvale::ShopCurrency {

/// 0 for a currency that the wallet does not hold.
int GetCurrentCurrency(Currencies currency);
/// Check the balance first. Experience is never spent.
void ConsumeCurrency(Currencies currency, int cost, SpentBy spentBy);

}  // namespace orvale::ShopCurrency
