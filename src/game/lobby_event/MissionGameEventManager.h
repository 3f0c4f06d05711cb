#pragma once

#include "engine/core/Object.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <functional>
#include <optional>
#include <vector>

namespace orvale {

class LobbyEventController;
struct LobbyEventMissiongameEarnDesign;

/// Decides which event items the board hands out beside its productions and merges, which event an item belongs to,
/// and what an event item turns into once its event is over. The board places and replaces the items.
class MissionGameEventManager final : public Object {
public:
    static inline Ref<MissionGameEventManager> Instance;

    /// How the item that triggers a roll came to be.
    enum class CreateType {
        Merge = 0,
        Product = 1,
        SelfProduct = 2,
        FlowerMysteryPouchProduct = 3,
        FlowerPouchProduct = 4
    };

    explicit MissionGameEventManager(LobbyEventController& lobbyEventManager);
    void Dispose();

    /// One roll per running event. For a merge, fromType is None and newItemType the merge's result; for a
    /// production, fromType is the producer and newItemType None.
    std::vector<ItemType> GetRandomCreates(CreateType createType, ItemType fromType, ItemType newItemType);
    /// Only the first running event is rolled.
    std::optional<ItemType> GetRandomCreate(CreateType createType, ItemType fromType, ItemType newItemType);

    static std::optional<LobbyEvent> GetEventFromItem(ItemType itemType);
    static std::optional<LobbyEvent> GetEventFromItemCategory(ItemCategory itemCategory);
    /// The coins that an expired event item of this level turns into.
    static ItemType GetExpireReplace(ItemType itemType);

    /// A uniform number from 0 to 1; tests give their own.
    void SetRandomSource(std::function<float()> random) { _random = std::move(random); }

private:
    /// The events in the order they are rolled, those that can spawn now.
    std::vector<LobbyEvent> RollableEvents();
    bool IsRandomCreate(CreateType createType, LobbyEvent lobbyEvent, ItemType fromType, ItemType newItemType,
                        const LobbyEventMissiongameEarnDesign*& earnData);
    static float GetChance(const LobbyEventMissiongameEarnDesign* data, CreateType createType, ItemType fromType,
                           ItemType newItemType);
    static std::optional<ItemType> GetItemType(CreateType createType, ItemType newItemType,
                                               const LobbyEventMissiongameEarnDesign& data);

    LobbyEventController& _lobbyEventManager;
    std::function<float()> _random;
};

}  // namespace orvale
