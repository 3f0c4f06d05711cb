#pragma once

#include <variant>

#include "game/analytics/AnalyticsTypes.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

/// One reward of a table: a currency, an item, a decoration or minutes of unlimited energy.
struct RewardData {
    orvale::RewardType RewardType;
    /// Nothing for unlimited energy; the key for a decoration.
    std::variant<std::monostate, Currencies, ItemType, std::string> Reward;
    int Count = 0;

    static RewardData Of(Currencies currency, int count) { return {RewardType::Currency, currency, count}; }
    static RewardData Of(ItemType item, int count) { return {RewardType::MissionGameItem, item, count}; }

    /// Reads a table's parallel lists: currencies first, then items, unlimited energy and decorations.
    static std::vector<RewardData> Parse(const std::vector<std::string>& names, const std::vector<int>& counts);

    /// Each of these is None or empty for a reward of another kind.
    Currencies Currency() const;
    ItemType Item() const;
    std::string LobbyObjectKey() const;

    /// The name that a table would use for it.
    std::string GetRewardStr() const;
    /// Its sprite.
    std::string Icon() const;

    bool operator==(const RewardData&) const = default;
};

/// An item, or else a reward key of the shop, with a count.
struct RewardItemInfo {
    RewardItemInfo() = default;
    RewardItemInfo(const std::string& key, int count);

    void GetReward(EarnedBy earnedBy) const;

    ItemType itemType = ItemType::None;
    std::string item;
    int itemCount = 0;
};

}  // namespace orvale
