#pragma once

#include "engine/base/Format.h"
#include "game/app/Game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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
    /// Left at its size by the player on a screen that holds it (see AsThePlayerLeftIt), for the suites that ask.
    bool onScreen = false;
    /// Filling a screen of its own size however short, as a netbook's (see FillingItsScreen), for the suites that ask.
    bool fillsItsScreen = false;
};

/// A window that a player left at its size on a screen that holds it, as a maximised one: the game draws in it as it
/// stands, the shorter canvas of a short window included, where a window of tests grows to the reference shape. One
/// smaller than the player may resize to grows as ever.
inline GameOptions AsThePlayerLeftIt(const Window& window) {
    GameOptions options = WindowOf(window.width, window.height);
    if (window.width >= 540 && window.height >= 720)
        options.screenWidth = window.width, options.screenHeight = window.height;
    return options;
}

/// A window as large as the screen that it fills, as a netbook's of 1024x600 in full screen: its canvas is as short as
/// that screen makes it, where a window of tests that small grows to the reference shape.
inline GameOptions FillingItsScreen(const Window& window) {
    GameOptions options = WindowOf(window.width, window.height);
    options.screenWidth = window.width, options.screenHeight = window.height;
    return options;
}

/// Each of these sizes in English and in Spanish, left at their size by the player (see AsThePlayerLeftIt) where
/// `onScreen`, after the windows in one language only, for a suite's list (`testing::ValuesIn`).
inline std::vector<Window> InBothLanguages(std::initializer_list<std::pair<int, int>> sizes, bool onScreen,
                                           std::initializer_list<Window> inOneLanguage = {}) {
    std::vector<Window> windows(inOneLanguage);
    for (const auto [width, height] : sizes)
        for (const char* language : {"English", "Spanish"}) windows.push_back({width, height, language, onScreen});
    return windows;
}

/// The windows that this game's players left it at, each in both languages and at its size: the tall and the short
/// desktop window, the least ones a laptop leaves, a phone-sized one, full HD and half a laptop's screen.
inline std::vector<Window> WindowsThePlayersLeft() {
    return InBothLanguages({{852, 932}, {800, 720}, {540, 743}, {560, 771}, {480, 854}, {1920, 1080}, {683, 741}},
                           true);
}

/// A test's name for the window it plays in, such as 540x960English.
struct WindowName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return Format("{0}x{1}{2}", info.param.width, info.param.height, info.param.language);
    }
};

/// Runs a suite whose parameter is a Window once in each of these windows, each case named after its window.
#define ORVALE_IN_WINDOWS(suite, ...) \
    INSTANTIATE_TEST_SUITE_P(Windows, suite, testing::Values(__VA_ARGS__), WindowName{})

inline void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height << ' ' << window.language;
}

}  // namespace orvale
