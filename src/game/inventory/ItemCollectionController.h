#pragma once

#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "engine/core/Task.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class UserData;

/// Remembers which items the player has found or been asked for, and which handbook rewards are taken.
class ItemCollectionController final : public Object {
public:
    static inline Ref<ItemCollectionController> Instance;

    explicit ItemCollectionController(UserData& userData);

    /// Found, whether or not its reward is taken.
    bool HasCollection(ItemType type) const;
    /// Asked for by a quest or seen locked, but never found.
    bool HasCollectionQuest(ItemType type) const;
    bool HasCollectionReward(ItemType type) const;
    void AddCollection(ItemType type);
    void AddCollectionQuest(ItemType type);
    void AddCollectionReward(ItemType type);

    /// Every member of the chain is found.
    bool CheckPerfectCollection(ItemCategory category) const;
    bool HasCollectionReward(ItemCategory category) const;
    void AddCollectionReward(ItemCategory category);

    bool CanClaim(ItemType type) const { return HasCollection(type) && !HasCollectionReward(type); }
    bool CanClaim(ItemCategory category) const {
        return !HasCollectionReward(category) && CheckPerfectCollection(category);
    }
    /// Signals after an item was met or a reward taken.
    Stream<> Changed() const { return _changed; }

    // Items that are also variants of a decoration are new, then seen, then chosen.
    bool IsNewChangeable(ItemType type) const;
    bool IsEverChosenChangeable(ItemType type) const;
    void SetChangeable(ItemType type);
    void ChooseChangeable(ItemType type);

    /// Notes a piece of the fortress puzzle while that event runs.
    void AddFortressCollection(ItemType type);
    /// Grants the decoration of the periodical event whose last plant this is.
    void AddPeriodicalEventCollection(ItemType type);

private:
    void CheckPeriodicalEventCollection();
    /// The plant book on the season of the plant, and then the decoration in its slot.
    Task<> TryShowLobbyObjectView(int index, std::string objectKey);
    void SetState(ItemType type, int state);

    UserData& _userData;
    Subject<> _changed;
};

}  // namespace orvale
