/*
 * Checks how a layer is fitted to the part of the screen left free by notches and bars. One test
 * calls Fit with explicit pixel rectangles, the other lets the component read insets from the
 * settings. Both compare world rectangles in canvas units, which are two to a pixel here.
 */
#include "engine/base/Settings.h"
#include "engine/qt/Application.h"
#include "engine/scene/Templates.h"
#include "game/foundation/SafeAreaUtils.h"
#include "platform/Screen.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// Compares corner by corner with a tolerance of 0.05, because shares such as 30/960 go through
// float arithmetic.
testing::AssertionResult Near(Rect actual, Rect expected) {
    if (Distance(actual.min, expected.min) < 0.05f && Distance(actual.max, expected.max) < 0.05f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.min.x << ", " << actual.min.y << " to " << actual.max.x
                                       << ", " << actual.max.y;
}

// The window is 540 x 960 pixels, the canvas 1080 x 1920 units.
TEST(SafeArea, TheLayerTakesTheSafeAreaAsAShareOfTheScreen) {
    const Application app;
    DefineTemplate("SafeLayer", R"(import Orvale
        Node { anchors.fill: parent; Node { id: inner; anchors.fill: parent; anchors.margins: 10 } })");
    struct Case {
        const char* name;
        Rect safeArea;
        Rect anchors;
        Rect layer;
    };
    const Case cases[] = {
        {"whole screen", {{0, 0}, {540, 960}}, {{0, 0}, {1, 1}}, {{0, 0}, {1080, 1920}}},
        {"notch and home bar", {{0, 30}, {540, 920}}, {{0, 30 / 960.f}, {1, 920 / 960.f}}, {{0, 60}, {1080, 1840}}},
        {"sideways notch", {{45, 0}, {513, 960}}, {{45 / 540.f, 0}, {513 / 540.f, 1}}, {{90, 0}, {1026, 1920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Node> layer = Instantiate("SafeLayer");
        // Pixels become shares of the screen, then units: 30 of 960 is 0.03125, and 0.03125 of
        // 1920 is 60.
        SafeAreaUtils::Fit(layer, c.safeArea, {540, 960});
        EXPECT_TRUE(Near(Rect{layer->AnchorMin(), layer->AnchorMax()}, c.anchors));
        EXPECT_TRUE(Near(layer->WorldRect(), c.layer));
        const Rect inner{c.layer.min + Vec2{10, 10}, c.layer.max - Vec2{10, 10}};
        EXPECT_TRUE(Near(layer->Find("inner")->WorldRect(), inner));
        layer->Destroy();
    }
}

TEST(SafeArea, ALayerThatCarriesTheComponentKeepsClearOfTheInsetsFromTheStart) {
    const auto makeLayer = [] {
        DefineTemplate("SafeLayer", R"(import Orvale
            Node { script: "SafeAreaUtils"; anchors.fill: parent; anchors.bottomMargin: 8 })");
        return Instantiate("SafeLayer");
    };
    {
        // The inner scope ends this application before the insets are overridden, so the second
        // one starts with them.
        const Application app;
        EXPECT_TRUE(Near(Screen::SafeArea(), {{0, 0}, {540, 960}}));
        EXPECT_TRUE(Near(makeLayer()->WorldRect(), {{0, 8}, {1080, 1920}}));
    }
    Settings::Override("safeAreaInsets", Json::Object({{"top", 40}, {"bottom", 30}, {"left", 5}}));
    const Application app;
    EXPECT_TRUE(Near(Screen::SafeArea(), {{5, 30}, {540, 920}}));
    // The template's own bottom margin adds to the inset: 30 pixels are 60 units, plus 8 gives 68.
    EXPECT_TRUE(Near(makeLayer()->WorldRect(), {{10, 68}, {1080, 1840}}));
}

}  // namespace
}  // namespace orvale
