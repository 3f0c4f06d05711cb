#pragma once

#include "game/app/Game.h"

#include <ostream>
#include <string>

namespace orvale {

/// A new game's options in a window of that size.
inline GameOptions WindowOf(int width, int height) {
    GameOptions options;
    options.width = width, options.height = height;
    return options;
}

/// A window's size and the game's language in it, for the tests that play in many.
struct Window {
    int width, height;
    std::string language;
};

inline void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height << ' ' << window.language;
}

}  // namespace orvale
