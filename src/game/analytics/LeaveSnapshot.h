#pragma once

#include "game/analytics/EventParameters.h"

namespace orvale {

class UserData;

/// The user properties that say where the player stood on leaving the game.
EventParameters LeaveSnapshot(const UserData& save);

}  // namespace orvale
