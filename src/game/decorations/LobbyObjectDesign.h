#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace orvale {

/// A decoration that the player can own, and the slot of the city that it fits.
struct LobbyObjectDesign {
    std::string Key;
    std::string MapArea;
    int ChangeableIndex = 0;
    std::string NameKey;
    std::string IconKey;
    std::string RewardIconKey;
    /// A further decoration that is granted with this one.
    std::string AdditionalLobbyObject;
    std::string PreviewKey;
    ORVALE_FIELDS(Key, MapArea, ChangeableIndex, NameKey, IconKey, RewardIconKey, AdditionalLobbyObject, PreviewKey)
};

}  // namespace orvale
