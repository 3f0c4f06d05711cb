#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/foundation/Enums.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orvale {

class IMergeBoardController;
class UserData;

/// The 24 slots beside a side board, of up to ten pieces each. The farm's barn and the garden's shed
/// share these rules; they differ in the board they serve and in what they take.
class BoardStorageController : public Object {
public:
    using SlotContent = std::optional<std::pair<ItemType, int>>;
    struct ExistSlot {
        ItemType type;
        int count;
        int slot_index;
    };
    struct Traits {
        MergeBoardIdent board;
        /// "{0}" is the slot number.
        std::string_view rangeMessage;
        bool (*accepts)(ItemType type);
    };

    static constexpr int SlotCount = FlowerGardenInventoryLocal::SlotCount;
    static constexpr int SlotCapacity = FarmInventorySlotLocal::Capacity;

    /// Throws std::out_of_range, naming "slot_index", for a number outside 0 to 23.
    void CheckSlotRange(int slot_index) const;
    SlotContent GetSlot(int slot_index) const;
    /// The slot now, then at most once a frame after changes.
    Stream<SlotContent> ObservableSlot(int slot_index) const;
    Stream<> ObservableChanged() const { return _changed; }
    Stream<std::pair<int, int>> ObservableSwap() const { return _swapped; }
    /// True while this storage's board is open.
    const ReactiveProperty<bool>& EnableInventory() const { return _enableInventory; }

    bool IsSameType(int from_index, int to_index) const;
    /// Fills the target up to ten. None when either slot is empty or the source was emptied; else what stays.
    std::optional<int> Merge(int from_index, int to_index);
    /// A count beyond the content empties the slot. False for an empty slot.
    bool RemoveItem(int slot_index, int count);
    /// Without a cap. False for an empty slot.
    bool AddItem(int slot_index, int count);
    void Swap(int fromIndex, int toIndex);
    std::vector<ExistSlot> GetAllExistSlot() const;

    bool PossibleAddItem(ItemType type) const;
    /// One piece, onto a stack of its type with room before an empty slot.
    bool AddItem(ItemType type);
    std::shared_ptr<FarmInventorySlotLocal> GetPossibleAddOrCreateSlot(ItemType type);
    int GetCount(ItemType type) const;
    /// One piece from the lowest slot that holds the type.
    bool RemoveItem(ItemType type);

    MergeBoardIdent Board() const { return _traits.board; }

protected:
    BoardStorageController(FlowerGardenInventoryLocal& storage, IMergeBoardController& boards, Traits traits);

private:
    std::shared_ptr<FarmInventorySlotLocal>* SlotAt(int slot_index);
    const std::shared_ptr<FarmInventorySlotLocal>* SlotAt(int slot_index) const;
    std::shared_ptr<FarmInventorySlotLocal>* FindRoomFor(ItemType type);

    std::vector<std::shared_ptr<FarmInventorySlotLocal>>& _slots;
    Traits _traits;
    Subject<> _changed;
    Subject<std::pair<int, int>> _swapped;
    ReactiveProperty<bool> _enableInventory;
};

/// The farm's storage and its barn of farm-quest plants.
class FarmInventoryController final : public BoardStorageController {
public:
    static inline Ref<FarmInventoryController> Instance;

    FarmInventoryController(UserData& userData, IMergeBoardController& boards);

    /// Adds to the plant's entry, or appends one. The barn has no limit.
    bool AddPlantItem(ItemType type, int count);
    /// All or nothing, from the first entry of the type.
    bool RemovePlantItem(ItemType type, int count);
    int GetPlantCount(ItemType type) const;

private:
    FarmInventorySlotLocal* FindPlant(ItemType type) const;

    std::vector<std::shared_ptr<FarmInventorySlotLocal>>& _plants;
};

/// The flower garden's storage, the shed.
class FlowerGardenInventoryController final : public BoardStorageController {
public:
    static inline Ref<FlowerGardenInventoryController> Instance;

    FlowerGardenInventoryController(UserData& userData, IMergeBoardController& boards);
};

}  // namespace orvale
