#pragma once

#include "engine/core/Math.h"
#include "engine/core/Stream.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvale {

struct ApplicationOptions {
    /// No window: time passes only through `Step`, and nothing is drawn until a screenshot is taken.
    bool offscreen = true;
    int width = 540;
    int height = 960;
    /// A real window opens maximised or full screen; width and height are then the size that it returns to.
    bool maximized = false;
    bool fullScreen = false;
    /// Where a real window's frame was left, its top-left corner in the desktop's pixels, if it was: it opens there
    /// again while that place is on a screen, and where the window manager puts it otherwise.
    bool placed = false;
    int x = 0;
    int y = 0;
    /// The screen that the window must fit on, in window pixels, as a real window fits on the one it opens on.
    /// Offscreen there is none unless one is given, so that a test can look at the game on a short laptop's screen.
    int screenWidth = 0;
    int screenHeight = 0;
    std::string title;
    /// The name of the sprite that is the window's icon.
    std::string icon;
};

/// How the player has left the window: its size and its frame's place when it is neither maximised nor full screen,
/// and whether it is.
struct WindowShape {
    Vec2 normalSize;
    bool maximized = false;
    bool fullScreen = false;
    /// Whether the window has been framed on a screen, and its frame's top-left corner there.
    bool placed = false;
    Vec2 framePosition;
    bool operator==(const WindowShape&) const = default;
};

/// The window, the scene tree and the frame loop. One at a time; a process may create many in turn.
/// Destroying it destroys every node and the scenes' containers.
class Application {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit Application(const ApplicationOptions& options = {});
    ~Application();

    /// The size, in window pixels, that a window asked `asked` has once the window manager has framed it on a screen
    /// that shows `available` less its panels, its frame `frame` wide and tall in all, if nobody resizes it meanwhile:
    /// the size that it is kept at when the game is left at once.
    static Vec2 FramedSize(Vec2 asked, Vec2 available, Vec2 frame, float devicePixelRatio = 1);

    static bool Exists();
    static Application& Current();
    /// Whether a real window can be opened.
    static bool HasDisplay();
    /// Frees the compiled templates that applications share. Call it last, when looking for leaks.
    static void ReleaseTemplates();
    /// A small window of its own with a message and one button, for what must be said where there is no game to say
    /// it, as when another copy holds the data folder. Returns when the player closes it. Not while an Application
    /// exists.
    static void ShowNotice(std::string_view title, std::string_view message, std::string_view button);

    /// Runs frames on the wall clock until `Quit` or the window is closed.
    int Run();
    /// Runs one frame of the given length.
    void Step(float seconds = FrameTime);
    /// Runs frames until that much time has passed.
    void Advance(float seconds, float frameTime = FrameTime);

    /// True when the window is minimised, false when it comes back.
    static Stream<bool> OnPause();
    static Stream<bool> OnFocus();
    /// The window has been maximised, made full screen or restored, or its normal size has changed: at once for the
    /// first three, a moment after a resize for the last, once it is clear that the resize was no maximising.
    static Stream<Unit> OnShapeChanged();
    /// Once, while the scene is still whole.
    static Stream<Unit> OnQuit();
    /// Raises `OnQuit` at the end of the frame and ends `Run`.
    static void Quit();
    static bool QuitRequested();
    /// For what goes out as the game ends, such as the last save: once the window has closed, `Run` goes on with
    /// frames, the window no longer shown, while `busy` holds, and `seconds` at most.
    static void HoldQuit(std::function<bool()> busy, double seconds);

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);

    // What the system would do, for tests and tools. Positions are window pixels from the top-left corner.

    void InjectPause(bool paused);
    void InjectFocus(bool focused);
    /// Raises `OnQuit` now, as closing the window does.
    void InjectQuit();
    void MouseDown(Vec2 pixel);
    void MouseMove(Vec2 pixel);
    void MouseUp(Vec2 pixel);
    /// Fingers, for gestures that take two.
    void TouchDown(int finger, Vec2 pixel);
    void TouchMove(int finger, Vec2 pixel);
    void TouchUp(int finger, Vec2 pixel);
    void Wheel(Vec2 pixel, float notches);
    void PressBack();
    /// The keys that move about a screen, as a player's keyboard sends them.
    enum class Key { Up, Down, PageUp, PageDown, Home, End };
    void Press(Key key);
    /// Types into the focused field; '\n' is Enter and '\b' Backspace.
    void Type(std::string_view text);
    void Resize(int width, int height);
    Vec2 WindowSize() const;
    WindowShape Shape() const;

    /// Repaints what has changed, as a real window does after a frame.
    void Draw();
    /// Draws the window into a PNG file.
    bool Screenshot(const std::string& path);
    /// Draws the window and reads one pixel.
    Color PixelAt(Vec2 pixel);

private:
    struct Host;
    std::unique_ptr<Host> _host;
};

}  // namespace orvale
