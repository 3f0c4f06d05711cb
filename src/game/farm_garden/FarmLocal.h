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

    /// Onto a stack of its type that has room, else into the first empty slot. False when there is neither.
    bool AddItem(ItemType type) {
        auto slot = std::find_if(Slots.begin(), Slots.end(),
                                 [type](const auto& each) { return each && each->Type == type && !each->IsFull(); });
        if (slot == Slots.end()) slot = std::find(Slots.begin(), Slots.end(), nullptr);
        if (slot == Slots.end()) return false;
        if (!*slot) *slot = std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = type});
        (*slot)->Count.SetValue((*slot)->Count.Value() + 1);
        return true;
    }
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

    int GetOpenedFactoryCount() const {
        const auto isOpen = [](const auto& factory) { return factory && factory->IsOpen.Value(); };
        return static_cast<int>(std::count_if(Factories.begin(), Factories.end(), isOpen));
    }
};

struct FarmLocal : GrowingBoardLocal<FarmInventoryLocal> {};
struct FlowerGardenLocal : GrowingBoardLocal<FlowerGardenInventoryLocal> {};

}  // namespace orvale
