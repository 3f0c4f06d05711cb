#pragma once

#include "engine/core/Math.h"

/// The phone's display, as the game's screens must fit it.
namespace orvale::Screen {

/// Width and height in pixels; zero while there is no window.
Vec2 Size();

/// The part of the display that no notch, rounded corner or system bar covers, in pixels from its bottom-left
/// corner, y up. A desktop window has no such thing, so it is the whole window, less the setting
/// "safeAreaInsets" if there is one: {"top": 40, "bottom": 30, "left": 0, "right": 0}, in pixels.
Rect SafeArea();

}  // namespace orvale::Screen
