#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <vector>

namespace orvale {

struct LobbyEventShopDesign;
struct LobbyObjectDesign;

ORVALE_ENUM(ItemRewardViewType, None = 0, Item = 1, Currency = 2, LobbyObject = 3);

/// What one row of an event's shop shows: its name, its icon and the kind of thing it sells.
class DataLobbyEventShop {
public:
    DataLobbyEventShop() = default;
    explicit DataLobbyEventShop(const LobbyEventShopDesign& row);

    std::string Key;
    /// The first of the row's items; empty when it sells a decoration.
    std::string ItemKey;
    int ItemCount = 0;
    int Cost = 0;
    const LobbyObjectDesign* lobbyObjectDesign = nullptr;

    const std::vector<int>& NeedCompleteQuest() const;
    const std::vector<std::string>& NeedPurchaseItems() const;
    /// The term of the row's name.
    std::string GetNameKey();
    std::string GetSprite();
    ItemRewardViewType GetItemRewardViewType();
    int GetPurchasableCount() const;
    int GetPurchaseResetType() const;

    /// Unlimited energy for a time: no currency and no item, so it has a term of its own.
    static constexpr const char* UnlimitedEnergyKey = "huoli_wuqiong";
    static constexpr const char* UnlimitedEnergyTerm = "LobbyEventShop_UnlimitedEnergy";

private:
    const LobbyEventShopDesign* _lobbyEventShopDesign = nullptr;
    std::string _nameKey;
    std::string _sprite;
    bool _spriteRead = false;
    ItemRewardViewType _itemRewardType = ItemRewardViewType::None;
};

}  // namespace orvale
