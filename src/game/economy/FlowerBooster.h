#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace orvale {

class UserData;

/// Energy recharges faster while enough of a flower event's timed decorations are in bloom.
struct FlowerBooster {
    static constexpr int FlowersNeeded = 11;

    bool active = false;
    /// When the first of the flowers wilts, even if there are too few of them; not set without any.
    DateTime firstEnd;

    /// The flower event that is running, else the one whose booster is still on; empty without either.
    static std::string CurrentEvent(const UserData& user);
    static FlowerBooster Of(const UserData& user, const std::string& eventKey);
    static bool CountsArea(std::string_view areaKey);
};

}  // namespace orvale
