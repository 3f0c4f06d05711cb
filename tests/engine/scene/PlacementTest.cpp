#include <unistd.h>

#include <cstdio>

#include <QImage>
#include <QQuickItem>

#include "engine/scene/Input.h"
#include "engine/scene/SceneTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace orvale {
namespace {

using PlacementTest = SceneTest;
constexpr Color Red{1, 0, 0, 1};

TEST_F(PlacementTest, TheCanvasGrowsOnOneAxisAndIsBoxedBeyondItsLimits) {
    // Windows take the width up to 16:9, upright ones wider than 3:4 too (a laptop's half screen, 683 x 749, drew the
    // game in a column between bars).
    const std::pair<Vec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},      {{540, 1170}, {1080, 2340}},
                                           {{720, 960}, {1440, 1920}},      {{900, 960}, {1800, 1920}},
                                           {{1920, 1080}, {3413.3f, 1920}}, {{2400, 1152}, {3413.3f, 1920}},
                                           {{1200, 1080}, {2133.3f, 1920}}, {{1000, 1080}, {1777.8f, 1920}}};
    for (const auto& [window, canvas] : cases) {
        app.Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        EXPECT_TRUE(Near(Canvas::Size(), canvas));
        EXPECT_TRUE(Near(Canvas::FromWindow(window / 2), canvas / 2));
    }
}

TEST_F(PlacementTest, AWindowTooSmallToReadInOpensAtTheSmallestThatReadsInItsShape) {
    // Window sizes asked for, and the size that the game takes for each.
    const std::pair<Vec2, Vec2> cases[] = {{{320, 568}, {541, 960}},
                                           {{1024, 600}, {1639, 960}},
                                           {{270, 480}, {540, 960}},
                                           {{540, 960}, {540, 960}},
                                           {{1920, 1080}, {1920, 1080}}};
    const Ref<Node> label = Make("Label { text: \"VIP 3: +5%\"; size: 20 }");
    for (const auto& [asked, taken] : cases) {
        app.Resize(static_cast<int>(asked.x), static_cast<int>(asked.y));
        EXPECT_TRUE(Near(app.WindowSize(), taken)) << asked.x << "x" << asked.y;
        EXPECT_GE(label->GetComponent<Label>()->DrawnSize() * Canvas::DevicePixelsPerUnit(),
                  Canvas::SmallestTextPixels - 0.01f)
            << asked.x << "x" << asked.y;
    }
}

TEST(ShortScreenTest, AWindowBoundedByAShortScreenGivesUpCanvasHeightBeforeTheSmallestTextsSize) {
    // A laptop's screen, the window asked on it, the window the game takes and its canvas. A window never reaches
    // past its screen, so below 960 pixels of height the canvas is as tall as draws a text of 20 units at 10 pixels.
    struct Case {
        Vec2 screen, asked, taken, canvas;
    };
    const Case cases[] = {{{1366, 768}, {540, 960}, {540, 768}, {1080, 1536}},
                          {{1280, 720}, {540, 960}, {540, 720}, {1080, 1440}},
                          {{1366, 768}, {1920, 1080}, {1365, 768}, {2730, 1536}},
                          {{1920, 1080}, {540, 960}, {540, 960}, {1080, 1920}}};
    for (const auto& [screen, asked, taken, canvas] : cases) {
        const std::string where = std::to_string(int(asked.x)) + "x" + std::to_string(int(asked.y)) + " on " +
                                  std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        Application app({.width = static_cast<int>(asked.x),
                         .height = static_cast<int>(asked.y),
                         .screenWidth = static_cast<int>(screen.x),
                         .screenHeight = static_cast<int>(screen.y)});
        DefineTemplate("Inline", "import Orvale\nLabel { text: \"VIP 3: +5%\"; size: 20 }");
        const Ref<Node> label = Instantiate("Inline");
        app.Step();
        EXPECT_TRUE(Near(app.WindowSize(), taken)) << where;
        EXPECT_TRUE(Near(Canvas::Size(), canvas)) << where;
        EXPECT_GE(label->GetComponent<Label>()->DrawnSize() * Canvas::DevicePixelsPerUnit(),
                  Canvas::SmallestTextPixels - 0.01f)
            << where;
        // The player's resize is bounded by the screen too.
        app.Resize(static_cast<int>(taken.x), 2000);
        EXPECT_LE(app.WindowSize().y, screen.y) << where;
        EXPECT_GE(label->GetComponent<Label>()->DrawnSize() * Canvas::DevicePixelsPerUnit(),
                  Canvas::SmallestTextPixels - 0.01f)
            << where;
    }
}

