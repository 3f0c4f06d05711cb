#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/Enums.h"
#include "game/shop/BaseShopData.h"

/// The shop's catalogue: its entries, its tabs, what is on sale now, and the rolls of the flash sales.
namespace orvale::DataShop {

// Tab keys.
inline const std::string DailyDeals = "DailyDeals", FlashSale = "FlashSale", Boxes = "Boxes", Energy = "Energy",
                         LimitedTime = "LimitedTime", LimitedTimeSpecial = "LimitedTimeSpecial", Diamonds = "Diamonds",
                         Coins = "Coins", EventSale = "EventSale", EventSpecialSale = "EventSpecialSale",
                         EventSale_Lemon = "EventSale_Lemon", EventSale_CityMan = "EventSale_CityMan",
                         FlowerSeedFlash = "FlowerSeedFlash", Winter21Flash = "Winter21Flash",
                         SeasonPass = "SeasonPass", SpringPass22 = "SpringPass22", EasterPass22 = "EasterPass22",
                         PeriodicalPass = "PeriodicalPass", AdsStorage2 = "AdsStorage",
                         InAppFlashSale = "InAppFlashSale", InAppFlashSalePack = "InAppFlashSale_Pack";

// Shop keys that the code knows.
inline const std::string DailyDeals2 = "DailyDeals_2", FlashSale0 = "FlashSale_0", AdsStorage = "AdsStorage_AD",
                         AdsEnergy = "AdsEnergy_0", BuffAds = "Buff_AD", InventoryAds = "Inventory_AD",
                         EventProlong_Ads = "EventProlong_Ads", EnergyBooster = "EnergyBooster_0",
                         BoardExpand = "BoardExpand_0", EventBoardExpand = "EventBoardExpand_0",
                         Subscribe_Week = "Subscribe_Week_0", Subscribe_Month = "Subscribe_Month_0",
                         Subscribe_Year = "Subscribe_Year_0", Subscribe_DailyReward = "SubscribeDaiiy",
                         Subscribe_DailyRewardVIP = "SubscribeDaiiyVIP";

/// The tabs whose store products rotate.
inline const std::vector<std::string> LimitedTimeTabKeys = {LimitedTime,           LimitedTimeSpecial,
                                                            "FlowerLimitedTime",   "CityManLimitedTime",
                                                            "Winter21LimitedTime", "FortressLimitedTime"};
inline const std::vector<std::string> FlashSaleTabKeys = {FlashSale, FlowerSeedFlash, Winter21Flash};
inline const std::vector<std::string> SeasonPassTabKeys = {SeasonPass, SpringPass22, EasterPass22};

bool IsLimitedTimeTab(std::string_view tab);
bool IsFlashSaleTab(std::string_view tab);
bool IsSeasonPassTab(std::string_view tab);
/// The sale tab of one local event, as against the generic one.
bool IsLocalEventSaleTab(std::string_view tab);
/// The board whose saved slots hold the tab's.
MergeBoardIdent GetBoardType(std::string_view tabID);
/// The sale tab of a local event's board; empty for any other.
std::string GetBoardID(MergeBoardIdent board);
PurchaseType GetPurchaseType(PurchaseType otherwise, Currencies type);
Currencies GetCurrencies(Currencies otherwise, PurchaseType type);

/// The entry as the tables have it. Null when neither has the key.
ShopData GetData(std::string_view key);
/// Throws a DesignError that names the key.
ShopData Require(std::string_view key);
std::vector<ShopData> GetAllDatas();
/// Without the store products.
std::vector<ShopData> GetAllShopDatas();
/// The shop key of a store product, or "Error".
std::string InappKeyToKey(std::string_view productId);
/// The view that presents a pass or booster; empty for other keys.
std::string GetShopDetailPopup(std::string_view key);

// What is on sale now.

/// The entry's own conditions: level, quests, passes and dates.
bool CheckCondition(const BaseShopData& data);
std::vector<ShopData> GetAppearedDatas();
/// Every entry of an open tab, whatever its own conditions.
std::vector<ShopData> GetOpenedTabDatas();
/// What the key sells now: a slot with its rolled good and price, or the product whose turn it is.
/// Null for an unknown key and for a slot that has not been rolled.
ShopData GetConvertedData(std::string_view shopKey);

// Rolls. `notOverlapped` holds what the tab's other slots have been given in this roll.

struct RolledGood {
    std::string ItemKey;
    Currencies Currency;
    int Cost;
};
using RolledGoods = OrderedMap<std::string, Currencies>;

/// These two throw a DesignError for a tab that has no good for the player's level.
RolledGood GetRandomItemKey(std::string_view tabID, const RolledGoods& notOverlapped);
RolledGood GetNextGroupItemKey(std::string_view tabID, std::string_view currentKey, int groupIndex,
                               const RolledGoods& notOverlapped);
/// Empty when the tab has no pack.
std::string GetRandomInAppFlashSaleItemKey(std::string_view tabID, const std::vector<std::string>& notOverlapped);
/// The names of the items that merge, sooner or later, into what open quests need.
std::vector<std::string> GetQuestNeedSubItems();

}  // namespace orvale::DataShop

/// The rows of the store products.
namespace orvale::ShopInAppData {

/// Null when there is none.
const Shop_InAppDesign* GetDataByProductId(std::string_view productId);
std::vector<const Shop_InAppDesign*> GetSubsribeDatas();
/// Each price rounded up to a whole dollar. Subscriptions do not count.
int TotalUSD_Ceil(const std::vector<std::string>& productIds);

}  // namespace orvale::ShopInAppData
