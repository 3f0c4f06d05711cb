#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/shop/ShopItemLocal.h"
#include "game/shop/SpentDataLocal.h"

#include <memory>
#include <optional>
#include <string>

namespace orvale {

class UserData;
struct ShopEntryDesign;

/// What the player has bought, and what each tab of the shop offers now.
struct ShopLocal {
    /// By tab key, like the other maps with text keys.
    ReactiveMap<std::string, std::shared_ptr<ShopItemDailyCollection>> ShopItems;
    ReactiveMap<MergeBoardIdent, std::shared_ptr<ShopItemBoardCollection>> Board;
    ReactiveMap<std::string, std::shared_ptr<ShopItemBoardCollection>> InAppFlashSaleDatas;
    ReactiveMap<std::string, std::shared_ptr<ShopItemRepeatCollection>> RepeatItems;
    ReactiveMap<std::string, std::shared_ptr<ShopMultipleItem>> MultipleRewardItems;
    ReactiveMap<std::string, std::shared_ptr<ShopStepProgress>> ShopStepProgresses;
    DateTime RedDotTime;
    bool IsPayUser = false;
    DateTime PayUserTimer;
    int PayCount = 0;
    std::string LastPayItem;
    DateTime LastPayTime;
    int LastPayJewel = 0;
    int LastPayCoin = 0;
    bool IsFirstOpenExpandBoard = false;
    ItemType AdsStorageItem{};
    bool IsFirstBuyFlashSaleItem = false;
    std::optional<USDSpentDataLocal> UsdSpentDataLocal;
    std::optional<orvale::JewelSpentDataLocal> JewelSpentDataLocal;
    /// By shop key.
    ReactiveMap<std::string, std::shared_ptr<orvale::ShopAdvancedOpen>> ShopAdvancedOpen;
    /// By shop key.
    ReactiveMap<std::string, GuildPackageItem> GuildPackageItems;
    ORVALE_FIELDS(ShopItems, Board, InAppFlashSaleDatas, RepeatItems, MultipleRewardItems, ShopStepProgresses,
                  RedDotTime, IsPayUser, PayUserTimer, PayCount, OmitEmpty(LastPayItem), LastPayTime, LastPayJewel,
                  LastPayCoin, IsFirstOpenExpandBoard, AdsStorageItem, IsFirstBuyFlashSaleItem, UsdSpentDataLocal,
                  JewelSpentDataLocal, ShopAdvancedOpen, GuildPackageItems)

    // Purchases, by shop key. The entry's tab decides which collection holds its record.

    /// Null while the entry has no saved item.
    std::shared_ptr<ShopItemLocal> GetShopItemLocal(const std::string& key);
    int GetPurchaseCount(const std::string& key);
    void AddPurchaseCount(const std::string& key);
    void SetPurchaseCount(const std::string& key, int count);
    void SetLimitedPurchaseCount(const std::string& key, int count);
    /// When the entry's tab renews; not set for a tab that was never opened.
    DateTime GetEndTime(const std::string& key);
    void SetEndTime(const std::string& key, DateTime end);

    // Collections, made when first asked for.

    ShopItemDailyCollection& GetDailyItems(const std::string& tabID);
    ShopItemRepeatCollection& GetRepeatItems(const std::string& tabID);
    ShopItemBoardCollection& GetBoard(MergeBoardIdent board);
    ShopItemBoardCollection& GetInAppFlashSaleData(const std::string& tab);
    /// Whichever of them holds the tab's end and its refresh count.
    IShopCollectionEnd& GetPeriod(const std::string& tabID);
    int GetRefreshCount(const std::string& tabID) { return GetPeriod(tabID).RefreshCount; }
    void AddRefreshCount(const std::string& tabID, int value) { GetPeriod(tabID).RefreshCount += value; }

    // Rolled slots. Adding replaces the slot; the getters give null for one that was never rolled.

