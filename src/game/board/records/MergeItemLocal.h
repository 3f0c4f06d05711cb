#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <optional>

namespace orvale {

/// The state of a generator or of a self-producer.
struct ReachingItemProductLocal {
    /// Seconds into the current charge step.
    double CumulativeTime = 0;
    int NumberGenerations = 0;
    ReactiveProperty<int> ProductAmount;
    int OrderCharging = 0;
    ORVALE_FIELDS(CumulativeTime, NumberGenerations, ProductAmount, OrderCharging)
};

/// The state of a one-use producer.
struct DisposableItemProductLocal {
    double CumulativeTime = 0;
    int NumberGenerations = 0;
    /// Absent until it has charged.
    std::optional<int> ProductAmount;
    ORVALE_FIELDS(CumulativeTime, NumberGenerations, ProductAmount)
};

struct ChestLocal {
    double CumulativeTime = 0;
    int NumberGenerations = 0;
    /// Absent until it is open.
    std::optional<int> ProductAmount;
    ReactiveProperty<ChestState> State;
    ORVALE_FIELDS(CumulativeTime, NumberGenerations, ProductAmount, State)
};

/// Present while a booster is switched on.
struct BoosterLocal {
    DateTime StartTime = DateTime::Now();
    DateTime LastProcess = StartTime;
    ORVALE_FIELDS(StartTime, LastProcess)
};

struct TimerChangeLocal {
    double CumulativeTime = 0;
    ORVALE_FIELDS(CumulativeTime)
};

struct MixerLocal {
    /// What has been fed.
    ReactiveMap<ItemType, int> MixerItem;
    /// The recipe, as it was when the mixer was made.
    ReactiveMap<ItemType, int> NeedItem;
    ORVALE_FIELDS(Renamed("1", MixerItem), Renamed("2", NeedItem))
};

/// One item, wherever it lies: on a cell, in a stack, in the inventory or in the recycle bin.
/// Items are told apart by identity, so they are always held through an ItemLocalPtr.
struct MergeItemLocal {
    orvale::ItemType ItemType{};
    bool InsideBubble = false;
    bool Lock = false;
    ItemVisibility Visibility{};
    /// Also the item's random seed and the key of its notification.
    DateTime CreateTime;
    std::optional<ReachingItemProductLocal> ReachingItemProduct;
    std::optional<ReachingItemProductLocal> SelfReachingItemProduct;
    std::optional<DisposableItemProductLocal> DisposableItemProduct;
    std::optional<ChestLocal> Chest;
    std::optional<BoosterLocal> Booster;
    std::optional<TimerChangeLocal> TimerChange;
    std::optional<MixerLocal> Mixer;
    /// False while it lies in a row that is not open yet.
    bool PossibleBoard = true;
    /// -k while locked in the inventory's ad slot k, +k once unlocked there, otherwise 0.
    int StoredState = 0;
    bool Stored = false;
    bool FromStored = false;
    /// Shown but unusable, until the main board's last row is bought.
    bool IsDisable = false;
    /// Its bubble can be freed by watching an ad.
    bool IsSpeedAd = false;
    ORVALE_FIELDS(ItemType, InsideBubble, Lock, Visibility, CreateTime, ReachingItemProduct, SelfReachingItemProduct,
                  DisposableItemProduct, Chest, Booster, TimerChange, Mixer, PossibleBoard, StoredState, Stored,
                  FromStored, IsDisable, IsSpeedAd)

    int64_t CreateTimeTicks() const { return CreateTime.Ticks(); }
    bool IsHidden() const { return Visibility != ItemVisibility::Visible; }
    /// Locked, covered or in a bubble.
    bool IsBlocked() const { return Lock || IsHidden() || InsideBubble; }
    /// Neither blocked nor disabled.
    bool IsUsable() const { return !IsBlocked() && !IsDisable; }
    /// Changes with each product, and never with a reload.
    int RandomSeed() const;

    void OnLoaded();
};

using ItemLocalPtr = std::shared_ptr<MergeItemLocal>;

/// What a new item is made from.
struct ItemLocalInfo {
    ItemType Type = ItemType::None;
    DateTime CreateTime = DateTime::Now();
    ItemVisibility Visible = ItemVisibility::Visible;
    bool Bubble = false;
    bool IsLock = false;
    bool IsDisable = false;
    bool SpeedAd = false;
};

namespace MergeItemLocalFactory {

ItemLocalPtr Create(const ItemLocalInfo& info);
ItemLocalPtr CreateDefault(ItemType type);

}  // namespace MergeItemLocalFactory

namespace MergeItemLocalAssistant {

int RandomSeedMerge(const MergeItemLocal& a, const MergeItemLocal& b);
/// Whether quests may count and take the item. A target of None stands for any type.
bool IsNormal(const ItemLocalPtr& item, ItemType target = ItemType::None);

}  // namespace MergeItemLocalAssistant

}  // namespace orvale
