/*
 * Rolls for event items to hand out beside a merge or a production. RollableEvents filters the
 * fixed order of events down to those that can spawn now, IsRandomCreate rolls one event against
 * the chance that GetChance reads from its design rows, and GetItemType turns the winning row into
 * an item. GetRandomCreates and GetRandomCreate both run this path and differ in how many events
 * they roll. The remaining functions are plain lookups from an item or its category and touch no
 * instance state.
 */
#include "game/lobby_event/MissionGameEventManager.h"

#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"

#include <algorithm>

namespace orvale {
namespace {

// GetRandomCreate takes the first event left from this order, so moving an entry changes which
// event wins when several run together.
constexpr LobbyEvent RollOrder[] = {LobbyEvent::Halloween_0, LobbyEvent::Christmas_0, LobbyEvent::Spring_0,
                                    LobbyEvent::Easter_0, LobbyEvent::Summer_0};

// Gives the first match, so a duplicate further down a design list has no effect. The -1 for a
// missing value is what ChanceAt and the callers test for.
template <class T>
int IndexOf(const std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The chance at a position of a list, or the fallback where the list does not reach.
float ChanceAt(const std::vector<float>& chances, int index, float fallback) {
    // The chance lists are separate from the lists they are indexed by and may be shorter. With
    // two chances, index 1 reads the second one, while index 2 or -1 gives the fallback.
    return index >= 0 && index < static_cast<int>(chances.size()) ? chances[index] : fallback;
}

// An empty name, a name without a design row and a row whose type is None all come out as nullopt,
// so callers have one case to handle.
std::optional<ItemType> ItemByName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const ItemDesign* row = DataItem::FindByName(name);
    if (!row || row->ItemType() == ItemType::None) return std::nullopt;
    return row->ItemType();
}

}  // namespace

MissionGameEventManager::MissionGameEventManager(LobbyEventController& lobbyEventManager)
    : _lobbyEventManager(lobbyEventManager), _random([] { return AppUtils::RandomRange(0.0f, 1.0f); }) {
    // The manager built last becomes the shared instance.
    Instance = this;
}

void MissionGameEventManager::Dispose() {
    // Cleared only while it still points here, so disposing an older manager does not drop the one
    // that replaced it.
    if (Instance.Get() == this) Instance = nullptr;
}

std::vector<LobbyEvent> MissionGameEventManager::RollableEvents() {
    std::vector<LobbyEvent> events;
    for (const LobbyEvent event : RollOrder) {
        if (!_lobbyEventManager.CanEarnEventPoint(event)) continue;
        // These two events also stop spawning once their last step is reached, even while their
        // points can still be earned.
        const bool hasPass = event == LobbyEvent::Spring_0 || event == LobbyEvent::Easter_0;
        if (hasPass && _lobbyEventManager.IsMaxStep(EnumName(event))) continue;
        events.push_back(event);
    }
    return events;
}

// Each event is rolled independently, so one call may give several items or an empty list. A roll
// that succeeds but whose row names no usable item adds nothing.
std::vector<ItemType> MissionGameEventManager::GetRandomCreates(CreateType createType, ItemType fromType,
                                                                ItemType newItemType) {
    std::vector<ItemType> created;
    for (const LobbyEvent event : RollableEvents()) {
        const LobbyEventMissiongameEarnDesign* earnData = nullptr;
        if (!IsRandomCreate(createType, event, fromType, newItemType, earnData)) continue;
        if (const auto type = GetItemType(createType, newItemType, *earnData)) created.push_back(*type);
    }
    return created;
}

std::optional<ItemType> MissionGameEventManager::GetRandomCreate(CreateType createType, ItemType fromType,
                                                                 ItemType newItemType) {
    const std::vector<LobbyEvent> events = RollableEvents();
    if (events.empty()) return std::nullopt;
    const LobbyEventMissiongameEarnDesign* earnData = nullptr;
    // When the first event's roll fails, the later ones are not tried.
    if (!IsRandomCreate(createType, events.front(), fromType, newItemType, earnData)) return std::nullopt;
    return GetItemType(createType, newItemType, *earnData);
}

// On true, earnData points at the row that won and is never null, which is why callers dereference
// it unchecked. On false it may still hold a row and must not be used.
bool MissionGameEventManager::IsRandomCreate(CreateType createType, LobbyEvent lobbyEvent, ItemType fromType,
                                             ItemType newItemType, const LobbyEventMissiongameEarnDesign*& earnData) {
    earnData = nullptr;
    const auto* row = Design::Find<LobbyEventDesign>(EnumName(lobbyEvent));
    // The ordinary earn row is required: without it the event spawns nothing, even if it has a
    // special row.
    if (!row || !row->MissiongameEarnType.Find()) return false;
    bool success = false;
    earnData = row->MissiongameSpecialEarnType.Find();
    // The special row is rolled first and the ordinary one gets a second, separate roll only if
    // that fails. With chances 0.1 and 0.3 the total is 0.1 + 0.9 * 0.3 = 0.37. A missing special
    // row has chance 0, which no number from 0 up can fall below.
    if (_random() < GetChance(earnData, createType, fromType, newItemType)) {
        success = true;
    } else {
        earnData = row->MissiongameEarnType.Find();
        success = _random() < GetChance(earnData, createType, fromType, newItemType);
    }
    // A merge that made an event item itself spawns no other.
    const ItemDesign* made = DataItem::GetData(newItemType);
    const ItemTapDesign* tap = made ? made->ItemTap.Find() : nullptr;
    if (tap && tap->LobbyEventXP > 0) return false;
    return success;
}

// The most specific chance wins, and each gap in the lists falls back to the general chance of the
// create type.
float MissionGameEventManager::GetChance(const LobbyEventMissiongameEarnDesign* data, CreateType createType,
                                         ItemType fromType, ItemType newItemType) {
    if (!data) return 0;
    switch (createType) {
        case CreateType::Merge: {
            const ItemDesign* made = DataItem::GetData(newItemType);
            if (!made) return data->MergeChance;
            // The position of the level picks the chance. With levels {3, 4, 5} and chances {0.1,
            // 0.2}, a level 4 result gets 0.2, while level 5 finds no chance at position 2 and
            // gets MergeChance.
            const int level = IndexOf(data->MergeLevelList, made->Level);
            if (level < 0) return data->MergeChance;
            // The categories that the level chances are for are those of the merge's result: a merge has no
            // producer.
            if (!data->MergeCategoryProductList.empty() &&
                IndexOf(data->MergeCategoryProductList, EnumName(made->Type)) < 0) {
                return data->MergeChance;
            }
            return ChanceAt(data->MergeLevelChanceList, level, data->MergeChance);
        }
        case CreateType::SelfProduct: return data->SelfProductChance;
        case CreateType::Product:
        case CreateType::FlowerMysteryPouchProduct:
        case CreateType::FlowerPouchProduct: {
            const float fallback = createType == CreateType::Product ? data->ProductChance
                                   : createType == CreateType::FlowerMysteryPouchProduct
                                       ? data->FlowerMysteryPouchProductChance
                                       : data->FlowerPouchProductChance;
            // The producer's own entry goes before its category's. An entry without a matching
            // chance is treated as absent, and the category is looked up next.
            const int specific = IndexOf(data->SpecificProductList, EnumName(fromType));
            if (specific >= 0 && specific < static_cast<int>(data->SpecificProductChanceList.size())) {
                return data->SpecificProductChanceList[specific];
            }
            const int category = IndexOf(data->CategoryProductList, EnumName(DataItem::GetCategory(fromType)));
            return ChanceAt(data->CategoryProductChanceList, category, fallback);
        }
    }
    return 0;
}

std::optional<ItemType> MissionGameEventManager::GetItemType(CreateType createType, ItemType newItemType,
                                                             const LobbyEventMissiongameEarnDesign& data) {
    if (createType == CreateType::FlowerMysteryPouchProduct) {
        // An unusable pouch item is no failure: the ordinary SpawnItem is then used.
        if (const auto type = ItemByName(data.FlowerMysterySpawnItem)) return type;
    }
    const auto spawn = ItemByName(data.SpawnItem);
    const ItemDesign* made = DataItem::GetData(newItemType);
    // The sizes must match because the position drawn from the weights also indexes SpawnLevel. An
    // uneven pair turns the level draw off, and the plain spawn item is returned.
    if (spawn && made && !data.SpawnLevel.empty() && data.SpawnLevel.size() == data.SpawnLevelChanceList.size() &&
        made->Level >= data.SpawnLevelStartMergeLevel) {
        // This draw does not go through _random, so SetRandomSource has no influence on the level.
        const int k = AppUtils::RandomWeightedList(data.SpawnLevelChanceList);
        const ItemType leveled = DataItem::TypeOf(DataItem::GetCategory(*spawn), data.SpawnLevel[k]);
        // The category may have no item at the drawn level; the unlevelled spawn item is then
        // given.
        if (DataItem::GetData(leveled)) return leveled;
    }
    return spawn;
}

std::optional<LobbyEvent> MissionGameEventManager::GetEventFromItem(ItemType itemType) {
    return GetEventFromItemCategory(DataItem::GetCategory(itemType));
}

std::optional<LobbyEvent> MissionGameEventManager::GetEventFromItemCategory(ItemCategory itemCategory) {
    switch (itemCategory) {
        case ItemCategory::wanshengjie_jingyanzhi: return LobbyEvent::Halloween_0;
        case ItemCategory::dongtian_21_jingyanzhi: return LobbyEvent::Christmas_0;
        case ItemCategory::chuntian_22_jingyanzhi: return LobbyEvent::Spring_0;
        case ItemCategory::fuhuojie_22_jingyanzhi: return LobbyEvent::Easter_0;
        default: return std::nullopt;
    }
}

ItemType MissionGameEventManager::GetExpireReplace(ItemType itemType) {
    const int level = DataItem::GetLevel(itemType);
    // Level 3 becomes the Gold item of level 3, while each level outside 1 to 5 becomes Gold_06.
    return level >= 1 && level <= 5 ? DataItem::TypeOf(ItemCategory::Gold, level) : ItemType::Gold_06;
}

}  // namespace orvale
