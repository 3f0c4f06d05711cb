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

/// The window opens as the player last left it, kept as the setting `windowSize` (`{"width": 700, "height": 900,
/// "maximized": true, "x": 120, "y": 40}`, window pixels) in the data folder's settings.json: maximised or full screen
/// if it was, and at the size and the place it had before, which it goes back to when restored; the screen's room still
/// bounds it.
namespace WindowSize {
inline constexpr const char* Setting = "windowSize";
struct Pixels {
    int width, height;
    bool maximized = false;
    bool fullScreen = false;
    /// Where its frame's top-left corner was left, if it was.
    bool placed = false;
    int x = 0, y = 0;
};
Pixels Opening(const GameOptions& options);
/// Keeps the shape, unless it is kept already.
void Keep(const WindowShape& shape);
/// Keeps the window's shape as it changes, should the game then be killed, and when the game is closed or the window
/// loses the focus.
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
