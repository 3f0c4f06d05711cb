#pragma once

#include "game/shop/BaseShopData.h"

/// When the guild shop is open, and which packs it has this week.
namespace orvale::GuildShop {

/// The last second of the present run of open days; not set while it is closed.
DateTime GetGuildShopEndDate();
/// Chosen once a week. None for a player without a guild.
std::vector<ShopData> GetGuildShopItems();
bool CanBuyGuildShopItems();

}  // namespace orvale::GuildShop
