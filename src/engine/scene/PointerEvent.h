#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace orvale {

class Node;

enum class Axis { Both, Horizontal, Vertical };

/// A press of the keys that scroll a list: the arrows by lines, Page Up and Down by pages, Home and End all the way;
/// positive towards the list's end.
struct ScrollKeys {
    float lines = 0;
    float pages = 0;
};

/// One step of a finger or the mouse, in canvas units with y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// Movement since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; positive is away from the player.
    float wheel = 0;
    bool dragging = false;
    /// The front-most node under the press.
    Ref<Node> hit;
};

}  // namespace orvale
