#pragma once

#include <string>

namespace orvale {

/// The player has been granted a decoration.
struct AddLobbyObject {
    std::string ObjectKey;
};

/// A decoration has been bought in an event's shop.
struct PurchaseLobbyObjectMsg {
    std::string EventKey;
    std::string ObjectKey;
};

}  // namespace orvale
