#pragma once

#include "engine/base/FolderLock.h"
#include "engine/core/Clock.h"
#include "engine/qt/Application.h"

namespace orvale {

struct GameOptions {
    bool offscreen = false;
    int width = 540;
    int height = 960;
    /// Offscreen, the screen that the window must fit on, as a real one on a short laptop's screen; none if 0.
    int screenWidth = 0;
    int screenHeight = 0;
    /// Any template may stand in for the title scene, to be looked at alone.
    std::string firstScene;
};

/// The window opens at the size the player last left it at, kept as the setting `windowSize` (`{"width": 700,
/// "height": 900}`, window pixels) in the data folder's settings.json; the screen's room still bounds it.
namespace WindowSize {
inline constexpr const char* Setting = "windowSize";
struct Pixels {
    int width, height;
};
Pixels Opening(const GameOptions& options);
/// Keeps the size, unless it is kept already.
void Keep(Vec2 size);
/// Keeps the window's size when the game is closed, when the window loses the focus and a moment after a resize.
void KeepWhenLeft();
}  // namespace WindowSize

/// One run of the game, from the load hooks and the title scene to the quit.
class Game {
public:
    /// Throws FolderInUse while another copy runs on the same data folder: each would save over the other.
    explicit Game(const GameOptions& options);

    Application& App() { return _application; }

private:
    FolderLock _dataFolder;
    /// Declared before the application, so that it runs once the scene is gone.
    Finally _resetEngine{&ResetEngine};
    Application _application;
};

}  // namespace orvale
