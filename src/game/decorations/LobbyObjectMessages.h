#pragma once

#include <string>

namespace orvale {

/// The player has been granted a decoration.
struct AddLobbyObject {
    std::string ObjectKey;
};

/// What a slot shows has changed, by the player's choice or because its time was over.
struct ChangeLobbyObjectMsg {
    std::string AreaKey;
    int ObjIndex = 0;
    /// The slot's kind.
    std::string DataKey;
    /// The variant; -1 for none.
    int DataIndex = 0;
};

/// A decoration has been bought in an event's shop.
struct PurchaseLobbyObjectMsg {
    std::string EventKey;
    std::string ObjectKey;
};

}  // namespace orvale
