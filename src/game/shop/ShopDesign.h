#pragma once

#include "engine/base/Design.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// The columns that the two tables of shop entries share.
struct ShopEntryDesign {
    std::string Key;
    std::string NameKey;
    std::string DescKey;
    std::string TabID;
    std::string ItemIcon;
    std::string PurchaseType;
    std::string PrefabName;
    int Index = 0;
    int LobbyEventPoint = 0;
    int PurchaseCount = 0;
    int OpenedLevel = 0;
    int LimitedInfo_Cooltime = 0;
    std::vector<int> StartDate;
    std::vector<int> EndDate;
    std::vector<int> ItemCount;
    std::vector<int> AfterClearQuest;
    std::vector<int> MultipleRewardItemCount;
    std::vector<std::string> ItemKey;
    std::vector<std::string> SaleTypes;
    std::vector<std::string> LocalEvents;
    std::vector<std::string> LobbyEventKeyList;
    std::vector<std::string> PeriodicalEventKeyList;
    std::vector<std::string> ShopKeyList;
    std::vector<std::string> MultipleRewardItemKey;
    ORVALE_FIELDS(Key, NameKey, DescKey, TabID, ItemIcon, PurchaseType, PrefabName, Index, LobbyEventPoint,
                  PurchaseCount, OpenedLevel, LimitedInfo_Cooltime, StartDate, EndDate, ItemCount, AfterClearQuest,
                  MultipleRewardItemCount, ItemKey, SaleTypes, LocalEvents, LobbyEventKeyList, PeriodicalEventKeyList,
                  ShopKeyList, MultipleRewardItemKey)
};

/// An entry that is free, or paid with coins, diamonds or an ad.
struct ShopDesign : ShopEntryDesign {
    int Cost = 0;
    int FlashGrouping = 0;
    int Cost_IncreasedValue = 0;
    int Cost_MaxValue = 0;
    int LimitedInfo_PurchaseCount = 0;
    int PaymentAmount = 0;
    float Cost_IncreasedMultiple = 0;
    std::vector<int> RefreshHours;
    std::vector<int> ItemRandomChance;
    std::vector<int> ItemCountRandom;
    ORVALE_FIELDS(Inherited<ShopEntryDesign>(this), Cost, FlashGrouping, Cost_IncreasedValue, Cost_MaxValue,
                  LimitedInfo_PurchaseCount, PaymentAmount, Cost_IncreasedMultiple, RefreshHours, ItemRandomChance,
                  ItemCountRandom)
};

/// What the buyer's guild gets with a pack.
struct Shop_GuildDesign {
    std::string Key;
    std::string DataKey;
    std::vector<std::string> ItemKey;
    std::vector<int> ItemCount;
    ORVALE_FIELDS(Key, DataKey, ItemKey, ItemCount)
};

/// The columns that only a store product has.
struct StoreProductColumns {
    std::string InAppKey;
    std::string SalePriceKey;
    std::string ProductType;
    std::string ServerPurchaseType;
    std::string ChangeToTargetKey;
    float InAppUSD = 0;
    /// What the store asks for a first subscription; 0 for no such offer.
    float IntroductoryUSD = 0;
    bool RepeatInfo_OpenOnCooltime = false;
    int RepeatInfo_Duration = 0;
    int RepeatInfo_Cooltime = 0;
    int DiscountedRate = 0;
    int ChangeToTargetEndTime = 0;
    int Tier = 0;
    DesignRef<Shop_GuildDesign> GuildReward;
    std::vector<int> RepeatInfo_LevelCondition;
    std::vector<int> OnlyQuestOpened;
    std::vector<std::string> LobbyEventShopOpened;
    ORVALE_FIELDS(InAppKey, SalePriceKey, ProductType, ServerPurchaseType, ChangeToTargetKey, InAppUSD, IntroductoryUSD,
                  RepeatInfo_OpenOnCooltime, RepeatInfo_Duration, RepeatInfo_Cooltime, DiscountedRate,
                  ChangeToTargetEndTime, Tier, GuildReward, RepeatInfo_LevelCondition, OnlyQuestOpened,
                  LobbyEventShopOpened)
};

/// An entry that is a store product.
struct Shop_InAppDesign : ShopEntryDesign, StoreProductColumns {
    ORVALE_FIELDS(Inherited<ShopEntryDesign>(this), Inherited<StoreProductColumns>(this))
};

/// A good that a flash-sale slot may be rolled to. A price of 0 means not for that currency.
struct FlashSaleDesign {
    std::string Key;
    std::string ItemKey;
    std::string TabID;
    int AppearStartLevel = 0;
    /// 0 offers it at every level.
    int AppearMaxLevel = 0;
    int CoinCost = 0;
    int DiamondCost = 0;
    int GroupIndex = 0;

    ORVALE_FIELDS(Key, ItemKey, TabID, AppearStartLevel, AppearMaxLevel, CoinCost, DiamondCost, GroupIndex)
};

/// A store pack that an in-app flash-sale slot may be rolled to.
struct InAppFlashSaleDesign {
    std::string Key;
    std::string TabID;
    int AppearChance = 0;

    ORVALE_FIELDS(Key, TabID, AppearChance)
};

}  // namespace orvale
