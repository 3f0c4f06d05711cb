#pragma once

#include "engine/core/Math.h"
#include "game/analytics/AnalyticsController.h"
#include "game/foundation/Enums.h"

/// Reward keys, as the shop and many other features write them: a currency ("Coin", "Diamond", "Energy", "XP",
/// "EventCoin", "LobbyEventPoint"), minutes of unlimited energy ("huoli_wuqiong"), a decoration, a profile picture or
/// an item's name. Any other key throws a DesignError.
namespace orvale::ShopDataUtils {

RewardType TryGetItem(const std::string& itemKey, int itemCount, EarnedBy getFrom = EarnedBy::ETC,
                      bool withSound = true);
/// Whether it names an item that is worth lobby-event points.
bool IsLobbyEventXP(const std::string& itemKey);
void PlayGetSound(std::string_view itemKey);
/// For coins and diamonds the first gives the board item of about that worth, the second the shop's heap.
std::string TryGetSprite(const std::string& itemKey, int itemCount);
std::string TryGetSprite_Shop(const std::string& itemKey, int itemCount);
/// "x5", "+5", "30 minutes", or the name of a decoration.
std::string TryGetText(const std::string& itemKey, int itemCount);
/// How many of a thing a reward gives, as every reward writes it: energy is added ("+5"), unlimited energy lasts
/// ("30m"), everything else is counted ("x5").
std::string CountText(const std::string& itemKey, int itemCount);

/// What a key is, once the plural spellings of the currencies are allowed for.
enum class Kind {
    Coin,
    Diamond,
    Energy,
    XP,
    EventCoin,
    UnlimitedEnergy,
    Decoration,
    LobbyEventPoint,
    ProfileImage,
    Item
};
Kind KindOf(std::string_view itemKey);
ItemType ItemOf(std::string_view itemKey);

}  // namespace orvale::ShopDataUtils
