#pragma once

#include "engine/base/Format.h"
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

/// A test's name for the window it plays in, such as 540x960English.
struct WindowName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return Format("{0}x{1}{2}", info.param.width, info.param.height, info.param.language);
    }
};

inline void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height << ' ' << window.language;
}

}  // namespace orvale
