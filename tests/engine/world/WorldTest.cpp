#include "engine/world/World.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/core/Rest.h"
#include "engine/qt/Application.h"
#include "engine/qt/PictureNode.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/WorldItem.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Collider.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <functional>

namespace orvale {
namespace {

/// Open water all over a world, in chunks of the town's water that overlap as the town's do.
constexpr std::string_view OpenWater = R"(
                Sprite { x: -8; y: -8; sprite: "town_water" } Sprite { x: 0; y: -8; sprite: "town_water" }
                Sprite { x: 8; y: -8; sprite: "town_water" } Sprite { x: -8; y: 0; sprite: "town_water" }
                Sprite { x: 0; y: 0; sprite: "town_water" } Sprite { x: 8; y: 0; sprite: "town_water" }
                Sprite { x: -8; y: 8; sprite: "town_water" } Sprite { x: 0; y: 8; sprite: "town_water" }
                Sprite { x: 8; y: 8; sprite: "town_water" }
)";

/// A red and a blue disc that overlap at (3, 2), in different branches of the tree.
struct WorldTest : testing::Test {
    WorldTest() {
        DefineTemplate("Map", R"(import Orvale
            World { anchors.fill: parent
                Node { x: 2; y: 1; Sprite { name: "red"; x: 1; y: 0.9; sprite: "ui_disc"; color: "red"; script: "Collider" } }
                Node { name: "blueGroup"; mark: true; Sprite { name: "blue"; x: 3; y: 2.1; sprite: "ui_disc"; color: "blue" } }
            })");
        world = Instantiate<World>("Map");
        world->SetCameraPosition({1, 1});
        world->SetCameraSize(5);
    }

    Vec2 Pixel(Vec2 point) { return Canvas::ToWindow(world->WorldToScreen(point)); }
    Color Seen() {
        app.Step();
        return app.PixelAt(Pixel({3, 2}));
    }
    Ref<Node> Find(std::string_view name) { return world->GetNode()->FindDeep(name); }

