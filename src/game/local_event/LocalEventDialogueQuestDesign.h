/*
 * Holds one table row of a dialogue event's story, together with two caches filled while the game
 * runs. ORVALE_FIELDS lists the table's columns; the caches stand outside that list and are
 * mutable, so that SetCurrent and GetItemType can fill them on a const row. Both ask IsQuest,
 * which looks only at NeedItem, whether there is anything to keep.
 */
#pragma once

#include "engine/base/Fields.h"
#include "game/foundation/ItemType.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvale {

/// One line, choice or request in the story of a dialogue event.
struct LocalEventDialogueQuestDesign {
    std::string Key;
    std::string LocalEventKey;
    int Index = 0;
    int Type = 0;
    int SelectableIndex = -1;
    int SelectingIndex = 0;
    int FromSelecting = 0;
    // Names and counts match by position: the need at index 1 has its count at index 1 of
    // NeedItemCount.
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
    std::vector<std::string> RewardItem;
    std::vector<int> RewardItemCount;
    std::vector<std::string> AddRewardItem;
    std::vector<int> AddRewardItemCount;
    int CharacterPos = 0;
    std::string Actor;
    std::string ActorNameKey;
    std::string Expression;
    std::string TitleKey;
    std::string DescriptionKey;
    std::string VoiceKey;
    std::string SelectingActor;
    std::string SelectingActorNameKey;
    std::string SelectingDescKey;
    std::string SelectingExpression;
    ORVALE_FIELDS(Key, LocalEventKey, Index, Type, SelectableIndex, SelectingIndex, FromSelecting, NeedItem,
                  NeedItemCount, RewardItem, RewardItemCount, AddRewardItem, AddRewardItemCount, CharacterPos, Actor,
                  ActorNameKey, Expression, TitleKey, DescriptionKey, VoiceKey, SelectingActor, SelectingActorNameKey,
                  SelectingDescKey, SelectingExpression)

    /// What the player holds of each need, as the dialogue screen last counted it.
    mutable std::vector<int> CurrentItemCount;
    mutable std::map<int, ItemType> NeedItemTypes;

    bool IsQuest() const { return !NeedItem.empty(); }
    void SetCurrent(std::vector<int> counts) const {
        // A row without needs drops the counts it is given and leaves the list empty.
        CurrentItemCount = IsQuest() ? std::move(counts) : std::vector<int>();
    }

    /// Asks `resolve` once per need.
    ItemType GetItemType(int index, const std::function<ItemType()>& resolve) const {
        if (!IsQuest()) {
            return ItemType::None;
        }
        // The first answer for an index is kept, even if it is None, so later calls return it
        // without running `resolve`.
        if (!NeedItemTypes.contains(index)) {
            NeedItemTypes[index] = resolve();
        }
        return NeedItemTypes[index];
    }
};

}  // namespace orvale
