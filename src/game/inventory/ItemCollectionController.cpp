/*
 * Keeps a saved state per item type and a saved list of chains whose reward is taken, and signals
 * when either changes. AddCollection is the entry point for a found item: it updates the state,
 * then passes the item on to the fortress and periodical events. Decorations of periodical events
 * are granted there or, as a catch-up, once the map is initialized. Marks for decoration variants
 * are kept separately and do not signal.
 */
#include "game/inventory/ItemCollectionController.h"

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "game/board/design/DataItem.h"
#include "game/city/map/MapController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/Enums.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

// The saved states of an item type.
constexpr int Unmet = -1;
constexpr int Found = 0;
constexpr int RewardTaken = 1;
// The numbers do not follow the order of progress: an item can be Wanted before it is Found.
// Compare states by equality, not by size.
constexpr int Wanted = 2;

// The saved marks of a decoration variant.
constexpr int New = 0;
constexpr int Seen = 1;
// Must stay the largest mark, because SetChangeable uses max to avoid lowering it.
constexpr int Chosen = 2;

/// The events before this row grant their decoration only at the next start.
constexpr size_t FirstEventGrantedAtOnce = 2;
/// The garden's quest after which its rare plants are planted as they are found.
constexpr int RarePlantsToldQuest = 72660;

}  // namespace

// The check waits for the first time the map reports itself ready and then runs once.
ItemCollectionController::ItemCollectionController(UserData& userData) : _userData(userData) {
    Instance = this;
    // What it grants is planted at once, which takes the map.
    MapController::IsInitialized.WhereTrue().First().Subscribe(this, [this] { CheckPeriodicalEventCollection(); });
}

bool ItemCollectionController::HasCollection(ItemType type) const {
    // A missing entry defaults to Wanted, so unmet and wanted types both answer false with one
    // comparison. Found and RewardTaken answer true.
    return _userData.CollectionItems.GetOr(type, Wanted) != Wanted;
}

bool ItemCollectionController::HasCollectionQuest(ItemType type) const {
    return _userData.CollectionItems.GetOr(type, Unmet) == Wanted;
}

bool ItemCollectionController::HasCollectionReward(ItemType type) const {
    return _userData.CollectionItems.GetOr(type, Unmet) == RewardTaken;
}

void ItemCollectionController::AddCollection(ItemType type) {
    // A found item is not written again. Otherwise RewardTaken would fall back to Found and the
    // reward could be claimed twice.
    if (!HasCollection(type)) {
        SetState(type, Found);
    }
    // Outside the condition on purpose of the events: an item found long ago still counts for an
    // event that is running now.
    AddFortressCollection(type);
    AddPeriodicalEventCollection(type);
}

void ItemCollectionController::AddCollectionQuest(ItemType type) {
    // Any existing entry wins, so a quest cannot turn a found or rewarded item back into a wanted
    // one.
    if (!_userData.CollectionItems.Contains(type)) {
        SetState(type, Wanted);
    }
}

// Overwrites any state, even for an item never found, so callers must test CanClaim first.
void ItemCollectionController::AddCollectionReward(ItemType type) { SetState(type, RewardTaken); }

// Stores before signalling, so that listeners read the new state. It signals even if the value is
// unchanged.
void ItemCollectionController::SetState(ItemType type, int state) {
    _userData.CollectionItems[type] = state;
    _changed.OnNext();
}

bool ItemCollectionController::CheckPerfectCollection(ItemCategory category) const {
    // Items whose reward is taken count as found here. A category without items counts as
    // complete.
    return std::ranges::all_of(DataItem::GetItemTypes(category), [this](ItemType type) { return HasCollection(type); });
}

bool ItemCollectionController::HasCollectionReward(ItemCategory category) const {
    return std::ranges::count(_userData.CollectionCategories, category) > 0;
}

void ItemCollectionController::AddCollectionReward(ItemCategory category) {
    // Keeps the saved list free of duplicates and avoids a needless signal.
    if (!HasCollectionReward(category)) {
        _userData.CollectionCategories.push_back(category);
        _changed.OnNext();
    }
}

bool ItemCollectionController::IsNewChangeable(ItemType type) const {
    // A variant without a mark reads as New, so no entry is needed until it is seen or chosen.
    return HasCollection(type) && _userData.ChangeableItems.GetOr(type, New) == New;
}

