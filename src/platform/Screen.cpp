/*
 * Reports the window's size and takes the configured insets off it.
 */
#include "platform/Screen.h"

#include "engine/base/Settings.h"
#include "engine/qt/Application.h"

namespace orvale::Screen {

Vec2 Size() { return Application::Exists() ? Application::Current().WindowSize() : Vec2{}; }

Rect SafeArea() {
    const Vec2 size = Size();
    const Json insets = Settings::Get("safeAreaInsets");
    if (!insets.IsObject()) return {{}, size};
    const auto inset = [&insets](std::string_view side) { return static_cast<float>(insets[side].DoubleOr()); };
    const Vec2 min{std::min(inset("left"), size.x), std::min(inset("bottom"), size.y)};
    const Vec2 max{size.x - inset("right"), size.y - inset("top")};
    // Oversized insets give an empty area, not a negative one: at width 100, left 70 and right 50
    // put both edges at 70.
    return {min, {std::max(max.x, min.x), std::max(max.y, min.y)}};
}

}  // namespace orvale::Screen
