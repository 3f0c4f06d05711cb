#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/data/DesignDate.h"

#include <string>
#include <vector>

namespace orvale {

/// An offer of an event's shop, or with Index -1 the header of a group of offers.
struct LobbyEventShopDesign {
    std::string Key;
    std::string LobbyEvent;
    std::string GroupKey;
    int Index = 0;
    int Cost = 0;
    /// -1 is no limit.
    int PurchasableCount = 0;
    int ResetType = 0;
    int GroupMinOpenDays = 0;
    int GroupOpenDialogue = 0;
    int GroupCompleteDialogue = 0;
    int NextGroupMinBuyCount = 0;
    int StartDate = 0;
    int EndDate = 0;
    /// The key of the decoration that it sells, if any.
    std::string LobbyObject;
    std::vector<std::string> ItemKey;
    std::vector<int> ItemCount;
    std::vector<int> NeedCompleteQuest;
    std::vector<std::string> NeedPurchaseItems;
    ORVALE_FIELDS(Key, LobbyEvent, GroupKey, Index, Cost, PurchasableCount, ResetType, GroupMinOpenDays,
                  GroupOpenDialogue, GroupCompleteDialogue, NextGroupMinBuyCount, StartDate, EndDate, LobbyObject,
                  ItemKey, ItemCount, NeedCompleteQuest, NeedPurchaseItems)

    DateTime GetStartDate() const { return DesignDate::Start(StartDate); }
    DateTime GetEndDate() const { return DesignDate::End(EndDate); }
};

/// A reward for buying a number of an event's decorations.
struct LobbyEventShopRewardDesign {
    std::string Key;
    std::string LobbyEvent;
    /// Empty for a level of the whole event.
    std::string ShopGroupKey;
    int Level = 0;
    int PurchaseCount = 0;
    std::vector<std::string> ItemKey;
    std::vector<int> ItemCount;
    ORVALE_FIELDS(Key, LobbyEvent, ShopGroupKey, Level, PurchaseCount, ItemKey, ItemCount)
};

}  // namespace orvale
