#pragma once

#include <memory>

#include "game/shop/ShopDesign.h"

namespace orvale {

ORVALE_ENUM(SaleType, None, TimeRefresh, LevelOpen, IncreaseCost, LimitedRepeat, LimitedPurchase, EventSale, FlashSale,
            LobbyEventShopOpen, ChangeToTarget, OnceOffer, SeasonPass, MultiplePack, TriplePack, Selectable,
            PeriodicalEventPass, WeeklyPurchase, PiggyBank, StepProgress, InAppFlashSale, Subscribe);

ORVALE_ENUM(PurchaseType, None, Free, Coin, Diamond, InApp, AD);

ORVALE_ENUM(ShopTabID, DailyDeals, FlashSale, Boxes, Energy, EnergySpecial, LimitedTime, LimitedTimeSpecial, Diamonds,
            Coins, EventSale, EventSale_Lemon, FlowerSeedFlash, FlowerLimitedTime, CityManLimitedTime,
            Winter21LimitedTime, FortressLimitedTime, GuildPack, LobbySummerPiggyBank, LobbySummerPack,
            LobbySummerPack_Fountain, LobbySummerPack_Mansion, LobbySummerPack_Terrarium, Anniv1stPack, LobbySpringPack,
            LobbySpringPack_Fountain, LobbySpringPack_Mansion, LobbySpringPack_Terrarium, LobbySpringPiggyBank);

/// A shop entry from either table, in one shape. Each lookup makes a fresh one, which its holder may change.
/// The columns that only one table has are empty for an entry of the other.
struct BaseShopData : ShopDesign, StoreProductColumns {
    BaseShopData() = default;
    explicit BaseShopData(const ShopDesign& row);
    explicit BaseShopData(const Shop_InAppDesign& row);

    /// These two stand in for the columns' texts.
    std::vector<SaleType> SaleTypes;
    orvale::PurchaseType PurchaseType = PurchaseType::None;
    /// The card's width, in cards.
    float ShopItemSize = 0;
    bool IsNewItem = false;
    std::vector<DateTime> StartDateParse, EndDateParse;
    std::string LobbyEventShopOpenedEventKey, LobbyEventShopOpenedShopKey;
    int LobbyEventShopOpenedPurchasedCount = 0;

    bool Has(SaleType type) const;
    bool InTab(ShopTabID tab) const { return TabID == EnumName(tab); }
    bool IsAvailableDate() const;

private:
    void ReadTexts();
    void SetHeight();
    void SetDates();
};

using ShopData = std::shared_ptr<BaseShopData>;

}  // namespace orvale
