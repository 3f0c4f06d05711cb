#pragma once

#include "engine/scene/Node.h"

namespace orvale {

/// The surface that screens are laid out on: 1080 x 1920 units, longer on one axis to match the window. A window
/// outside 9:21 to 16:9 gets bars. A window too short to draw 1920
/// units at `SmallestDevicePixelsPerUnit`, on a laptop's short screen, gets a shorter canvas, down to 1080 x 1440. A
/// screen laid out for a phone held upright keeps to the canvas's `PortraitWidth` in the middle of a wider one; the
/// board and the town use the whole width.
class Canvas {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;
    /// The fewest units that a canvas is tall: the reference width in the widest shape, 3:4.
    static constexpr float ShortestHeight = ReferenceWidth * 4 / 3;
    /// The widest shape of the canvas: a wider window gets bars at its sides.
    static constexpr float WidestAspect = 16.f / 9;
    /// The widest shape that a screen laid out for an upright phone takes, in the middle of a wider canvas.
    static constexpr float PortraitAspect = 3.f / 4;
    /// The smallest letters that a player is asked to read, in device pixels: at this size the font's capitals stand
    /// 7 pixels tall and its small letters 5.
    static constexpr float SmallestTextPixels = 10;
    /// The smallest size that a screen gives a text, in canvas units, once it has shrunk to fit its box.
    static constexpr float SmallestTextUnits = 20;
    /// So a window shows at least this many device pixels a unit, and is never smaller than the reference canvas
    /// drawn at it, 540 x 960 device pixels, where the screen has room for that.
    static constexpr float SmallestDevicePixelsPerUnit = SmallestTextPixels / SmallestTextUnits;

    /// The root of the whole tree; its pivot, the world origin of screens, is the bottom-left corner.
    static Node* Root();
    static Vec2 Size();
    static Vec2 Center() { return Size() * 0.5f; }
    /// How wide an upright screen stands on a canvas of this size: all of it, up to 3:4, and never under the
    /// reference width.
    static float PortraitWidth(Vec2 size) {
        return std::min(size.x, std::max(ReferenceWidth, size.y * PortraitAspect));
    }
    static Stream<Vec2> OnResized();

    /// Window pixels to one canvas unit.
    static float PixelsPerUnit();
    /// The screen's own pixels to one canvas unit, which a window scaled for a dense screen has more of.
    static float DevicePixelsPerUnit();
    /// Window pixels count from the top-left corner, y down.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);
};

}  // namespace orvale
