/*
 * Scene tests build nodes from QML strings and act on them at canvas points, converted to window
 * coordinates before the application gets the input or reads a pixel.
 */
#pragma once

#include "engine/qt/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "support/Testing.h"

namespace orvale {

/// An offscreen application with templates written inline.
class SceneTest : public testing::Test, public Object {
protected:
    static void Define(std::string_view name, const std::string& qml) { DefineTemplate(name, "import Orvale\n" + qml); }

    static Ref<Node> Make(const std::string& qml) {
        Define("Inline", qml);
        return Instantiate("Inline");
    }

    void Tap(Vec2 point) {
        app.MouseDown(Canvas::ToWindow(point));
        app.MouseUp(Canvas::ToWindow(point));
    }

    // Steps once after each move: from x 0 to 100 in 10 frames, the moves land on 10, 20 and so on
    // to 100. No step follows the release.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        app.MouseDown(Canvas::ToWindow(from));
        for (int frame = 1; frame <= frames; ++frame) {
            app.MouseMove(Canvas::ToWindow(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
            app.Step();
        }
        app.MouseUp(Canvas::ToWindow(to));
    }

    Color ColorAt(Vec2 point) { return app.PixelAt(Canvas::ToWindow(point)); }

    Application app;
};

// The limit is on the distance, not each axis: 0.04 off on both is about 0.057, and fails.
inline testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (Distance(actual, expected) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

}  // namespace orvale