/// How large a label's smallest letters are drawn, in the screen's own pixels, with all that holds it.
float DrawnPixels(const Node& label) {
    return label.GetComponent<Label>()->DrawnSize() * std::abs(label.WorldScale().y) * Canvas::DevicePixelsPerUnit();
}

TEST(ShortScreenTest, ANetbooksShortScreenLiftsTheSmallestTextsOfAPopupDrawnSmallerToTheLeastThatReads) {
    // A popup drawn smaller to fit a short canvas, as a tall dialog is: a small text, a heading that already reads,
    // one with a mixed size, and one whose box is too narrow for it at any larger size.
    const char* const popup = R"(import Orvale
        Node {
            width: 1000; height: 1200
            readonly property real fitScale: 0.8
            scale: fitScale
            VBox {
                name: "body"; width: 1000
                Label { name: "count"; text: "x600"; size: 28; wrap: false }
                Label { name: "heading"; text: "Siguiente recompensa"; size: 60; wrap: false }
                Label { name: "mixed"; text: "Saltar <size=20>0/1</size>"; size: 36; wrap: false }
                Label { name: "boxed"; text: "Gratis"; width: 84; height: 40; size: 28; wrap: false }
            }
        })";
    struct Case {
        Vec2 screen;
        bool lifted;
    };
    for (const auto& [screen, lifted] : {Case{{1024, 600}, true}, Case{{1280, 720}, false}, Case{{540, 960}, false}}) {
        const std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        Application app({.width = static_cast<int>(screen.x),
                         .height = static_cast<int>(screen.y),
                         .screenWidth = static_cast<int>(screen.x),
                         .screenHeight = static_cast<int>(screen.y)});
        DefineTemplate("Inline", popup);
        const Ref<Node> root = Instantiate("Inline");
        for (int frame = 0; frame < 4; ++frame) app.Step();
        const auto named = [&](const char* name) { return root->FindDeep(name); };
        for (const char* name : {"count", "mixed"}) {
            const float pixels = DrawnPixels(*named(name));
            if (lifted) EXPECT_GE(pixels, Canvas::SmallestTextPixels - 0.01f) << name << " on " << where;
            else EXPECT_LE(pixels, 12.f) << name << " on " << where;
        }
        // What reads already keeps its size, and every other screen draws every text at its own.
        EXPECT_FLOAT_EQ(named("heading")->GetComponent<Label>()->DrawnSize(), 60) << where;
        if (!lifted) {
            EXPECT_FLOAT_EQ(named("count")->GetComponent<Label>()->DrawnSize(), 28) << where;
            EXPECT_FLOAT_EQ(named("mixed")->GetComponent<Label>()->DrawnSize(), 20) << where;
        }
        // A larger text takes more room, so what is laid out after it moves down.
        const float taller = named("count")->Height() + named("mixed")->Height();
        EXPECT_EQ(taller > (28 + 36) * 1.2f + 4, lifted) << where;
        // A box without room for the larger letters keeps them at the size that fits, never below its own.
        const Ref<Label> boxed = named("boxed")->GetComponent<Label>();
        EXPECT_GE(boxed->DrawnSize(), lifted ? 28 : 0) << where;
        EXPECT_FLOAT_EQ(boxed->FitScale(), 1) << where;
    }
}

