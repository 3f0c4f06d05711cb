/*
 * Keeps stacks of pieces in numbered slots and works directly on the slot list inside the player's
 * local data, so a change here needs no copying back. Calls that name a slot and calls that name
 * an item type end in the same records. Changes to slots made by adding, removing or swapping
 * raise `_changed`, from which `ObservableSlot` reads the slot afresh; a swap also raises
 * `_swapped` with the two numbers. The farm's plants live in a separate list that raises neither
 * signal. The two derived controllers supply the board, the range message and the item filter, and
 * publish themselves through `Instance`.
 */
#include "game/farm_garden/storage/BoardStorageController.h"

#include "engine/base/Format.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"

#include <stdexcept>

namespace orvale {

// `_slots` is a reference into the given record, which therefore has to outlive the controller and
// stay where it is.
BoardStorageController::BoardStorageController(FlowerGardenInventoryLocal& storage, IMergeBoardController& boards,
                                               Traits traits)
    : _slots(storage.Slots), _traits(traits) {
    boards.BoardIdent().Subscribe(this, [this](MergeBoardIdent open) { _enableInventory = open == _traits.board; });
}

void BoardStorageController::CheckSlotRange(int slot_index) const {
    if (slot_index < 0 || slot_index >= SlotCount) {
        throw std::out_of_range("slot_index: " + Format(_traits.rangeMessage, slot_index));
    }
}

// Gives the place in the list rather than the record, so callers can fill or empty it. Null means
// the list has no such place, while a place holding null is an empty slot. The pointer lasts only
// as long as the list is not resized.
std::shared_ptr<FarmInventorySlotLocal>* BoardStorageController::SlotAt(int slot_index) {
    return slot_index >= 0 && slot_index < static_cast<int>(_slots.size()) ? &_slots[slot_index] : nullptr;
}

const std::shared_ptr<FarmInventorySlotLocal>* BoardStorageController::SlotAt(int slot_index) const {
    return const_cast<BoardStorageController*>(this)->SlotAt(slot_index);
}

// A number outside the range throws, but one inside it that lies past the end of a shorter list
// reads as empty.
BoardStorageController::SlotContent BoardStorageController::GetSlot(int slot_index) const {
    CheckSlotRange(slot_index);
    const auto* slot = SlotAt(slot_index);
    if (!slot || !*slot) return std::nullopt;
    return (*slot)->ValueTuple();
}

// The number is checked at the call, not at the first delivery. `_changed` doesn't say which slot
// changed, so subscribers may receive the same content again and have to compare it themselves.
Stream<BoardStorageController::SlotContent> BoardStorageController::ObservableSlot(int slot_index) const {
    CheckSlotRange(slot_index);
    return _changed.StartWith().BatchFrame().Select([this, slot_index] { return GetSlot(slot_index); });
}

// Two empty slots do not count as the same type.
bool BoardStorageController::IsSameType(int from_index, int to_index) const {
    const auto from = GetSlot(from_index);
    const auto to = GetSlot(to_index);
    return from && to && from->first == to->first;
}

// Types are not compared here and the two numbers must differ; the caller checks both first.
// Moving 7 onto 6 leaves a gap of 4, so the target gets 10 and 3 is returned. Moving 3 onto 6
// empties the source and returns none.
std::optional<int> BoardStorageController::Merge(int from_index, int to_index) {
    const auto from = GetSlot(from_index);
    const auto to = GetSlot(to_index);
    if (!from || !to) return std::nullopt;
    const int gap = SlotCapacity - to->second;
    // A full target changes nothing, and the whole source count is reported as staying.
    if (gap <= 0) return from->second;
    const int moved = std::min(gap, from->second);
    RemoveItem(from_index, moved);
    AddItem(to_index, moved);
    const auto left = GetSlot(from_index);
    return left ? std::optional<int>(left->second) : std::nullopt;
}

// Dropping the pointer is what makes a slot empty, so a stack taken down to zero leaves no record
// behind. Taking 5 from 3 gives -2 and clears the slot as well.
bool BoardStorageController::RemoveItem(int slot_index, int count) {
    auto* slot = SlotAt(slot_index);
    if (!slot || !*slot) return false;
    const int left = (*slot)->Count.Value() - count;
    if (left < 1) *slot = nullptr;
    else (*slot)->Count = left;
    _changed.OnNext();
    return true;
}

bool BoardStorageController::AddItem(int slot_index, int count) {
    auto* slot = SlotAt(slot_index);
    if (!slot || !*slot) return false;
    (*slot)->Count = (*slot)->Count.Value() + count;
    _changed.OnNext();
    return true;
}

// Exchanges the pointers, so the records keep their contents and either slot may be empty. Moving
// a stack to an empty slot is done this way too.
void BoardStorageController::Swap(int fromIndex, int toIndex) {
    auto* from = SlotAt(fromIndex);
    auto* to = SlotAt(toIndex);
    if (!from || !to) return;
    std::swap(*from, *to);
    _changed.OnNext();
    _swapped.OnNext({fromIndex, toIndex});
}

// Stops at whichever is smaller, the list or the slot count, so each number returned passes
// `CheckSlotRange`.
std::vector<BoardStorageController::ExistSlot> BoardStorageController::GetAllExistSlot() const {
    std::vector<ExistSlot> exist;
    for (int i = 0; i < static_cast<int>(_slots.size()) && i < SlotCount; ++i) {
        if (_slots[i]) exist.push_back({_slots[i]->Type, _slots[i]->Count.Value(), i});
    }
    return exist;
}

// Two passes let a started stack win over an empty slot that comes earlier. With slot 0 empty and
// slot 3 holding 4 of the type, slot 3 is chosen. The list is never lengthened, so null means no
// room.
std::shared_ptr<FarmInventorySlotLocal>* BoardStorageController::FindRoomFor(ItemType type) {
    for (auto& slot : _slots) {
        if (slot && slot->Type == type && !slot->IsFull()) return &slot;
    }
    for (auto& slot : _slots) {
        if (!slot) return &slot;
    }
    return nullptr;
}

// Only pieces of the highest level that this board's filter accepts may enter. The cast is for the
// shared search, which changes nothing.
bool BoardStorageController::PossibleAddItem(ItemType type) const {
    if (!_traits.accepts(type) || !DataItem::IsMaxLevel(type)) return false;
    return const_cast<BoardStorageController*>(this)->FindRoomFor(type) != nullptr;
}

// Applies neither the type filter nor the level check, and raises no change signal. The result is
// the stored record itself, so raising its count changes the storage.
std::shared_ptr<FarmInventorySlotLocal> BoardStorageController::GetPossibleAddOrCreateSlot(ItemType type) {
    auto* slot = FindRoomFor(type);
    if (!slot) return nullptr;
    if (!*slot) *slot = std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = type});
    return *slot;
}

