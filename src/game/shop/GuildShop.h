#pragma once

#include "game/shop/BaseShopData.h"
#include "platform/Store.h"

/// When the guild shop is open, and which packs it has this week.
namespace orvale::GuildShop {

/// The last second of the present run of open days; not set while it is closed.
DateTime GetGuildShopEndDate();
/// Chosen once a week. None for a player without a guild.
std::vector<ShopData> GetGuildShopItems();
bool CanBuyGuildShopItems();
/// Tells the guild of a pack that the player bought, with the store's receipt, so that the other members may claim
/// their gift; a refusal is told to the player.
void ShareWithTheGuild(std::string packKey, StoreReceipt receipt);

}  // namespace orvale::GuildShop
