#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveNumbers.h"

#include <memory>
#include <vector>

namespace orvale {

/// A stack of one item type in the storage or the barn.
struct FarmInventorySlotLocal {
    ItemType Type{};
    ReactiveInt Count;
    ORVALE_FIELDS(Type, Count)

    static constexpr int Capacity = 10;
    bool IsFull() const { return Count.Value() >= Capacity; }
};

/// The flower garden's storage.
struct FlowerGardenInventoryLocal {
    static constexpr int SlotCount = 24;

    /// Null is an empty slot.
    std::vector<std::shared_ptr<FarmInventorySlotLocal>> Slots =
        std::vector<std::shared_ptr<FarmInventorySlotLocal>>(SlotCount);
    ORVALE_FIELDS(Slots)
};

/// The farm's storage, which also has a barn.
struct FarmInventoryLocal : FlowerGardenInventoryLocal {
    /// One entry per plant type, in order of first arrival.
    std::vector<std::shared_ptr<FarmInventorySlotLocal>> PlantSlots;
    ORVALE_FIELDS(Inherited<FlowerGardenInventoryLocal>(this), PlantSlots)
};

/// One factory: it asks for two items, works for a while and then has products to tap out.
struct FarmFactoryLocal {
    ReactiveProperty<bool> IsOpen;
    ReactiveProperty<DateTime> Start;
    ReactiveProperty<DateTime> End;
    ReactiveList<ItemType> QuestItems;
    ReactiveInt TimeSkipJewel;
    ReactiveInt ProductAmount;
    /// What the running production will yield.
    ReactiveInt ReservAmount;
    int Duration = 0;
    /// Requests drawn so far.
    int NumberProgress = 0;
    ORVALE_FIELDS(IsOpen, Start, End, QuestItems, TimeSkipJewel, ProductAmount, ReservAmount, Duration, NumberProgress)

    static std::shared_ptr<FarmFactoryLocal> Create(bool isOpen) {
        auto factory = std::make_shared<FarmFactoryLocal>();
        factory->IsOpen.SetValue(isOpen);
        return factory;
    }
};

struct FarmShopQuestItemLocal {
    int TableId = 0;
    DateTime RefreshStart;
    int Slot = 0;
    ORVALE_FIELDS(TableId, RefreshStart, Slot)
};

struct FarmShopQuestLocal {
    ReactiveList<std::shared_ptr<FarmShopQuestItemLocal>> Items;
    ORVALE_FIELDS(Items)
};

/// The farm and the flower garden differ only in their storage.
template <class Storage>
struct GrowingBoardLocal {
    Storage Inventory;
    std::vector<std::shared_ptr<FarmFactoryLocal>> Factories = {
        FarmFactoryLocal::Create(true), FarmFactoryLocal::Create(false), FarmFactoryLocal::Create(false)};
    FarmShopQuestLocal Quest;
    ORVALE_FIELDS(Inventory, Factories, Quest)
};

struct FarmLocal : GrowingBoardLocal<FarmInventoryLocal> {};
struct FlowerGardenLocal : GrowingBoardLocal<FlowerGardenInventoryLocal> {};

}  // namespace orvale
