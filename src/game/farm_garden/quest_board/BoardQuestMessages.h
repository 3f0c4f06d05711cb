#pragma once

#include "engine/base/Enum.h"

namespace orvale {

/// The farm's quest board has changed.
struct FarmBoardUpdate {
    ORVALE_NESTED_ENUM(UpdateType, NewLevel = 0, Open = 1, Complete = 2);

    /// NewLevel: a new period began; Open: a slot received a quest; Complete: a quest was delivered.
    UpdateType Type;
};

/// The flower garden's quest board has changed.
struct FlowerBoardUpdate {
    using UpdateType = FarmBoardUpdate::UpdateType;

    UpdateType Type;
};

}  // namespace orvale
