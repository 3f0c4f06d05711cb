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

    /// Null while the entry has no saved item.
    std::shared_ptr<ShopItemLocal> GetShopItemLocal(const std::string& key);
    int GetPurchaseCount(const std::string& key);
    void AddPurchaseCount(const std::string& key);

    /// True while the entry is locked, which for a timed good is while its effect lasts.
    bool CheckLimitedPurchase(const std::string& key, int coolTimeHours);
    bool CheckBoardExpand();
    bool CheckEventBoardExpand();
    bool CheckEnergyBooster();
    /// Not set for a booster that was never bought.
    DateTime GetEnergyBoosterExpiredTime();

    /// Counts diamonds towards today's and this week's spending.
    void AddJewelSpentData(int jewel);
};

}  // namespace orvale