// Between bars the canvas clips what lies beyond it, and a layer that fills the canvas covers every pixel that the clip
// lets through, at a fractional scale too (its test runs again at 125%): no column or row of what lies beneath shows at
// its edges.
TEST_F(PlacementTest, ALayerThatFillsTheCanvasCoversAllThatItsClipShowsBetweenBars) {
    Make(R"(Node {
        anchors.fill: parent
        Rectangle { x: -200; y: -200; width: parent.width + 400; height: parent.height + 400; color: "#00ff00" }
        Rectangle { anchors.fill: parent; color: "#ff0000" }
    })");
    const std::string shot = testing::TempDir() + "/filled_canvas-" + std::to_string(getpid()) + ".png";
    for (const Vec2 window : {Vec2{1536, 849}, Vec2{1537, 850}, Vec2{1229, 653}, Vec2{700, 1800}}) {
        app.Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        app.Step();
        ASSERT_TRUE(app.Screenshot(shot));
        const QImage image(QString::fromStdString(shot));
        ASSERT_FALSE(image.isNull());
        int beneath = 0, red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                beneath += pixel.green() > 128 && pixel.red() < 128;
                red += pixel.red() > 128;
            }
        }
        EXPECT_GT(red, 0);
        EXPECT_EQ(beneath, 0) << "pixels of what lies beneath at " << window.x << "x" << window.y << ", "
                              << image.width() << "x" << image.height() << " on the screen";
    }
    std::remove(shot.c_str());
}

// Between bars the canvas begins and ends on whole pixels of the screen, at a whole scale as at a fractional one (its
// test runs again at 125% and 150%): a canvas that ends a fifth of the way into a pixel, as in a 2560x1061 window,
// lets what lies beneath a scene's letterbox show in that last column.
TEST_F(PlacementTest, BetweenBarsTheCanvasEndsOnWholePixels) {
    const float ratio = Canvas::DevicePixelsPerUnit() / Canvas::PixelsPerUnit();
    for (const Vec2 window : {Vec2{2560, 1061}, Vec2{2400, 720}, Vec2{1537, 850}, Vec2{700, 1800}, Vec2{541, 1300}}) {
        app.Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        app.Step();
        for (const Vec2 corner : {Canvas::ToWindow({0, 0}), Canvas::ToWindow(Canvas::Size())})
            for (const float edge : {corner.x * ratio, corner.y * ratio})
                EXPECT_NEAR(edge, std::round(edge), 0.01f) << "at " << window.x << "x" << window.y;
    }
}

// At a fractional scale every pixel of the screen that the window covers is painted, its last column and row too: the
// renderer paints whole pixels of the window only, and a window whose size in the screen's pixels was not a whole
// number of its own left them black, or half the bars' colour over black (its test runs at 125% and 150%).
TEST_F(PlacementTest, EveryScreenPixelOfTheWindowIsPaintedAtAFractionalScale) {
    Make(R"(Rectangle { anchors.fill: parent; color: "#ff0000" })");
    const std::string shot = testing::TempDir() + "/last_pixels-" + std::to_string(getpid()) + ".png";
    constexpr QRgb Bars = 0x1d3b40;
    // Barred at the sides, below and above, and the canvas reaching every edge; at 125% and 150% none of these is
    // whole in the screen's pixels as asked.
    for (const Vec2 window : {Vec2{1609, 1117}, Vec2{1535, 934}, Vec2{1280, 1005}, Vec2{1281, 711}, Vec2{541, 963}}) {
        app.Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        app.Step();
        ASSERT_TRUE(app.Screenshot(shot));
        const QImage image = QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        int unpainted = 0;
        QPoint first;
        const auto look = [&](int x, int y) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            if (pixel == Bars || pixel == 0xff0000) return;
            if (unpainted++ == 0) first = {x, y};
        };
        for (int y = 0; y < image.height(); ++y) look(image.width() - 1, y);
        for (int x = 0; x < image.width(); ++x) look(x, image.height() - 1);
        EXPECT_EQ(unpainted, 0) << "pixels of the last column or row neither bars nor canvas, asked " << window.x << "x"
                                << window.y << ", " << image.width() << "x" << image.height()
                                << " on the screen, the first at " << first.x() << "," << first.y() << " #" << std::hex
                                << (image.pixel(first) & 0xffffff);
    }
    std::remove(shot.c_str());
}

