#pragma once

#include "game/shop/BaseShopData.h"

/// The small number that the server knows a player's spending by. It starts at 8 for a payer and at 7
/// for anyone else, and moves as the steps of the summer packs are bought or run out.
namespace orvale::SpendGroup {

int GetCurrentMaxPurchasedPriceDaily();
/// Gives the group that was current at the previous call, for the report of a purchase.
int SyncBeforeData();
/// The group that buying the entry, or letting it run out, would lead to.
int GetNextGroup(const BaseShopData& entry, bool fromPurchase);
/// Moves there, and tells the server.
void StartGroupChanged(const BaseShopData& entry, bool fromPurchase);

}  // namespace orvale::SpendGroup
