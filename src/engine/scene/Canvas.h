#pragma once

#include "engine/scene/Node.h"

namespace orvale {

/// The surface that screens are laid out on: at least 1080 x 1920 units, longer on one axis to match the window.
/// A window outside 9:21 to 3:4 gets bars.
class Canvas {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    /// The root of the whole tree; its pivot, the world origin of screens, is the bottom-left corner.
    static Node* Root();
    static Vec2 Size();
    static Vec2 Center() { return Size() * 0.5f; }
    static Stream<Vec2> OnResized();

    /// Window pixels to one canvas unit.
    static float PixelsPerUnit();
    /// Window pixels count from the top-left corner, y down.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);
};

}  // namespace orvale