TEST_F(PlacementTest, AMovedNodeKeepsFollowingItsAnchors) {
    const Ref<Node> node = Make("Node { width: 100; height: 100; anchors.top: parent.top }");
    EXPECT_TRUE(Near(node->Position(), {50, 1870}));
    node->SetAnchoredPosition({10, -20});
    app.Resize(540, 1170);
    EXPECT_TRUE(Near(node->Position(), {60, 2270}));

    node->SetPosition({300, 300});
    node->SetSize({400, 20});
    EXPECT_TRUE(Near(node->Position(), {300, 300}));
}

TEST_F(PlacementTest, AnchoredCornersKeepTheirOffsetsAndFollowTheParent) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Node { id: filled; anchors.fill: parent; anchors.topMargin: 100 }
        Node { id: placed; x: 10; y: 20; width: 100; height: 50 } })");
    const Ref<Node> filled = root->Find("filled");
    const Ref<Node> placed = root->Find("placed");
    EXPECT_TRUE(Near(filled->AnchorMin(), {0, 0}) && Near(filled->AnchorMax(), {1, 1}));
    EXPECT_TRUE(Near(placed->AnchorMin(), {0, 1}) && Near(placed->AnchorMax(), {0, 1}));

    filled->SetAnchors({0.1f, 0.25f}, {0.9f, 0.75f});
    placed->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_TRUE(Near(filled->AnchorMin(), {0.1f, 0.25f}) && Near(filled->AnchorMax(), {0.9f, 0.75f}));
    const std::tuple<Vec2, Rect, Rect> cases[] = {
        {{540, 960}, {{108, 480}, {972, 1340}}, {{550, 890}, {650, 940}}},
        {{540, 1170}, {{108, 585}, {972, 1655}}, {{550, 1100}, {650, 1150}}},
    };
    for (const auto& [window, filledRect, placedRect] : cases) {
        app.Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        EXPECT_TRUE(Near(filled->WorldRect().min, filledRect.min) && Near(filled->WorldRect().max, filledRect.max));
        EXPECT_TRUE(Near(placed->WorldRect().min, placedRect.min) && Near(placed->WorldRect().max, placedRect.max));
    }
}

TEST_F(PlacementTest, WhatIsDrawnIsWhereGameCodeSaysItIs) {
    const Ref<Node> node = Make(R"(Node { width: 200; height: 100; pivot: Qt.point(0, 0); raycast: true
        Rectangle { anchors.fill: parent; color: "red" } })");
    node->SetPosition({500, 500});
    node->SetRotation(90);
    for (const Vec2 scale : {Vec2{2, 0.5f}, Vec2{1.5f, 1.5f}}) {
        node->SetScale(scale);
        const Rect rect = node->WorldRect();
        EXPECT_TRUE(Near(rect.min, {500 - 100 * scale.y, 500}));
        EXPECT_TRUE(Near(rect.max, {500, 500 + 200 * scale.x}));
        for (const auto& [corner, inwards] : {std::pair{rect.min, Vec2{6, 6}}, {rect.max, {-6, -6}}}) {
            EXPECT_EQ(ColorAt(corner + inwards), Red);
            EXPECT_NE(ColorAt(corner - inwards), Red);
            EXPECT_EQ(Input::Raycast(corner + inwards), node);
            EXPECT_FALSE(Input::Raycast(corner - inwards));
        }
    }
}

