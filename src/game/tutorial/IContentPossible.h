#pragma once

#include "engine/core/Stream.h"

namespace orvale {

/// The gates that keep features shut until the quests have introduced them. The streams give the
/// current answer at once.
class IContentPossible {
public:
    virtual ~IContentPossible() = default;

    virtual bool PossibleBubble() const = 0;
    virtual bool PossibleShopSale() const = 0;
    virtual bool PossibleUnlockItem() const = 0;
    virtual bool PossibleFriends() const = 0;
    virtual bool PossibleGuild() const = 0;
    virtual bool PossibleBook() const = 0;
    virtual Stream<bool> ObsPossibleQuestButton() const = 0;
    virtual Stream<bool> ObsPossibleShopSale() const = 0;
    virtual Stream<bool> ObsPossibleInventory() const = 0;
    virtual Stream<bool> ObsPossibleFriends() const = 0;
    virtual Stream<bool> ObsPossibleGuild() const = 0;
    virtual Stream<bool> ObsPossibleBook() const = 0;
};

}  // namespace orvale