    static constexpr Color Red = Color::Rgb(0xff0000), Blue = Color::Rgb(0x0000ff);
    Application app;
    Ref<World> world;
};

TEST_F(WorldTest, DrawsByOrderThenByHeightAcrossTheTree) {
    EXPECT_EQ(Seen(), Red);
    Find("blue")->SetPosition({3, 1.8f});
    EXPECT_EQ(Seen(), Blue);
    Find("red")->SetOrder(1);
    EXPECT_EQ(Seen(), Red);
    Find("red")->Destroy();
    EXPECT_EQ(Seen(), Blue);
    world->SetMarksVisible(false);
    EXPECT_NE(Seen(), Blue);
    world->SetMarksVisible(true);
    EXPECT_EQ(Seen(), Blue);
    Find("blueGroup")->SetActive(false);
    EXPECT_NE(Seen(), Blue);
}

TEST_F(WorldTest, APictureStaysWhereTheCameraShowsItWhileTheCameraMoves) {
    EXPECT_EQ(Seen(), Red);
    // Each frame moves every picture on the screen, and the whole picture is drawn again.
    for (const auto& [position, size] : {std::pair<Vec2, float>{{1.5f, 1}, 5}, {{2, 1.5f}, 5}, {{2.5f, 2}, 3}}) {
        world->SetCameraPosition(position);
        world->SetCameraSize(size);
        EXPECT_EQ(Seen(), Red) << position.x << ", " << position.y;
        EXPECT_NE(app.PixelAt(Pixel({4.5f, 2})), Red);
    }
}

// While the camera stands still a frame visits only the nodes that changed; what it draws is what a visit of the
// whole tree draws: a sort group in tree order, a picture that comes into view or into the tree, one that leaves.
TEST_F(WorldTest, AStillCameraDrawsChangesOfTreeOrderAndOfWhatIsInView) {
    DefineTemplate("Pair", R"(import Orvale
        Node { sortGroup: true; order: 2
            Sprite { name: "first"; x: 3; y: 2; sprite: "ui_disc"; color: "green" }
            Sprite { name: "second"; x: 3; y: 2; sprite: "ui_disc"; color: "yellow" }
            Sprite { name: "far"; x: 40; y: 2; sprite: "ui_disc"; color: "white"; order: 1 }
        })");
    Instantiate("Pair", world->GetNode());
    constexpr Color Green = Color::Rgb(0x008000), Yellow = Color::Rgb(0xffff00), White = Color::Rgb(0xffffff);
    EXPECT_EQ(Seen(), Yellow);
    // The first frame of a still camera visits the whole tree.
    EXPECT_EQ(Seen(), Yellow);
    Find("first")->SetAsLastSibling();
    EXPECT_EQ(Seen(), Green);
    Find("first")->SetPosition({3, 1.5f});
    EXPECT_EQ(Seen(), Green);
    Find("far")->SetPosition({30, 2});
    EXPECT_EQ(Seen(), Green);
    Find("far")->SetPosition({3, 2});
    EXPECT_EQ(Seen(), White);
    Find("far")->Destroy();
    EXPECT_EQ(Seen(), Green);
    Find("first")->SetActive(false);
    EXPECT_EQ(Seen(), Yellow);
    Find("first")->SetActive(true);
    EXPECT_EQ(Seen(), Green);
    Find("second")->Destroy();
    Find("first")->Destroy();
    EXPECT_EQ(Seen(), Red);
}

// While the camera moves the world keeps what it found of the whole tree and mends it where nodes change; what it
// draws is what a visit of the whole tree draws: siblings put in another order, as a pool does with the particles it
// uses again, a branch switched off and on, pictures that join a branch, the top or another branch.
TEST_F(WorldTest, AMovingCameraDrawsChangesOfTreeOrderAsTheWholeTreeWould) {
    DefineTemplate("Pool", R"(import Orvale
        Node { name: "pool"; sortGroup: true; order: 2
            Sprite { name: "first"; x: 3; y: 2; sprite: "ui_disc"; color: "green" }
            Node { name: "inner"
                Sprite { name: "second"; x: 3; y: 2; sprite: "ui_disc"; color: "yellow" }
                Sprite { x: 30; y: 2; sprite: "ui_disc"; color: "white" }
            }
        })");
    DefineTemplate("Spark", R"(import Orvale
        Sprite { x: 3; y: 2; sprite: "ui_disc"; color: "white" })");
    const Ref<Node> pool = Instantiate("Pool", world->GetNode());
    constexpr Color Green = Color::Rgb(0x008000), Yellow = Color::Rgb(0xffff00), White = Color::Rgb(0xffffff);
    float step = 0;
    const auto seen = [&] {
        step += 0.01f;
        world->SetCameraPosition({1 + step, 1});
        return Seen();
    };
    EXPECT_EQ(seen(), Yellow);
    EXPECT_EQ(seen(), Yellow);
    Find("first")->SetAsLastSibling();
    EXPECT_EQ(seen(), Green) << "siblings in another order";
    Find("inner")->SetActive(false);
    EXPECT_EQ(seen(), Green);
    Find("first")->SetAsFirstSibling();
    Find("inner")->SetActive(true);
    EXPECT_EQ(seen(), Yellow) << "a branch switched on again";
    const Ref<Node> spark = Instantiate("Spark", Find("inner"));
    EXPECT_EQ(seen(), White) << "a picture that joins a branch at its end";
    spark->SetAsFirstSibling();
    EXPECT_EQ(seen(), Yellow) << "and moves to its start";
    spark->SetParent(pool);
    EXPECT_EQ(seen(), White) << "or to another branch";
    spark->Destroy();
    EXPECT_EQ(seen(), Yellow);
    const Ref<Node> top = Instantiate("Spark", world->GetNode());
    top->SetOrder(3);
    EXPECT_EQ(seen(), White) << "a picture that joins the top";
    top->SetActive(false);
    EXPECT_EQ(seen(), Yellow);
    for (int frame = 0; frame < 3; ++frame) {
        top->SetActive(frame % 2 == 0);
        Find("first")->SetAsLastSibling();
        EXPECT_EQ(seen(), frame % 2 == 0 ? White : Green) << frame;
    }
}

// Branches that join the end of a branch one after another, as the town's areas do as they are loaded, each find
// room after the last and are drawn over those before them, in tree order within the sort group.
TEST_F(WorldTest, BranchesJoiningOneAfterAnotherAreDrawnInTreeOrder) {
    DefineTemplate("Areas", R"(import Orvale
        Node { name: "areas"; sortGroup: true; order: 2 })");
    DefineTemplate("Area", R"(import Orvale
        Node { Node { Sprite { x: 3; y: 2; sprite: "ui_disc" } } })");
    const Ref<Node> areas = Instantiate("Areas", world->GetNode());
    constexpr Color Green = Color::Rgb(0x00ff00), Yellow = Color::Rgb(0xffff00);
    float step = 0;
    for (int joined = 0; joined < 40; ++joined) {
        const Ref<Node> area = Instantiate("Area", areas);
        area->GetComponentInChildren<Sprite>()->SetColor(joined % 2 ? Yellow : Green);
        step += 0.01f;
        world->SetCameraPosition({1 + step, 1});
        EXPECT_EQ(Seen(), joined % 2 ? Yellow : Green) << joined;
    }
}

// A picture that only moves keeps the look it has; one whose look changes shows the new one, whether it moved in the
// same frame or changed while out of view and came back.
TEST_F(WorldTest, APictureShowsItsLookAsItIsWhenItMovesChangesOrComesBack) {
    const Ref<Sprite> red = Find("red")->GetComponent<Sprite>();
    EXPECT_EQ(Seen(), Red);
    red->GetNode()->SetPosition({3, 1.95f});
    EXPECT_EQ(Seen(), Red);
    constexpr Color Green = Color::Rgb(0x00ff00), Yellow = Color::Rgb(0xffff00);
    red->SetColor(Green);
    red->GetNode()->SetPosition({3, 1.9f});
    EXPECT_EQ(Seen(), Green) << "moved and changed in one frame";
    // Another picture comes into view as it leaves, and leaves as it comes back, so that the world draws as many
    // pictures all along.
    DefineTemplate("Other", R"(import Orvale
        Sprite { x: 30; y: 2; sprite: "ui_disc"; color: "white" })");
    const Ref<Node> other = Instantiate("Other", world->GetNode());
    EXPECT_EQ(Seen(), Green);
    red->GetNode()->SetPosition({30, 1.9f});
    other->SetPosition({0, 0});
    EXPECT_EQ(Seen(), Blue);
    red->SetColor(Yellow);
    EXPECT_EQ(Seen(), Blue);
    red->GetNode()->SetPosition({3, 1.9f});
    other->SetPosition({30, 2});
    EXPECT_EQ(Seen(), Yellow) << "changed out of view";
    red->GetNode()->SetActive(false);
    EXPECT_EQ(Seen(), Blue);
    red->SetColor(Green);
    red->GetNode()->SetActive(true);
    EXPECT_EQ(Seen(), Green) << "changed while switched off";
}

// What has stood still for a while is drawn on tiles, beneath whatever moves, and a tile again when what lies on it
// changes.
TEST_F(WorldTest, WhatStandsStillIsDrawnOnTilesAsItWasAndAgainOnceItChanges) {
    // Something always moves in a town, far from the two discs, so the world is drawn in every frame.
    DefineTemplate("Walker", R"(import Orvale
        Sprite { x: -1; y: -0.5; sprite: "ui_disc"; color: "green"; order: 9 })");
    const Ref<Node> walker = Instantiate("Walker", world->GetNode());
    Tweens::MoveBy(walker, {0.5f, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo);
    const auto settled = [this] {
        app.Advance(1);
        return Seen();
    };
    EXPECT_EQ(Seen(), Red);
    // Beside the discs, on their tiles: the window's backdrop, whether the tiles are drawn yet or not.
    const Color backdrop = app.PixelAt(Pixel({1.2f, 2.8f}));
    EXPECT_EQ(settled(), Red);
    EXPECT_EQ(app.PixelAt(Pixel({1.2f, 2.8f})), backdrop) << "what the tiles leave clear shows what lies below";
    Find("red")->SetActive(false);
    EXPECT_EQ(Seen(), Blue) << "a tile is drawn again when a picture leaves it";
    Find("red")->SetActive(true);
    EXPECT_EQ(settled(), Red);
    Find("blue")->SetPosition({3, 1.8f});
    EXPECT_EQ(Seen(), Blue);
    EXPECT_EQ(settled(), Blue);
    Find("red")->SetOrder(1);
    EXPECT_EQ(settled(), Red);
    Tweens::Scale(Find("red"), 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    EXPECT_EQ(settled(), Red) << "what moves stays above what stands still";
    Find("red")->Destroy();
    EXPECT_EQ(settled(), Blue);
    Find("blue")->SetActive(false);
    EXPECT_NE(settled(), Blue);
}

// The tiles at the view's edge reach beyond it, with what lies there: a figure there that stirs and settles, leaving
// the ground and joining it again, draws no tile again until the view reaches where it was or is.
TEST_F(WorldTest, APictureThatStirsBeyondTheViewDrawsNoTileUntilTheViewReachesIt) {
    DefineTemplate("Walker", R"(import Orvale
        Sprite { x: -1; y: -0.5; sprite: "ui_disc"; color: "green"; order: 9 })");
    Tweens::MoveBy(Instantiate("Walker", world->GetNode()), {0.5f, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo);
    DefineTemplate("Beyond", R"(import Orvale
        Sprite { sprite: "ui_disc"; color: "magenta"; scale: 0.25 })");
    const Ref<Node> beyond = Instantiate("Beyond", world->GetNode());
    // Drawn in every frame, as a window draws.
    const auto play = [&](float seconds) {
        for (float passed = 0; passed < seconds; passed += Application::FrameTime) Seen();
    };
    // The view's right edge just past the start of a tile, which then reaches almost a whole tile beyond it; the
    // picture lies there, clear of the view, and moves by more than its width.
    const float unit = (Pixel({1, 0}) - Pixel({0, 0})).x;
    const float half = world->ViewRect().Size().x / 2;
    world->SetCameraPosition({(std::ceil((world->CameraPosition().x + half) * unit / 256) * 256 + 8) / unit - half, 1});
    const float width = beyond->Size().x / 4;
    const float edge = world->ViewRect().max.x;
    ASSERT_LT(3.5f * width * unit, 240) << "the disc is too large for a tile";
    const Vec2 was{edge + width, 1}, is{edge + 2.5f * width, 1};
    beyond->SetPosition(was);
    play(1);
    const int64_t drawn = WorldItem::TilesDrawn();
    Tweens::MoveBy(beyond, is - was, 0.1f);
    play(1);
    EXPECT_EQ(WorldItem::TilesDrawn(), drawn);

    // Once in view, it shows where it is, and nothing where it was.
    constexpr Color Magenta = Color::Rgb(0xff00ff);
    world->SetCameraPosition(world->CameraPosition() + Vec2{4 * width, 0});
    Seen();
    EXPECT_GT(WorldItem::TilesDrawn(), drawn);
    EXPECT_EQ(app.PixelAt(Pixel(is)), Magenta);
    EXPECT_NE(app.PixelAt(Pixel(was)), Magenta);
}

TEST_F(WorldTest, PicturesKeptOffTheGroundByOneBelowThatMovesJoinItAsTheyWereWhileTheCameraMoves) {
    // The blue disc lies below the red one: while it grows and shrinks, the red one waits off the ground, and joins
    // it once the blue one has stood still for a while.
    Tweens::Scale(Find("blue"), 1.2f, 0.25f).SetLoops(2, LoopType::Yoyo);
    for (int frame = 0; frame < 120; ++frame) {
        world->SetCameraPosition({1 + 0.005f * static_cast<float>(frame % 40), 1});
        SCOPED_TRACE(frame);
        ASSERT_EQ(Seen(), Red);
        ASSERT_EQ(app.PixelAt(Pixel({3, 2.65f})), Blue);
    }
}

// A still picture drawn after one that moves, and over it, stays off the ground and above it, as does one over that
// one; a still picture apart from them may join the ground, over what lies there before it. Either way the town looks
// as it does with no ground.
TEST_F(WorldTest, StillPicturesOverOneThatMovesStayAboveItAsWithNoGround) {
    DefineTemplate("Row", R"(import Orvale
        Node {
            Sprite { name: "moving"; x: 1; y: 1; sprite: "ui_disc"; color: "green"; order: 1 }
            Sprite { name: "over"; x: 1.8; y: 1; sprite: "ui_disc"; color: "yellow"; order: 2 }
            Sprite { name: "overThat"; x: 2.6; y: 1; sprite: "ui_disc"; color: "white"; order: 3 }
            Sprite { name: "beneath"; x: 1.8; y: -1; sprite: "ui_disc"; color: "blue" }
            Sprite { name: "apart"; x: 1; y: -1; sprite: "ui_disc"; color: "magenta"; order: 2 }
        })");
    Find("red")->SetActive(false);
    Find("blueGroup")->SetActive(false);
    Instantiate("Row", world->GetNode());
    const Ref<Node> moving = Find("moving");
    constexpr Color Green = Color::Rgb(0x008000), Yellow = Color::Rgb(0xffff00), White = Color::Rgb(0xffffff),
                    Magenta = Color::Rgb(0xff00ff);
    const auto pan = [&](int frame) {
        world->SetCameraPosition({1 + 0.005f * static_cast<float>(frame % 20), 1});
        app.Step();
    };
    // What the window shows. The ground's tiles blend what lies on them before the window does, which may round the
    // edges of pictures a shade apart: the two must match within that.
    Files::CreateFolder(Paths::Data());
    const auto seen = [&] {
        const std::string path = Paths::Data("seen.png");
        EXPECT_TRUE(app.Screenshot(path));
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
    };
    const auto unlike = [](const QImage& one, const QImage& other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
                count += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                         std::abs(qBlue(a) - qBlue(b)) > 2;
            }
        return count;
    };
    struct Case {
        const char* name;
        std::function<void(int)> move;
    };
    const Case cases[] = {
        {"throbs", [&](int frame) { moving->SetScale(frame % 2 ? 1.15f : 1); }},
        {"steps aside", [&](int frame) { moving->SetPosition({frame % 2 ? 1.15f : 1, 1}); }},
        {"throbs under one that throbs too",
         [&](int frame) {
             moving->SetScale(frame % 2 ? 1.15f : 1);
             Find("overThat")->SetScale(frame % 2 ? 1 : 1.1f);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        moving->SetScale(1);
        moving->SetPosition({1, 1});
        Find("overThat")->SetScale(1);
        // All stand still long enough to lie on the ground.
        for (int frame = 0; frame < 60; ++frame) {
            pan(frame);
            ASSERT_EQ(app.PixelAt(Pixel({1.4f, 1})), Yellow) << frame;
        }
        for (int frame = 0; frame < 60; ++frame) {
            test.move(frame);
            pan(frame);
            SCOPED_TRACE(frame);
            ASSERT_EQ(app.PixelAt(Pixel({1.4f, 1})), Yellow);
            ASSERT_EQ(app.PixelAt(Pixel({2.2f, 1})), White);
            ASSERT_EQ(app.PixelAt(Pixel({0.6f, 1})), Green);
            ASSERT_EQ(app.PixelAt(Pixel({1.4f, -1})), Magenta);
            ASSERT_EQ(app.PixelAt(Pixel({2.2f, -1})), Blue);
        }
        const QImage onGround = seen();
        // A zoom that has just changed lays nothing on the ground. Its pictures show their art at the size it is
        // back to in the frame after.
        world->SetCameraSize(5.01f);
        for (int frame = 0; frame < 3; ++frame) {
            app.Step();
            app.PixelAt(Pixel({0, 0}));
            world->SetCameraSize(5);
        }
        const QImage noGround = seen();
        ASSERT_EQ(onGround.size(), noGround.size());
        EXPECT_EQ(unlike(onGround, noGround), 0) << "pixels unlike those drawn with no ground";
    }
}

// The ground's tiles meet without a gap wherever the camera stands, in windows whose canvas is drawn at a fractional
// scale: at 783x960 a column of the window's backdrop showed between two of them, a pixel wide, across the town.
TEST(WorldGround, TilesMeetWithoutAGapInWindowsOfEverySize) {
    for (const auto& [width, height] :
         {std::pair{783, 960}, std::pair{841, 1030}, std::pair{1366, 768}, std::pair{1536, 864}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Application app({.width = width, .height = height});
        // Open water all over, in chunks that overlap as the town's do.
        DefineTemplate("Lake", R"(import Orvale
            World { anchors.fill: parent
)" + std::string(OpenWater) + R"(
                Sprite { name: "walker"; x: 0; y: 0; sprite: "ui_disc"; color: "red"; order: 9; scale: 0.01 }
            })");
        const Ref<World> world = Instantiate<World>("Lake");
        world->SetCameraSize(5);
        Tweens::MoveBy(world->GetNode()->FindDeep("walker"), {0.5f, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo);
        app.Advance(1);
        Files::CreateFolder(Paths::Data());
        const std::string path = Paths::Data("lake.png");
        int gaps = 0;
        // The camera comes to rest at places a small fraction of a pixel apart, across a whole pixel and more, so
        // that the tiles' edges fall at every fraction of one.
        const float pixel = 1 / (world->Zoom() * Canvas::PixelsPerUnit());
        for (int step = 0; step < 40 && gaps == 0; ++step) {
            world->SetCameraPosition(Vec2{1, 0.7f} * (pixel * 0.0347f * static_cast<float>(step)));
            app.Advance(0.2f);
            ASSERT_TRUE(app.Screenshot(path));
            const QImage seen = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
            const QRgb water = seen.pixel(seen.width() / 3, seen.height() / 3);
            const auto unlike = [&](int x, int y) {
                const QRgb at = seen.pixel(x, y);
                if (qRed(at) > qGreen(at)) return false;  // the walker, and its edges blended with the water
                return std::abs(qRed(at) - qRed(water)) + std::abs(qGreen(at) - qGreen(water)) +
                           std::abs(qBlue(at) - qBlue(water)) >
                       24;
            };
            // Across the canvas, short of the bars that a window of another shape leaves at its sides.
            // In the screen's own pixels, which a desktop scaled to 150% or 200% has more of than the window's.
            const float device = static_cast<float>(seen.width()) / app.WindowSize().x;
            const Vec2 corner = Canvas::ToWindow({0, Canvas::Size().y}) * device,
                       far = Canvas::ToWindow({Canvas::Size().x, 0}) * device;
            const int left = static_cast<int>(corner.x) + 2, right = static_cast<int>(far.x) - 2;
            const int top = static_cast<int>(corner.y) + 2, bottom = static_cast<int>(far.y) - 2;
            for (const int y : {top + (bottom - top) / 4, (top + bottom) / 2, bottom - (bottom - top) / 4})
                for (int x = left; x < right; ++x)
                    if (unlike(x, y) && gaps++ == 0)
                        ADD_FAILURE() << "a gap at " << x << "," << y << ", step " << step << " #" << std::hex
                                      << seen.pixel(x, y) << std::dec;
            for (const int x : {left + (right - left) / 4, (left + right) / 2, right - (right - left) / 4})
                for (int y = top; y < bottom; ++y)
                    if (unlike(x, y) && gaps++ == 0)
                        ADD_FAILURE() << "a gap at " << x << "," << y << ", step " << step << " #" << std::hex
                                      << seen.pixel(x, y) << std::dec;
        }
        EXPECT_EQ(gaps, 0);
    }
}

// The ground and the pictures off it share one resampled copy of an art at a size, which goes once nobody holds it:
// the town's copies go with the town.
TEST(WorldGround, PicturesOfOneArtAndSizeShareOneCopyWhileAnyHoldsIt) {
    QImage art(64, 48, QImage::Format_ARGB32_Premultiplied);
    art.fill(qRgba(200, 100, 50, 255));
    QImage copy = FittedCopy(art, {32, 24});
    ASSERT_EQ(copy.size(), QSize(32, 24));
    EXPECT_EQ(copy.pixel(16, 12), qRgba(200, 100, 50, 255));
    EXPECT_EQ(FittedCopy(art, {32, 24}, false).cacheKey(), copy.cacheKey()) << "one copy while it is held";
    EXPECT_TRUE(FittedCopy(art, {30, 24}, false).isNull()) << "none made at another size";
    EXPECT_EQ(FittedCopy(art, {64, 48}, false).cacheKey(), art.cacheKey()) << "the art itself at its own size";
    LetGoOfFittedCopies();
    EXPECT_EQ(FittedCopy(art, {32, 24}, false).cacheKey(), copy.cacheKey()) << "kept while it is held";
    copy = {};
    LetGoOfFittedCopies();
    EXPECT_TRUE(FittedCopy(art, {32, 24}, false).isNull()) << "kept once nobody holds it";
}

// A town that nobody touches stands still: its insects end their round and hover, until the camera moves or a finger
// touches the screen.
TEST_F(WorldTest, ATownAtRestHoldsItsLoopsTillTheCameraOrATouchWakesIt) {
    DefineTemplate("Insect", R"(import Orvale
        Node { id: insect; x: -2; y: 1; script: "Animator"; property string initial: "Roam"; property var clips: [
            { name: "Roam", duration: 1.7, loop: true, tracks: [{ node: insect, x: [0, 0.6, 0], rotation: [0, 20, 0] }] }]
            Sprite { sprite: "ui_disc"; color: "yellow" } })");
    const Ref<Node> insect = Instantiate("Insect", world->GetNode());
    const auto pose = [&] { return std::pair(insect->AnchoredPosition().x, insect->Rotation()); };
    const auto moves = [&] {
        const auto before = pose();
        app.Advance(0.3f);
        return pose() != before;
    };

    app.Advance(Rest::AfterSeconds + 2);
    EXPECT_TRUE(Rest::Now());
    EXPECT_EQ(pose(), std::pair(0.f, 0.f)) << "at the first pose of its round";
    EXPECT_FALSE(moves());

    world->SetCameraPosition({1.5f, 1});
    EXPECT_TRUE(moves()) << "a camera that moves wakes it";
    EXPECT_FALSE(Rest::Now());
    app.Advance(Rest::AfterSeconds + 2);
    ASSERT_FALSE(moves());

    app.MouseDown(Pixel({0, 0}));
    app.MouseUp(Pixel({0, 0}));
    EXPECT_TRUE(moves()) << "so does a touch";

    world->GetNode()->SetActive(false);
    world->GetNode()->SetActive(true);
    EXPECT_TRUE(moves());
    app.Advance(Rest::AfterSeconds + 2);
    ASSERT_FALSE(moves());
    world->GetNode()->SetActive(false);
    app.Advance(0.1f);
    EXPECT_FALSE(Rest::Now()) << "a map that is not shown allows no rest";
}

// The first frames of a pan bring in the most art at once: a camera that stands decodes what lies just outside its
// view ahead, so that those frames find it ready, and leaves what lies further off alone.
TEST_F(WorldTest, ACameraThatStandsDecodesTheArtJustOutsideItsViewAhead) {
    const auto kept = [](const QString& name) {
        // At whichever halving it was decoded.
        const SpriteLibrary::KeptOnly only;
        for (int halvings = 0; halvings <= 8; ++halvings)
            if (!SpriteLibrary::Image(name, std::exp2(-halvings)).isNull()) return true;
        return false;
    };
    const auto frame = [&] {
        app.Step();
        app.Draw();
    };
    frame();
    const Rect view = world->ViewRect();
    const auto place = [&](const char* name, const char* sprite, float x) {
        DefineTemplate(name, Format("import Orvale\nSprite {{ sprite: \"{0}\" }}", sprite));
        Instantiate(name, world->GetNode())->SetPosition({x, view.Center().y});
    };
    // Nothing else in this test asks for either.
    place("Seats", "town_wedding_seats", view.max.x + 1);
    place("Banquet", "town_banquet", view.max.x + 3 * view.Size().x);
    ASSERT_FALSE(kept("town_wedding_seats"));
    QElapsedTimer waited;
    for (waited.start(); !kept("town_wedding_seats") && waited.elapsed() < 20'000;) frame();
    EXPECT_TRUE(kept("town_wedding_seats")) << "beside the view";
    EXPECT_EQ(world->ViewRect(), view);
    SpriteLibrary::AwaitForesight();
    EXPECT_FALSE(kept("town_banquet")) << "three views away";
}

// A tile of the ground reaches past the view. A picture that lies only on that part, and whose art is not at hand, is
// left off it rather than made in the frame, and is on it once it comes into view: a pan's first sweep brings in many
// such at once.
TEST_F(WorldTest, ArtBeyondTheViewWaitsForTheTileToComeIntoViewWhenItIsNotAtHand) {
    DefineTemplate("Walker", R"(import Orvale
        Sprite { x: -1; y: -0.5; sprite: "ui_disc"; color: "green"; order: 9; scale: 0.2 })");
    Tweens::MoveBy(Instantiate("Walker", world->GetNode()), {0.3f, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo);
    // The view's right edge halfway across a tile, so that the tile reaches well past it.
    const float pixel = 1 / (world->Zoom() * Canvas::DevicePixelsPerUnit());
    const float edge = world->ViewRect().max.x / pixel;
    const float tile = 256;
    world->SetCameraPosition({1 + (std::floor(edge / tile) * tile + tile / 2 - edge) * pixel, 1});
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            app.Step();
            app.Draw();
        }
    };
    // Drawn long enough for what stands still to lie on the ground.
    frames(40);
    SpriteLibrary::AwaitForesight();

    // A colour that nothing else in these tests gives the disc: the library has it only once it has coloured it.
    const SpriteLook look{.tint = qRgb(0x12, 0x34, 0x56)};
    const auto coloured = [&] {
        const SpriteLibrary::KeptOnly only;
        for (int halvings = 0; halvings <= 8; ++halvings)
            if (!SpriteLibrary::Image("ui_disc", std::exp2(-halvings), look).isNull()) return true;
        return false;
    };
    const Rect view = world->ViewRect();
    DefineTemplate("Beyond", R"(import Orvale
        Sprite { sprite: "ui_disc"; color: "#123456"; scale: 0.3 })");
    const Ref<Node> beyond = Instantiate("Beyond", world->GetNode());
    const float reach = 48 * pixel;
    beyond->SetPosition({view.max.x + reach, view.Center().y});
    frames(3);
    ASSERT_EQ(world->ViewRect(), view);
    EXPECT_FALSE(coloured()) << "made for a part of a tile that is not seen";

    world->SetCameraPosition(world->CameraPosition() + Vec2{2 * reach, 0});
    app.Step();
    EXPECT_EQ(app.PixelAt(Pixel(beyond->Position())), Color::Rgb(0x123456));
    EXPECT_TRUE(coloured());
}

TEST_F(WorldTest, EveryPressOfAColliderEndsWithARelease) {
    std::vector<bool> releases;
    Find("red")->GetComponent<Collider>()->OnRelease().Subscribe(world, [&](bool over) { releases.push_back(over); });
    for (const auto& [down, up] : {std::pair<Vec2, Vec2>{{3, 2}, {3, 2}}, {{3, 2}, {0, 0}}, {{0, 0}, {3, 2}}}) {
        app.MouseDown(Pixel(down));
        app.Step();
        app.MouseMove(Pixel(up));
        app.MouseUp(Pixel(up));
        app.Step();
    }
    EXPECT_EQ(releases, (std::vector{true, false}));
}

/// Colliders overlap, as the boxes of a decoration's spot and of the tree beside it: a press goes to one whose own
/// picture lies under the finger before one whose box alone does, however near that box's centre; among those alike,
/// to the nearest centre as before.
TEST_F(WorldTest, APressGoesToThePictureUnderTheFingerBeforeANearerBox) {
    DefineTemplate("Spots", R"(import Orvale
        World { anchors.fill: parent
            Node { name: "spot"; script: "Collider"; Sprite { name: "spotPicture"; sprite: "ui_disc" } }
            Node { name: "tree"; x: 3; script: "Collider"; Sprite { name: "treePicture"; sprite: "ui_disc" } }
        })");
    const Ref<World> spots = Instantiate<World>("Spots");
    spots->SetCameraPosition({2, 0});
    spots->SetCameraSize(5);
    app.Step();
    const auto collider = [&](std::string_view name) {
        return spots->GetNode()->FindDeep(name)->GetComponent<Collider>();
    };
    const Rect spot = spots->GetNode()->FindDeep("spotPicture")->WorldRect();
    const Vec2 finger = spot.Center() + Vec2{spot.Size().x / 4, 0};
    // The spot's box reaches far to the left, the tree's only just over the spot's picture: its centre is nearer.
    collider("spot")->SetBox({{-6, -3}, {spot.max.x, 3}});
    const Rect tree = spots->GetNode()->FindDeep("treePicture")->WorldRect();
    collider("tree")->SetBox({{finger.x - 0.1f - 3, -3}, {tree.max.x - 3, 3}});
    ASSERT_LT(Distance(collider("tree")->Bounds().Center(), finger),
              Distance(collider("spot")->Bounds().Center(), finger));
    std::string pressed;
    for (const char* name : {"spot", "tree"})
        collider(name)->OnPress().Subscribe(spots, [&pressed, name] { pressed = name; });
    for (const char* name : {"spot", "tree"}) collider(name)->OnRelease().Subscribe(spots, [](bool) {});
    const auto press = [&](Vec2 at) {
        pressed.clear();
        app.MouseDown(Canvas::ToWindow(spots->WorldToScreen(at)));
        app.Step();
        app.MouseUp(Canvas::ToWindow(spots->WorldToScreen(at)));
        app.Step();
        return pressed;
    };
    EXPECT_EQ(press(finger), "spot");
    // In both boxes and on neither picture, the nearest centre takes it.
    const Vec2 between{finger.x, spot.min.y - 0.5f};
    ASSERT_TRUE(collider("spot")->Bounds().Contains(between) && collider("tree")->Bounds().Contains(between));
    ASSERT_FALSE(spot.Contains(between) || tree.Contains(between));
    EXPECT_EQ(press(between), "tree");
}

/// A task's sign floats over the building it restores, drawn in front of it: a press on the sign's top, nearer the
/// building's middle than the sign's, went to the building and did nothing. Where two pictures lie under the finger,
/// the one drawn in front takes it, by its order and then by its height, as they are drawn (the lower in front).
TEST_F(WorldTest, APressOnPicturesOneOverAnotherGoesToTheOneInFront) {
    DefineTemplate("SignOverTower", R"(import Orvale
        World { anchors.fill: parent
            Node { name: "tower"; script: "Collider"; Sprite { name: "towerPicture"; sprite: "ui_disc"; width: 600; height: 600 } }
            Node { name: "sign"; y: -0.7; order: 21; script: "Collider"; Sprite { name: "signPicture"; sprite: "ui_disc" } }
            Node { name: "behind"; x: 6; script: "Collider"; Sprite { sprite: "ui_disc"; width: 400; height: 400 } }
            Node { name: "before"; x: 6; y: -0.7; script: "Collider"; Sprite { sprite: "ui_disc" } }
        })");
    const Ref<World> town = Instantiate<World>("SignOverTower");
    town->SetCameraPosition({3, 1});
    town->SetCameraSize(6);
    app.Step();
    const auto collider = [&](std::string_view name) {
        return town->GetNode()->FindDeep(name)->GetComponent<Collider>();
    };
    std::string pressed;
    for (const char* name : {"tower", "sign", "behind", "before"}) {
        collider(name)->OnPress().Subscribe(town, [&pressed, name] { pressed = name; });
        collider(name)->OnRelease().Subscribe(town, [](bool) {});
    }
    const auto press = [&](Vec2 at) {
        pressed.clear();
        app.MouseDown(Canvas::ToWindow(town->WorldToScreen(at)));
        app.Step();
        app.MouseUp(Canvas::ToWindow(town->WorldToScreen(at)));
        app.Step();
        return pressed;
    };
    const struct {
        const char* over;
        const char* under;
        Vec2 along;
    } cases[] = {{"sign", "tower", {0, 0.4f}}, {"before", "behind", {0, 0.4f}}};
    for (const auto& [over, under, along] : cases) {
        const Rect top =
            town->GetNode()->FindDeep(over)->GetComponentsInChildren<Sprite>(false).front()->GetNode()->WorldRect();
        // Near the top of the front picture, which lies nearer the middle of the one behind than its own.
        const Vec2 finger = top.Center() + Vec2{along.x * top.Size().x, along.y * top.Size().y};
        ASSERT_TRUE(collider(under)->ShowsAt(finger) && collider(over)->ShowsAt(finger)) << over;
        ASSERT_LT(Distance(collider(under)->Bounds().Center(), finger),
                  Distance(collider(over)->Bounds().Center(), finger))
            << over;
        EXPECT_EQ(press(finger), over) << "on " << over << " over " << under;
        // Off the front picture, the one behind still answers.
        EXPECT_EQ(press(collider(under)->Bounds().Center() + Vec2{0, collider(under)->Bounds().Size().y * 0.3f}),
                  under);
    }
}

// A pan draws again only what changed on the screen: what stays on it after each frame is what the whole window
// draws, at every scale of the desktop, with no edge of a picture or of a tile left where it was. So does a popup's
// shade that fades in and out over the laid ground, in a window that shows the canvas between bars too: a pixel of
// the ground that was not drawn again under it would take the shade once more each frame, a dark line between two
// tiles. Looked at on a real display, where the window keeps what it drew.
TEST(WorldScreen, APanLeavesNothingBehindOnTheScreen) {
    // Beside other work a frame may come late and be judged half drawn, so it is run by hand alone, never by the
    // checks, whatever display their machine has.
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("ORVALE_LOOK_ON_SCREEN"))
        GTEST_SKIP() << "looked at by hand: DISPLAY and ORVALE_LOOK_ON_SCREEN=1";
    for (const auto& [width, height] :
         {std::pair{640, 700}, std::pair{365, 650}, std::pair{640, 690}, std::pair{1280, 710}, std::pair{1280, 1004}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Application app({.offscreen = false, .width = width, .height = height});
        DefineTemplate("Lake", R"(import Orvale
            Node { anchors.fill: parent
            World { anchors.fill: parent
)" + std::string(OpenWater) + R"(
                Sprite { x: 1; y: 1; sprite: "ui_disc"; color: "black"; order: 1 }
                Sprite { x: 2.2; y: -0.6; sprite: "ui_disc"; color: "yellow"; order: 2; scale: 0.5 }
                Sprite { x: -1.3; y: 0.4; sprite: "ui_disc"; color: "white"; order: 1; scale: 0.7 }
                Sprite { name: "walker"; x: 0; y: -1; sprite: "ui_disc"; color: "red"; order: 9; scale: 0.3 }
            }
            Node { name: "shade"; anchors.fill: parent; anchors.margins: -400
                Rectangle { anchors.fill: parent; color: "#a6231a2b" } }
            Sprite { x: 100; y: 300; width: 500; height: 300; sprite: "ui_panel"; opacity: 0.8 }
            Label { name: "count"; x: 140; y: 1500; width: 300; height: 80; text: "0"; size: 40 }
            })");
        const Ref<Node> root = Instantiate("Lake");
        const Ref<World> world = root->GetComponentInChildren<World>();
        world->SetCameraSize(5);
        Tweens::MoveBy(root->FindDeep("walker"), {0.7f, 0.2f}, 0.4f).SetLoops(-1, LoopType::Yoyo);
        const Ref<Node> shade = root->FindDeep("shade");
        shade->SetAlpha(0);
        app.Advance(1);
        QQuickWindow* window = nullptr;
        for (QWindow* top : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(top); quick && quick->isVisible()) window = quick;
        ASSERT_TRUE(window);
        const auto onScreen = [&] {
            app.Draw();
            QCoreApplication::processEvents();
            return window->screen()
                ->grabWindow(window->winId(), 0, 0, window->width(), window->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto unlike = [](const QImage& one, const QImage& other) {
            int count = 0;
            for (int y = 0; y < std::min(one.height(), other.height()); ++y)
                for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
                    const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
                    count +=
                        std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
                        24;
                }
            return count;
        };
        const float pixel = 1 / (world->Zoom() * Canvas::PixelsPerUnit());
        for (int step = 0; step < 90; ++step) {
            SCOPED_TRACE(step);
            const float t = static_cast<float>(step);
            // Glides, a standstill long enough for the ground to be laid, and a zoom.
            if (step % 30 < 20)
                world->SetCameraPosition(Vec2{std::sin(t * 0.3f) * 37.3f, std::cos(t * 0.21f) * 23.7f} * pixel);
            if (step == 45) world->SetCameraSize(4.3f);
            // Over the standstill, once the ground is laid, the shade fades in a step at a time and out at once.
            shade->SetAlpha(step % 30 < 20 ? 0.f : std::min(1.f, static_cast<float>(step % 30 - 19) / 6));
            if (step % 7 == 0) root->FindDeep("count")->GetComponent<Label>()->SetText(step);
            app.Step();
            const QImage shown = onScreen();
            const QImage whole = window->grabWindow().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), whole.size());
            const int left = unlike(shown, whole);
            ASSERT_EQ(left, 0) << "pixels left on the screen";
        }
    }
}

}  // namespace
}  // namespace orvale