// A picture that has kept its size on the screen is drawn from a copy at that size; when something above it scales
// or stretches it, it is drawn as one that had that scale from the start. (Shrunk, so that both take their pictures
// at the same resolution.)
TEST_F(PlacementTest, AStillPictureIsDrawnAnewWhenSomethingAboveItScalesIt) {
    for (const Vec2 scale : {Vec2{0.5f, 0.5f}, Vec2{0.7f, 0.4f}}) {
        const Ref<Node> root = Make(R"(Node { anchors.fill: parent
            Node { id: grown; x: 300; y: 900; Sprite { sprite: "ui_disc"; width: 240; height: 240 } }
            Node { id: made; x: 700; y: 900; Sprite { sprite: "ui_disc"; width: 240; height: 240 } } })");
        const Ref<Node> grown = root->Find("grown"), made = root->Find("made");
        const auto drawTwice = [this] {
            for (int frame = 0; frame < 2; ++frame) {
                app.Step();
                app.Draw();
            }
        };
        made->SetScale(scale);
        drawTwice();
        grown->SetScale(scale);
        drawTwice();
        int differ = 0;
        for (int dy = -100; dy <= 100; dy += 8)
            for (int dx = -100; dx <= 100; dx += 8) {
                const Vec2 offset{static_cast<float>(dx), static_cast<float>(dy)};
                differ += ColorAt(grown->Position() + offset) != ColorAt(made->Position() + offset);
            }
        EXPECT_EQ(differ, 0) << scale.x << " by " << scale.y;
        root->Destroy();
        app.Step();
    }
}

// A hidden picture leaves what the renderer draws, and comes back as it was, or as it became while hidden, once it
// is shown again.
TEST_F(PlacementTest, AHiddenPictureComesBackWhenShownAgain) {
    constexpr Color Blue{0, 0, 1, 1};
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Node { id: holder; x: 540; y: 960
            Sprite { id: disc; anchors.centerIn: parent; sprite: "ui_disc"; color: "red"; width: 240; height: 240 } } })");
    const Ref<Node> holder = root->Find("holder"), disc = holder->Find("disc");
    const Vec2 place = holder->Position();
    // At the middle of the disc, and near its edge.
    const auto seen = [&] {
        // The second frame draws still pictures from their copies.
        for (int frame = 0; frame < 2; ++frame) {
            app.Step();
            app.Draw();
        }
        return std::pair(ColorAt(place), ColorAt(place + Vec2{90, 0}));
    };
    struct Case {
        const char* what;
        Ref<Node> hidden;
        std::function<void()> whileHidden;
        Color middle;
        /// None: what lies behind the disc.
        std::optional<Color> edge;
    };
    const Case cases[] = {
        {"itself", disc, [] {}, Red, Red},
        {"its parent", holder, [] {}, Red, Red},
        {"its parent, while its colour changes", holder, [&] { disc->GetComponent<Sprite>()->SetColor(Blue); }, Blue,
         Blue},
        {"its parent, while it shrinks", holder, [&] { disc->SetScale({0.5f, 0.5f}); }, Blue, std::nullopt},
    };
    ASSERT_EQ(seen().first, Red);
    for (const Case& hiding : cases) {
        hiding.hidden->SetActive(false);
        const auto [middle, edge] = seen();
        EXPECT_NE(middle, Red) << hiding.what;
        EXPECT_NE(middle, Blue) << hiding.what;
        hiding.whileHidden();
        EXPECT_EQ(seen().first, middle) << hiding.what;
        hiding.hidden->SetActive(true);
        EXPECT_EQ(seen(), std::pair(hiding.middle, hiding.edge.value_or(edge))) << hiding.what;
    }
    // One that goes while hidden takes what it kept with it.
    holder->SetActive(false);
    seen();
    holder->Destroy();
    EXPECT_NE(seen().first, Blue);
}