bool BoardStorageController::AddItem(ItemType type) {
    if (!PossibleAddItem(type)) return false;
    const auto slot = GetPossibleAddOrCreateSlot(type);
    if (!slot) return false;
    slot->Count = slot->Count.Value() + 1;
    _changed.OnNext();
    return true;
}

int BoardStorageController::GetCount(ItemType type) const {
    int count = 0;
    for (const auto& slot : _slots) count += slot && slot->Type == type ? slot->Count.Value() : 0;
    return count;
}

// Passes on to the slot version, which clears the slot after the last piece and raises the signal.
bool BoardStorageController::RemoveItem(ItemType type) {
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (_slots[i] && _slots[i]->Type == type) return RemoveItem(i, 1);
    }
    return false;
}

FarmInventoryController::FarmInventoryController(UserData& userData, IMergeBoardController& boards)
    : BoardStorageController(userData.FarmLocal->Inventory, boards,
                             {MergeBoardIdent::Farm, "Farm inven slot index error {0}", &DataItem::IsFarmItem}),
      _plants(userData.FarmLocal->Inventory.PlantSlots) {
    Instance = this;
}

// The result is owned by the list and is null when the type has no entry.
FarmInventorySlotLocal* FarmInventoryController::FindPlant(ItemType type) const {
    for (const auto& plant : _plants) {
        if (plant && plant->Type == type) return plant.get();
    }
    return nullptr;
}

// Plant changes raise no signal, so a view has to ask for the count again.
bool FarmInventoryController::AddPlantItem(ItemType type, int count) {
    if (auto* plant = FindPlant(type)) plant->Count = plant->Count.Value() + count;
    else
        _plants.push_back(
            std::make_shared<FarmInventorySlotLocal>(FarmInventorySlotLocal{.Type = type, .Count = count}));
    return true;
}

// An entry taken down to zero stays in the list and is reused by the next addition. Removing 6
// from 5 fails and leaves all 5.
bool FarmInventoryController::RemovePlantItem(ItemType type, int count) {
    auto* plant = FindPlant(type);
    if (!plant || plant->Count.Value() < count) return false;
    plant->Count = plant->Count.Value() - count;
    return true;
}

int FarmInventoryController::GetPlantCount(ItemType type) const {
    const auto* plant = FindPlant(type);
    return plant ? plant->Count.Value() : 0;
}

FlowerGardenInventoryController::FlowerGardenInventoryController(UserData& userData, IMergeBoardController& boards)
    : BoardStorageController(
          userData.FlowerGardenLocal->Inventory, boards,
          {MergeBoardIdent::FlowerGarden, "FlowerGarden inven slot index error {0}", &DataItem::IsFlowerGardenItem}) {
    Instance = this;
}

}  // namespace orvale
