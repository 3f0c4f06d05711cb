#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveNumbers.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvale {

struct FlowerGardenShopItemQuestDesign;

/// A stack of one item type in the storage or the barn.
struct FarmInventorySlotLocal {
    static constexpr int Capacity = 10;

    ItemType Type{};
    ReactiveInt Count;
    ORVALE_FIELDS(Type, Count)

    bool IsFull() const { return Count.Value() > Capacity - 1; }
    std::pair<ItemType, int> ValueTuple() const { return {Type, Count.Value()}; }
};
using FlowerGardenInventorySlotLocal = FarmInventorySlotLocal;

/// The flower garden's storage, the shed.
struct FlowerGardenInventoryLocal {
    static constexpr int SlotCount = 24;

    /// The index is the slot number; null is an empty slot. A stored array is kept as it was stored.
    std::vector<std::shared_ptr<FarmInventorySlotLocal>> Slots =
        std::vector<std::shared_ptr<FarmInventorySlotLocal>>(SlotCount);
    ORVALE_FIELDS(Slots)
};

/// The farm's storage, which also has a barn.
struct FarmInventoryLocal : FlowerGardenInventoryLocal {
    /// The barn: one entry per plant type, in order of first arrival. An entry stays when it falls to 0.
    std::vector<std::shared_ptr<FarmInventorySlotLocal>> PlantSlots;
    ORVALE_FIELDS(Inherited<FlowerGardenInventoryLocal>(this), PlantSlots)
};

/// One factory: it asks for two items, works for a while and then has products to tap out.
struct FarmFactoryLocal {
    ReactiveProperty<bool> IsOpen;
    ReactiveProperty<DateTime> Start;
    ReactiveProperty<DateTime> End;
    ReactiveList<ItemType> QuestItems;
    /// The full price of finishing the running production at once.
    ReactiveInt TimeSkipJewel;
    ReactiveInt ProductAmount;
    /// What the running production will yield.
    ReactiveInt ReservAmount;
    int Duration = 0;
    /// Requests drawn so far; the first one is always the same pair.
    int NumberProgress = 0;
    ORVALE_FIELDS(IsOpen, Start, End, QuestItems, TimeSkipJewel, ProductAmount, ReservAmount, Duration, NumberProgress)

    static std::shared_ptr<FarmFactoryLocal> Create(bool isOpen) {
        auto factory = std::make_shared<FarmFactoryLocal>();
        factory->IsOpen.SetValue(isOpen);
        return factory;
    }
};
using FlowerGardenFactoryLocal = FarmFactoryLocal;

struct FarmShopQuestItemLocal {
    int TableId = 0;
    DateTime RefreshStart;
    int Slot = 0;
    ORVALE_FIELDS(TableId, RefreshStart, Slot)
};

/// The same entry in the garden, which knows its design row.
struct FlowerGardenShopQuestItemLocal : FarmShopQuestItemLocal {
    /// Looked up on the first read, then kept.
    const FlowerGardenShopItemQuestDesign* Data() const;

private:
    mutable const FlowerGardenShopItemQuestDesign* _data = nullptr;
    mutable bool _looked = false;
};

template <class Item>
struct ShopQuestList {
    ReactiveList<std::shared_ptr<Item>> Items;
    ORVALE_FIELDS(Items)
};
using FarmShopQuestLocal = ShopQuestList<FarmShopQuestItemLocal>;
using FlowerGardenShopQuestLocal = ShopQuestList<FlowerGardenShopQuestItemLocal>;

/// The farm and the flower garden differ only in their storage and their shop-quest entries.
/// A save without factories gets three, the first open; a stored list is kept whatever its length.
template <class Storage, class ShopQuest>
struct GrowingBoardLocal {
    Storage Inventory;
    std::vector<std::shared_ptr<FarmFactoryLocal>> Factories = {
        FarmFactoryLocal::Create(true), FarmFactoryLocal::Create(false), FarmFactoryLocal::Create(false)};
    ShopQuest Quest;
    ORVALE_FIELDS(EmptyRead(Inventory), Factories, EmptyRead(Quest))

    int GetOpenedFactoryCount() const {
        const auto isOpen = [](const auto& factory) { return factory && factory->IsOpen.Value(); };
        return static_cast<int>(std::count_if(Factories.begin(), Factories.end(), isOpen));
    }
};

struct FarmLocal : GrowingBoardLocal<FarmInventoryLocal, FarmShopQuestLocal> {};
struct FlowerGardenLocal : GrowingBoardLocal<FlowerGardenInventoryLocal, FlowerGardenShopQuestLocal> {};

}  // namespace orvale