TEST_F(PlacementTest, AClipsInsetsCloseItFromItsEdgesAndCanOpenItAgain) {
    // The canvas's y runs up: the node stands from 400 to 600, and its child hangs from its top to 300.
    const Ref<Node> node = Make(R"(Node { width: 200; height: 200; pivot: Qt.point(0, 0); clip: true
        Rectangle { width: 200; height: 300; color: "red" } })");
    node->SetPosition({400, 400});
    EXPECT_EQ(ColorAt({500, 590}), Red);
    EXPECT_EQ(ColorAt({500, 410}), Red);
    EXPECT_NE(ColorAt({500, 380}), Red) << "the clip holds the child in";

    node->SetClipInsets({.top = 20, .bottom = 80});
    EXPECT_NE(ColorAt({500, 590}), Red);
    EXPECT_EQ(ColorAt({500, 560}), Red);
    EXPECT_EQ(ColorAt({500, 490}), Red);
    EXPECT_NE(ColorAt({500, 470}), Red) << "the bottom inset closes over the child";
    EXPECT_TRUE(Near(node->Size(), {200, 200}));

    node->SetClipInsets({});
    EXPECT_EQ(ColorAt({500, 590}), Red);
    EXPECT_EQ(ColorAt({500, 410}), Red);
}

TEST_F(PlacementTest, RaycastsFindTheFrontMostFirstAndPassOverWhatCannotBeHit) {
    const Ref<Node> root = Make(R"(Node { width: 600; height: 600; raycast: true
        Node { id: low; width: 200; height: 200; z: 1; raycast: true }
        Node { id: high; width: 200; height: 200; raycast: true; Node { id: inner; width: 50; height: 50; raycast: true } }
        Node { id: level; width: 200; height: 200; z: 1; raycast: true }
        Node { id: box; width: 100; height: 100; clip: true; Node { id: cut; width: 100; height: 100; raycast: true } }
        Node { id: open; width: 100; height: 100; Node { id: reached; width: 100; height: 100; raycast: true } }
        Node { id: hidden; width: 100; height: 100; visible: false; raycast: true }
        Node { id: excluded; width: 100; height: 100; raycast: true
            Node { id: within; width: 50; height: 50; raycast: true } } })");
    const Vec2 centre = Canvas::Center();
    root->SetPosition(centre);
    const std::pair<const char*, Vec2> places[] = {{"low", {}},
                                                   {"high", {}},
                                                   {"high/inner", {}},
                                                   {"level", {}},
                                                   {"excluded/within", {}},
                                                   {"box", {200, 0}},
                                                   {"box/cut", {100, 0}},
                                                   {"open", {-200, 0}},
                                                   {"open/reached", {-100, 0}},
                                                   {"hidden", {0, 200}},
                                                   {"excluded", {0, -200}}};
    for (const auto& [path, at] : places) root->Find(path)->SetLocalPosition(at);
    const Ref<Node> excluded = root->Find("excluded");
    const auto names = [](const std::vector<Ref<Node>>& hits) {
        std::vector<std::string> all;
        for (const Ref<Node>& hit : hits) all.push_back(hit->Name() == "Inline" ? "root" : hit->Name());
        return all;
    };
    using Names = std::vector<std::string>;
    const std::tuple<Vec2, bool, Names> cases[] = {
        // Higher z first, then of equal z the later sibling, and a child before its parent.
        {{0, 0}, false, {"level", "low", "inner", "high", "root"}},
        {{280, 0}, false, {"root"}},  // only outside the box that clips it
        {{-280, 0}, false, {"reached", "root"}},
        {{0, 200}, false, {"root"}},
        {{0, -200}, false, {"within", "excluded", "root"}},
        {{0, -200}, true, {"root"}},
        {{0, 400}, false, {}},
    };
    for (const auto& [offset, exclude, expected] : cases) {
        EXPECT_EQ(names(Input::RaycastAll(centre + offset, exclude ? excluded : nullptr)), expected)
            << offset.x << ", " << offset.y;
    }

    // More points than one walk takes at a time.
    std::vector<Vec2> points;
    for (int x = -7; x <= 7; ++x)
        for (int y = -3; y <= 3; ++y) points.push_back(centre + Vec2{x * 50.f, y * 100.f});
    const std::vector<std::vector<Ref<Node>>> each = Input::RaycastAll(points, excluded);
    ASSERT_EQ(each.size(), points.size());
    for (size_t at = 0; at < points.size(); ++at)
        EXPECT_EQ(names(each[at]), names(Input::RaycastAll(points[at], excluded))) << at;

    // Cut short at each point's own last target, which may lie in front of, among or behind the others.
    const std::string lastOf[] = {"low", "root", "inner", "nothing"};
    const auto until = Input::RaycastUntil(points, excluded, [&](size_t point, const Node& target) {
        const std::string name = target.Name() == "Inline" ? "root" : target.Name();
        return name == lastOf[point % std::size(lastOf)];
    });
    ASSERT_EQ(until.size(), points.size());
    for (size_t at = 0; at < points.size(); ++at) {
        Names expected = names(each[at]);
        const auto last = std::ranges::find(expected, lastOf[at % std::size(lastOf)]);
        if (last != expected.end()) expected.erase(last + 1, expected.end());
        EXPECT_EQ(names(until[at]), expected) << at;
    }
}

