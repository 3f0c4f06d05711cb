#pragma once

#include "game/foundation/Enums.h"

#include <string>

namespace orvale {

/// Points were added to a lobby event.
struct LobbyEventPointEarnedMsg {
    std::string Key;
    LobbyEventType EventType{};
};

/// An event's multiplier time changed: stretched by the player, or run out.
struct MultipleTimeUpdateMsg {
    std::string EventKey;
    bool FromTimer = false;
};

}  // namespace orvale
