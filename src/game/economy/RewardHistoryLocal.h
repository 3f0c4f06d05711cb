#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// A balance, or an amount added, at a moment of the game clock.
struct CurrencyHistoryData {
    int value = 0;
    DateTime dateTime;
    ORVALE_FIELDS(value, dateTime)
};

/// One entry of a granted reward list.
struct RewardHistoryData {
    std::string key;
    int value = 0;
    ORVALE_FIELDS(key, value)
};

struct ShopPurchasedItem {
    std::string item;
    std::string shopKey;
    DateTime dateTime;
    ORVALE_FIELDS(item, shopKey, dateTime)
};

/// The latest rewards and balances, kept for support. The game never reads them back.
struct RewardHistoryLocal {
    std::vector<std::vector<RewardHistoryData>> RewardQueue;
    std::vector<std::string> ItemQueue;
    std::vector<ShopPurchasedItem> ShopItemQueue;
    std::vector<CurrencyHistoryData> JewelQueue;
    std::vector<CurrencyHistoryData> CoinQueue;
    std::vector<CurrencyHistoryData> EnergyQueue;
    std::vector<CurrencyHistoryData> VipPointQueue;
    ORVALE_FIELDS(RewardQueue, ItemQueue, OmitEmpty(ShopItemQueue), JewelQueue, CoinQueue, EnergyQueue, VipPointQueue)

    void AddRewardQueue(std::vector<RewardHistoryData> rewards);
    void AddItemQueueHistory(std::string itemType);
    void AddShopItemQueueHistory(std::string itemType, std::string itemKey);
    void AddJewelHistory(int balance);
    void AddCoinHistory(int balance);
    void AddEnergyAddedHistory(int amount);
    void AddVipPointHistory(int balance);
};

}  // namespace orvale