TEST_F(PlacementTest, RaycastsFollowTheOrderAsItChanges) {
    const Ref<Node> root = Make(R"(Node { width: 600; height: 600
        Node { id: a; anchors.fill: parent; raycast: true }
        Node { id: b; anchors.fill: parent; raycast: true }
        Node { id: c; anchors.fill: parent; Node { id: plain; anchors.fill: parent } }
        Node { id: other; anchors.fill: parent } })");
    root->SetPosition(Canvas::Center());
    const auto front = [] {
        const Ref<Node> hit = Input::Raycast(Canvas::Center());
        return hit ? hit->Name() : std::string("nothing");
    };
    const Ref<Node> a = root->Find("a"), b = root->Find("b");
    // Each step changes what is in front of what the step before found.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"b", [] {}},
        {"a", [&] { a->SetOrder(2); }},
        {"b", [&] { b->Item()->setZ(3); }},
        {"a", [&] { b->Item()->setZ(0), a->SetOrder(0), a->SetSiblingIndex(1); }},
        {"plain", [&] { root->Find("c/plain")->SetRaycastTarget(true); }},
        {"b", [&] { root->Find("c")->SetActive(false), root->Find("c")->SetOrder(5), b->SetOrder(1); }},
        {"a", [&] { b->SetParent(root->Find("other"), false), root->Find("other")->SetAsFirstSibling(); }},
        {"b", [&] { root->Find("other")->SetOrder(4); }},
        {"a", [&] { b->Destroy(); }},
        {"nothing", [&] { a->SetRaycastTarget(false); }},
    };
    for (const auto& [expected, change] : steps) {
        change();
        app.Step();
        EXPECT_EQ(front(), expected);
    }
}

TEST_F(PlacementTest, ReparentingKeepsThePlaceAndTheNodeOutlivesItsOldParent) {
    const Ref<Node> root = Make(R"(Node {
        Node { id: from; x: 100; y: 100; width: 300; height: 300; scale: 2; Node { id: item; width: 50; height: 50 } }
        Node { id: to; x: 600; y: 900; width: 100; height: 100; scale: 0.5; rotation: 90 } })");
    const Ref<Node> item = root->Find("from/item");
    const Rect before = item->WorldRect();
    item->SetParent(root->Find("to"));
    root->Find("from")->Destroy();
    app.Step();
    EXPECT_TRUE(Near(item->WorldRect().min, before.min));
    EXPECT_TRUE(Near(item->WorldRect().max, before.max));
}

