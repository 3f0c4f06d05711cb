#pragma once

#include "engine/base/Enum.h"

namespace orvale {

/// Which bars of the top HUD are shown, as flags.
ORVALE_ENUM(TopUIType, Empty = 0, Level = 2, Energy = 4, Coin = 8, Jewel = 16, Bingo = 32, Shop = 64, All = 30,
            AllAndShop = 94);

}  // namespace orvale
