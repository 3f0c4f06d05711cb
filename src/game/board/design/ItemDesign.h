#pragma once

#include "engine/base/Design.h"
#include "engine/base/Fields.h"
#include "game/foundation/ItemType.h"

#include <string>
#include <utility>
#include <vector>

namespace orvale {

/// Item names with their weights.
using WeightedItems = std::vector<std::pair<std::string, float>>;

/// What generators, one-use producers and chests have in common: a weighted list of products.
struct ProducerDesign {
    std::string Key;
    std::string Name;
    std::vector<std::string> Items;
    std::vector<int> Probability;
    bool SpeedUpAd = false;
    ORVALE_FIELDS(Key, Name, Items, Probability, SpeedUpAd)

    bool IsPossibleSpeedUpAd() const { return SpeedUpAd; }
    WeightedItems GetProducts() const;
};

/// A generator or self-producer. It charges in a cycle of steps; each list has one entry per step.
struct ReachingProductDesign : ProducerDesign {
    int MaxAmount = 0;
    std::vector<int> ChargeTime;
    std::vector<int> ChargeAmount;
    std::vector<int> SpeedUpJewel;
    ORVALE_FIELDS(Inherited<ProducerDesign>(this), MaxAmount, ChargeTime, ChargeAmount, SpeedUpJewel)

    int MaxOrderCount() const { return static_cast<int>(ChargeTime.size()); }
    /// These throw a DesignError for a step that the row lacks.
    int GetChargeTime(int index) const;
    int GetChargeAmount(int index) const;
    int GetSpeedUpJewel(int index) const;
};

/// A producer that charges once, gives Amount products and is gone.
struct DisposableProductDesign : ProducerDesign {
    int ChargeTime = 0;
    int Amount = 0;
    int SpeedUpJewel = 0;
    bool UseEnergy = false;
    /// Its products come out locked.
    bool IsLock = false;
    /// What it may leave behind.
    std::vector<std::string> Consumed;
    std::vector<int> ConsumedProbability;
    ORVALE_FIELDS(Inherited<ProducerDesign>(this), ChargeTime, Amount, SpeedUpJewel, UseEnergy, IsLock, Consumed,
                  ConsumedProbability)

    WeightedItems GetConsumed() const;
};

struct ChestDesign : ProducerDesign {
    int OpenTime = 0;
    int Amount = 0;
    int SpeedUpJewel = 0;
    ORVALE_FIELDS(Inherited<ProducerDesign>(this), OpenTime, Amount, SpeedUpJewel)
};

/// An item that is fed with others. Any one need, in full, turns it into Merge.
struct ItemMixerDesign {
    std::string Key;
    std::vector<std::string> NeedItem;
    std::vector<int> NeedCount;
    std::string Merge;
    ORVALE_FIELDS(Key, NeedItem, NeedCount, Merge)
};

/// What tapping a collectable gives. The two times are minutes.
struct ItemTapDesign {
    std::string Key;
    int XP = 0;
    int Energy = 0;
    int Gold = 0;
    int Jewel = 0;
    int TimeSkip = 0;
    int TimeBooster = 0;
    int Event_XP = 0;
    int HalloweenXP = 0;
    int Winter21XP = 0;
    int SeasonXP = 0;
    int LobbyEventXP = 0;
    std::string LobbyEventKey;
    ORVALE_FIELDS(Key, XP, Energy, Gold, Jewel, TimeSkip, TimeBooster, Event_XP, HalloweenXP, Winter21XP, SeasonXP,
                  LobbyEventXP, LobbyEventKey)
};

/// One kind of item. Columns that name another item hold its Name.
struct ItemDesign {
    ItemCategory Type{};
    int Level = 0;
    /// Also the name of its sprite.
    std::string Name;
    /// Empty at the top of a chain.
    std::string Merge;
    /// The event or board that it belongs to; empty on the main board.
    std::string EventKey;
    /// Negative for an item that can be neither sold nor dumped.
    int SaleGold = 0;
    /// Not 0 when the first sale must be confirmed.
    int SaleConform = 0;
    int UnlockJewel = 0;
    int BubbleSpawnPer = 0;
    int BubbleUnlockJewel = 0;
    int BubbleSpeedUpAd = 0;
    int InfoUnlockCoin = 0;
    int LobbyEventPoint = 0;
    int PeriodicalEventPoint = 0;
    /// Seconds until it turns into TimerChangeTarget.
    int TimerChange = 0;
    std::string TimerChangeTarget;
    /// With MergeSpawn2: extra items that merging two of these gives.
    std::string MergeSpawn1;
    std::string MergeSpawn2;
    DesignRef<ItemTapDesign> ItemTap;
    DesignRef<ReachingProductDesign> ReachingProduct;
    DesignRef<ReachingProductDesign> SelfReachingProduct;
    DesignRef<DisposableProductDesign> DisposableProduct;
    DesignRef<ChestDesign> Chest;
    DesignRef<ItemMixerDesign> ItemMixer;
    ORVALE_FIELDS(Type, Level, Name, Merge, EventKey, SaleGold, SaleConform, UnlockJewel, BubbleSpawnPer,
                  BubbleUnlockJewel, BubbleSpeedUpAd, InfoUnlockCoin, LobbyEventPoint, PeriodicalEventPoint,
                  TimerChange, TimerChangeTarget, MergeSpawn1, MergeSpawn2, ItemTap, ReachingProduct,
                  SelfReachingProduct, DisposableProduct, Chest, ItemMixer)

    orvale::ItemType ItemType() const { return static_cast<orvale::ItemType>(static_cast<int>(Type) + Level); }
    std::vector<const ItemDesign*> GetAllMergeSpawnData() const;
};

/// A chain as the handbook shows it, keyed by its category's name.
struct ItemCategoryDesign {
    std::string Key;
    std::string NameKey;
    std::string DescriptionKey;
    /// The handbook's tab; 0 keeps the chain out of it.
    int BookTagType = 0;
    int CollectionJewel = 0;
    std::vector<std::string> GoodsOutput;
    std::vector<std::string> GoodsSource;
    ORVALE_FIELDS(Key, NameKey, DescriptionKey, BookTagType, CollectionJewel, GoodsOutput, GoodsSource)
};

}  // namespace orvale