bool ItemCollectionController::IsEverChosenChangeable(ItemType type) const {
    return HasCollection(type) && _userData.ChangeableItems.GetOr(type, New) == Chosen;
}

void ItemCollectionController::SetChangeable(ItemType type) {
    int& mark = _userData.ChangeableItems[type];
    // Raises New to Seen but leaves Chosen alone, as max(2, 1) is 2.
    mark = std::max(mark, Seen);
}

// Marks of other variants are not cleared, so several can be Chosen: the mark means chosen at some
// time, not in use now.
void ItemCollectionController::ChooseChangeable(ItemType type) { _userData.ChangeableItems[type] = Chosen; }

void ItemCollectionController::AddFortressCollection(ItemType type) {
    EventDataLocal& event = *_userData.EventDataLocal;
    // The item's enum name serves as the event's key, and a key that is already there is left
    // untouched.
    if (DataItem::GetCategory(type) == ItemCategory::baolei_zhenxiang && event.CheckEventKey(LocalEvent::Fortress) &&
        event.IsProgress() && !event.ContainsCustomKey(EnumName(type))) {
        event.TryAddCustomKey(EnumName(type), 0);
    }
}

// Goes through all rows, including the first two that AddPeriodicalEventCollection skips.
// HaveObject prevents a second grant.
void ItemCollectionController::CheckPeriodicalEventCollection() {
    for (const PeriodicalEventDesign& event : Design::All<PeriodicalEventDesign>()) {
        const auto lastPlant = EnumFromName<ItemType>(event.LastItemType);
        // The row's plant name may not match any item type. Testing lastPlant first guards the
        // dereference.
        if (lastPlant && HasCollection(*lastPlant) && !_userData.LobbyObjectData->HaveObject(event.LobbyObjectItem)) {
            LobbyObjectController::Instance->AddLobbyObject(event.LobbyObjectItem);
            LobbyObjectController::Instance->StartChange(event.LobbyObjectItem);
        }
    }
    if (PeriodicalEventController::Instance) PeriodicalEventController::Instance->CheckEventComplete();
}

// The key is taken by value because the coroutine can outlive the caller's argument while it waits
// for the view to close.
Task<> ItemCollectionController::TryShowLobbyObjectView(int index, std::string objectKey) {
    // A board played without the town's screens (the rules alone) keeps the decoration for later.
    if (!UIViewController::Instance || !ScreenController::Instance) co_return;
    UIViewController::ShowView(ViewDB::PlantBook_General, {index, true});
    co_await UIViewController::Instance->WaitUntilHideForce(ViewDB::PlantBook_General);
    // Before the garden's story has told of the rare plants, the decoration waits in the player's keeping.
    if (!_userData.Quest->Completed.Contains(RarePlantsToldQuest)) co_return;
    // The key is captured by copy, so the callback does not depend on the coroutine's frame.
    ScreenController::Instance->Transition(ScreenState::Lobby, [objectKey] {
        if (const LobbyObjectDesign* row = Design::Find<LobbyObjectDesign>(objectKey))
            LobbyObjectController::Instance->TrySetLobbyObject(*row);
    });
}

void ItemCollectionController::AddPeriodicalEventCollection(ItemType type) {
    const auto& events = Design::All<PeriodicalEventDesign>();
    // Starts at the third row. The index still counts from the first row, as it is passed on to
    // the plant book.
    for (size_t index = FirstEventGrantedAtOnce; index < events.size(); ++index) {
        // A name that matches no type yields an empty optional, which compares unequal to the
        // type, so the row is skipped.
        if (EnumFromName<ItemType>(events[index].LastItemType) != type) {
            continue;
        }
        if (!_userData.LobbyObjectData->HaveObject(events[index].LobbyObjectItem)) {
            LobbyObjectController::Instance->AddLobbyObject(events[index].LobbyObjectItem);
            TryShowLobbyObjectView(static_cast<int>(index), events[index].LobbyObjectItem);
        }
        LobbyObjectController::Instance->AddLobbyObjectInfo(events[index].LobbyObjectItem);
        if (PeriodicalEventController::Instance) PeriodicalEventController::Instance->CheckEventComplete();
        // Stops at the first match, so a plant finishes at most one event per call.
        return;
    }
}

}  // namespace orvale