    void AddShopItem(MergeBoardIdent board, const std::string& shopKey, const std::string& itemKey,
                     Currencies currencyType);
    std::shared_ptr<ShopItemBoardLocal> GetShopItem(MergeBoardIdent board, const std::string& key) const;
    void AddInAppFlashSaleShopItem(const std::string& tab, const std::string& shopKey, const std::string& inappShopKey);
    std::shared_ptr<ShopItemBoardLocal> GetInAppFlashSaleShopItem(const std::string& tab, const std::string& key) const;
    /// The slot that holds this store pack.
    std::shared_ptr<ShopItemBoardLocal> GetInAppFlashSaleShopItemByInAppKey(const std::string& tab,
                                                                            const std::string& inappKey) const;

    // Limits.

    /// True while the entry is locked, which for a timed good is while its effect lasts.
    bool CheckLimitedPurchase(const std::string& key, int coolTimeHours);
    /// True once the entry is locked for good.
    bool CheckLimitedPurchaseOutOfStock(const std::string& key, int coolTimeHours);
    /// Whether the entry may still be bought this week. A new week restarts its count.
    bool CheckWeeklyPurchase(const std::string& key);
    bool CheckBoardExpand();
    bool CheckEventBoardExpand();
    bool CheckEnergyBooster();
    /// Not set for a booster that was never bought.
    DateTime GetEnergyBoosterExpiredTime();

    // Bonuses, steps and guild packs.

    bool IsReceivedMultipleRewards(const std::string& shopTabID) const;
    void AddReceivedMultipleItems(const std::string& shopTabID);
    /// Of the key's tab; a blank one when there is none.
    ShopStepProgress GetStepProgressData(const std::string& key) const;
    int GetStepProgress(const std::string& key) const { return GetStepProgressData(key).Progress; }
    void AddStepProgress(const std::string& key);
    void SetStepProgressExpiredTime(const std::string& key, DateTime time);
    DateTime GetGuildPackageSettingTime() const;
    std::vector<std::string> GetGuildPackageList() const { return GuildPackageItems.Keys(); }
    void SetGuildPackageDatas(const std::vector<std::string>& list);

    // Targeted offers, by shop key.

    bool ContainsAdvanced(const std::string& key) const { return ShopAdvancedOpen.Contains(key); }
    /// A blank one for an offer that never appeared.
    orvale::ShopAdvancedOpen GetAdvanced(const std::string& key) const;
    /// The record itself, made if need be.
    orvale::ShopAdvancedOpen& EditAdvanced(const std::string& key);
    void RemoveAdvanced(const std::string& key) { ShopAdvancedOpen.Remove(key); }
    /// When the offer ends; not set for one that never opened.
    DateTime GetAdvancedExpiredDate(const std::string& key) const { return GetAdvanced(key).ExpiredTime; }
    /// The offer is over: bought out, or its time is up.
    void SetAdvancedPurchase(const std::string& key);
    /// The offers that are open now.
    std::vector<std::string> GetAdvancedAppearedKeys() const;

    // Spending.

    USDSpentDataLocal& GetUSDSpentData() {
        return UsdSpentDataLocal ? *UsdSpentDataLocal : UsdSpentDataLocal.emplace();
    }
    orvale::JewelSpentDataLocal& GetJewelSpentData() {
        return JewelSpentDataLocal ? *JewelSpentDataLocal : JewelSpentDataLocal.emplace();
    }
    void AddUSDSpentData(float usd) { GetUSDSpentData().AddSpentUSD(usd); }
    void AddJewelSpentData(int jewel) { GetJewelSpentData().AddSpentJewel(jewel); }
    /// Notes a store purchase, before it is granted.
    void SetPayInfo(const std::string& shopKey, const UserData& user);

private:
    /// The record that counts the entry's purchases. Only that of an ordinary tab can be made here.
    std::shared_ptr<ShopItemLocal> CountedItem(const ShopEntryDesign& entry, bool create);
};

}  // namespace orvale
