#pragma once

#include "game/app/Game.h"

namespace orvale {

/// A new game's options in a window of that size.
inline GameOptions WindowOf(int width, int height) {
    GameOptions options;
    options.width = width, options.height = height;
    return options;
}

}  // namespace orvale