TEST_F(PlacementTest, LayoutsSkipInactiveChildrenAndAreNeverStale) {
    const Ref<Node> column = Make(R"(VBox { spacing: 10; padding: 5
        Node { id: a; width: 40; height: 100 }
        GridBox { id: grid; columns: 2; spacing: 4; Node {} Repeater { model: 2; Node { width: 50; height: 20 } } }
        Node { id: b; width: 40; height: 30 } })");
    const Ref<Node> b = column->Find("b");
    EXPECT_TRUE(Near(column->Size(), {114, 204}));
    column->Find("a")->SetActive(false);
    column->Find("grid")->Child(0)->Destroy();
    EXPECT_TRUE(Near(b->LayoutPosition(), {37, 35}));
    b->SetAsFirstSibling();
    EXPECT_TRUE(Near(b->LayoutPosition(), {37, 5}));

    b->SetAnchoredPosition({99, 0});
    Layout::ForceRebuild(column);
    EXPECT_TRUE(Near(b->AnchoredPosition(), {}));
}

TEST_F(PlacementTest, LabelsMeasureWithoutTagsAndWrapToTheirWidth) {
    const Ref<Label> label = Make(R"(Label { text: "one two three" })")->GetComponent<Label>();
    const Vec2 line = label->GetNode()->Size();
    label->SetText("one <color=#ff0000>two</color> three");
    EXPECT_EQ(label->GetNode()->Size(), line);
    EXPECT_EQ(label->CharacterCount(), 13);
    label->GetNode()->SetWidth(line.x - 10);
    EXPECT_EQ(label->GetNode()->Height(), 2 * line.y);
    label->SetPlainText("<b>me</b>");
    EXPECT_EQ(label->CharacterCount(), 9);
}

TEST_F(PlacementTest, ABindingOnTheChildrensPlacesSurvivesTheLayoutMovingThem) {
    // A bar as tall as the icons that its room holds whole: which icons it reads depends on where they stand, so a
    // child that moves up makes it read more of them than it ever did. It once crashed the game when the layout moved
    // one up past the others, in a column free to grow and in one of a set height alike.
    for (const char* height : {"", "height: 664"}) {
        const Ref<Node> bar = Make(std::string(R"(Node {
            property real room: 336
            function whole(room) {
                if (icons.height <= room) return icons.height
                let fit = icons.padding
                for (let i = 0; i < icons.children.length; ++i) {
                    const icon = icons.children[i]
                    if (!icon.visible || icon.height <= 0) continue
                    const end = icon.y + icon.height + icons.spacing
                    if (end > room) break
                    fit = Math.max(fit, end)
                }
                return fit
            }
            readonly property real fit: whole(room)
            width: 166
            height: whole(room)
            Behavior on height { NumberAnimation { duration: 180 } }
            Node {
                width: 190; height: parent.height; clip: true
                VBox { id: icons; width: parent.width; padding: 6; spacing: 4; )") +
                                   height + R"(
                    Node { name: "a"; width: 126; height: 160 }
                    Node { name: "d"; width: 126; height: 160; active: false }
                    Node { name: "b"; width: 126; height: 160 }
                    Node { name: "c"; width: 126; height: 160 }
                    Node { width: 126; height: 160; active: false } } } })");
        app.Step();
        const Ref<Node> d = bar->FindDeep("d");
        ASSERT_FLOAT_EQ(bar->FindDeep("c")->LayoutPosition().y, 334) << height;
        // Shown where a pooled icon was last laid out: the layout moves it up to its place.
        d->SetLayoutPosition({32, 334});
        d->SetActive(true);
        EXPECT_FLOAT_EQ(d->LayoutPosition().y, 170) << height;
        EXPECT_FLOAT_EQ(bar->FindDeep("b")->LayoutPosition().y, 334) << height;
        // What the bar reads is the finished column: the icons a and d, not one of them on top of another.
        EXPECT_FLOAT_EQ(bar->Item()->property("fit").toFloat(), 334) << height;
        app.Step();
    }
}

}  // namespace
}  // namespace orvale
