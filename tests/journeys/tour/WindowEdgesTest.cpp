// What the screens draw keeps to the window's shape: nothing of a picture reaches into the bars beside it, and what
// covers the screen covers all of it, at every aspect.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Sprite.h"
#include "support/Clouds.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

namespace orvale {
namespace {

/// A node's rectangle in window pixels, left to right and top to bottom.
struct Pixels {
    float left, top, right, bottom;
};

Pixels WindowPixelsOf(const Node& node) {
    const Rect rect = Targets::ScreenRect(node);
    const Vec2 a = Canvas::ToWindow(rect.min), b = Canvas::ToWindow(rect.max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Ref<Node> SpriteNamed(const std::string& name) {
    for (const Ref<Sprite>& sprite : Canvas::Root()->GetComponentsInChildren<Sprite>(false))
        if (sprite->SpriteName() == name) return sprite->GetNode();
    return {};
}

/// The pixels of the bar beside the picture, in its own colour: how many stray from the colour at the window's edge.
int StrayPixelsBeside(const QImage& shot, int from, int to) {
    // The version and the player's id stand at the top corners, over the bars.
    const int top = shot.height() / 10;
    const QRgb bar = shot.pixel(to - 1, shot.height() / 2);
    int stray = 0;
    for (int x = std::max(0, from); x < std::min(to, shot.width()); ++x)
        for (int y = top; y < shot.height(); ++y) stray += shot.pixel(x, y) != bar;
    return stray;
}

struct TitleBars : testing::TestWithParam<Window> {};

/// A window wider than the title's picture shows bars of one colour beside it: the trees at its edges stop where the
/// picture does, and hang into neither bar.
TEST_P(TitleBars, TheTitlesSceneryStopsAtItsPicture) {
    GameOptions options = WindowOf(GetParam().width, GetParam().height);
    options.firstScene = "TitleCanvas";
    Driver game{options};
    game.Wait(1);
    const Ref<Node> picture = SpriteNamed("title_lakeside");
    ASSERT_TRUE(picture) << "the title shows no picture";
    const std::string path = Paths::Data("title.png");
    game.Shot(path);
    const QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());
    // A window that its screen drew at more device pixels each, or one too small that grew.
    const float density = shot.width() / (Canvas::Size().x * Canvas::PixelsPerUnit());
    const Pixels drawn = WindowPixelsOf(*picture);
    // A pixel's width clear of the picture's own edge, which the scaling blurs.
    const int left = static_cast<int>(std::floor(drawn.left * density)) - 1;
    const int right = static_cast<int>(std::ceil(drawn.right * density)) + 1;
    ASSERT_GT(shot.width() - right, 4) << "no bar beside the picture in this window";
    EXPECT_EQ(StrayPixelsBeside(shot, right, shot.width()), 0) << "something hangs into the right bar";
    EXPECT_EQ(StrayPixelsBeside(shot, 0, left), 0) << "something hangs into the left bar";
}

ORVALE_IN_WINDOWS(TitleBars, Window{1920, 1080}, Window{1366, 768}, Window{1280, 800});

struct CloudCover : testing::TestWithParam<Window> {};

/// The clouds of a change of screen close over the whole window, whatever its shape, and sway without baring its
/// sides: each bank spans the window from edge to edge for as long as it is on the screen.
TEST_P(CloudCover, SpansTheWholeWindow) {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
    game.StartPastTutorial();
    game.Tap("mainBoardButton");
    constexpr float Frame = 1.f / 30;
    int glances = 0;
    for (float waited = 0; waited < 2; waited += Frame) {
        game.Wait(Frame);
        for (const Ref<Node>& bank : Clouds()) {
            ++glances;
            const Rect rect = Targets::ScreenRect(*bank);
            EXPECT_LE(rect.min.x, 0) << bank->Name() << " leaves the window's left side bare at " << waited << " s";
            EXPECT_GE(rect.max.x, Canvas::Size().x)
                << bank->Name() << " leaves the window's right side bare at " << waited << " s";
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(glances, 0) << "no cloud came";
}

ORVALE_IN_WINDOWS(CloudCover, Window{1280, 1005}, Window{1920, 1080}, Window{540, 960}, Window{1024, 768},
                  Window{2560, 1080});

}  // namespace
}  // namespace orvale
