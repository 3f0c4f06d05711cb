/*
 * Drives the town's camera with simulated mouse, wheel and touch input, then reads back its
 * position, size and view. Waits between the two let glides and zooms finish, so the checks see a
 * camera at rest unless they look at the moment of release. The map follows the finger, so the
 * camera travels the opposite way, and distances in pixels are turned into world units at 28 to
 * 960.
 */
#include "engine/world/World.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/city/SmallTown.h"
#include "game/city/touch/InteractableController.h"

namespace orvale {
namespace {

class CityCamera : public SmallTown {
protected:
    static Vec2 Position() { return CameraController::Main()->CameraPosition(); }
    static int Zooms(LobbyHUDButtonCategory kind) {
        return User().AppEventData->LobbyDailyData.LobbyHUDButtonClicked.GetOr(kind);
    }

    // DragTo leaves the button down. Letting go straight after the last move is what starts the
    // glide; a pause before it would leave the camera still.
    void Fling(Vec2 by) {
        DragTo(Middle, Middle + by);
        app.MouseUp(Middle + by);
    }

    void Pinch(Vec2 centre, float fromGap, float toGap) {
        constexpr int Frames = 20;
        app.TouchDown(0, centre - Vec2{fromGap / 2, 0});
        app.TouchDown(1, centre + Vec2{fromGap / 2, 0});
        // Runs 21 steps, so that both the first and the last gap are shown exactly. From 60 to 260
        // each finger moves out 5 pixels a step, and the centre stays put.
        for (int frame = 0; frame <= Frames; ++frame) {
            const Vec2 half{Lerp(fromGap, toGap, static_cast<float>(frame) / Frames) / 2, 0};
            app.TouchMove(0, centre - half);
            app.TouchMove(1, centre + half);
            app.Step();
        }
        app.TouchUp(1, centre + Vec2{toGap / 2, 0});
        app.TouchUp(0, centre - Vec2{toGap / 2, 0});
        Wait(1);
    }
};

TEST_F(CityCamera, AFlingGlidesOnInAnyDirectionAndComesToRest) {
    for (const Vec2 by : {Vec2{60, 0}, Vec2{0, 60}, Vec2{-40, -40}}) {
        Fling(by);
        const Vec2 released = Position();
        Wait(1.8f);
        const Vec2 rest = Position();
        EXPECT_GT(Distance(released, rest), 3);
        // Compares directions only, as both vectors have length one. Just x changes sign, because
        // window y runs down and world y runs up: a fling of {0, 60} must carry the camera towards
        // {0, 1}.
        EXPECT_LT(Distance((rest - released).Normalized(), Vec2{-by.x, by.y}.Normalized()), 0.05f);
        Wait(1);
        EXPECT_LT(Distance(Position(), rest), 0.001f);
    }
}

// A drag of that many window pixels in that many seconds, seen in that many frames (the mouse moves twice a frame),
// then up where it ended, in its last frame: the quick flick of a thumb pans the town and glides on, however few frames
// a slow machine draws meanwhile, even none between its press and its release; a tap stays put.
TEST_F(CityCamera, AQuickFlickPansAndGlidesHoweverFewFramesSeeItWhereATapStaysPut) {
    struct Case {
        const char* what;
        float pixels, seconds;
        int frames;
        bool pans;
    };
    const Case cases[] = {
        {"a tap that strays a little", 4, 0.1f, 6, false},  {"a flick at 60 frames a second", 40, 0.1f, 6, true},
        {"a flick in two frames", 40, 0.1f, 2, true},       {"a short flick in three frames", 20, 0.08f, 3, true},
        {"a flick between two frames", 30, 0.05f, 1, true}, {"a slow drag", 60, 1, 60, true},
    };
    // About 0.029 units a pixel, so a flick of 40 pixels is worth some 1.17 units.
    constexpr float UnitsPerPixel = 28 / 960.f;
    constexpr int MovesAFrame = 2;
    float direction = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changing sides from case to case keeps the pans from adding up towards the map's edge,
        // where the camera would stop short.
        direction = -direction;
        const Vec2 by{direction * c.pixels, 0};
        const Vec2 start = Position();
        const float frameTime = c.seconds / static_cast<float>(c.frames);
        app.MouseDown(Middle);
        app.Step(frameTime);
        for (int frame = 0, move = 0; frame < c.frames; ++frame) {
            // The moves are spread evenly and end on the full distance: two frames give four
            // moves, at a quarter, a half, three quarters and the whole.
            for (int i = 0; i < MovesAFrame; ++i, ++move)
                app.MouseMove(Middle + by * (static_cast<float>(move + 1) / (c.frames * MovesAFrame)));
            // The release goes in before the last step. With a single frame, both moves and the
            // release therefore reach the camera together.
            if (frame == c.frames - 1) app.MouseUp(Middle + by);
            app.Step(frameTime);
        }
        const Vec2 released = Position();
        Wait(2.5f);
        // The map goes the other way from the finger's; the camera, that way.
        const float moved = (start.x - Position().x) * direction;
        if (c.pans) {
            EXPECT_GT(moved, c.pixels * UnitsPerPixel) << "it follows the finger and glides on";
            // A quick flick must still cover half its own length after the frame of its release,
            // 0.58 units for 40 pixels. The slow drag is spared this check, but its whole travel
            // must exceed the drag.
            if (c.seconds <= 0.1f) EXPECT_GT((released.x - Position().x) * direction, 0.5f * c.pixels * UnitsPerPixel);
        } else {
            EXPECT_LT(std::abs(moved), 0.001f);
        }
    }
}

TEST_F(CityCamera, AFingerHeldStillHoldsTheMapStill) {
    DragTo(Middle, Middle + Vec2{100, 0});
    Wait(0.5f);
    const Vec2 held = Position();
    // 100 pixels are 2.92 units, and the camera goes left as the finger goes right.
    EXPECT_NEAR(held.x, -100 * 28 / 960.f, 0.35f);
    Wait(1);
    app.MouseUp(Middle + Vec2{100, 0});
    Wait(1);
    EXPECT_LT(Distance(Position(), held), 0.001f);
}

TEST_F(CityCamera, StopsAtTheEdgeAndLeavesItAtOnce) {
    // The drags alone come to about 36 units, and their glides add to that, which is enough to
    // reach the edge.
    for (int i = 0; i < 5; ++i) {
        Fling({250, 0});
        Wait(1);
    }
    EXPECT_NEAR(CameraController::Main()->ViewRect().min.x, -40, 0.001f);
    DragTo(Middle, Middle - Vec2{100, 0});
    Wait(0.3f);
    // 100 pixels back bring the view from -40 to about -37.1. Had the pushes against the edge been
    // stored up, the drag would first have to undo them and the view would stay near -40.
    EXPECT_GT(CameraController::Main()->ViewRect().min.x, -38);
}

TEST_F(CityCamera, OpensWidestAndZoomsBetweenHalfAndTwiceTheDefault) {
    const float usual = Camera().CameraDefaultSize();
    EXPECT_EQ(Camera().CameraSize(), 2 * usual);
    // 40 notches go far past the limit, so the exact comparisons show that the size stops on it
    // and does not merely come near.
    app.Wheel(Middle, 40);
    Wait(1);
    EXPECT_EQ(Camera().CameraSize(), usual / 2);
    EXPECT_EQ(Camera().ZoomValue().Value(), usual / 2);
    app.Wheel(Middle, -40);
    Wait(1);
    EXPECT_EQ(Camera().CameraSize(), 2 * usual);
}

TEST_F(CityCamera, APinchKeepsThePointBetweenTheFingersAndCountsOnce) {
    const Vec2 landmark{-3, 5};
    // The pixel is taken before the pinch, while the landmark lies under it; afterwards the same
    // landmark must still be drawn within one pixel of it.
    const Vec2 pixel = PixelOf(landmark);
    Pinch(pixel, 60, 260);
    EXPECT_LT(Camera().CameraSize(), 12);
    EXPECT_LT(Distance(PixelOf(landmark), pixel), 1);
    Pinch(pixel, 200, 120);
    // Fingers moving apart count as zooming in, fingers closing as zooming out, and the many
    // frames of one pinch add just one.
    EXPECT_EQ(Zooms(LobbyHUDButtonCategory::Zoom_In), 1);
    EXPECT_EQ(Zooms(LobbyHUDButtonCategory::Zoom_Out), 1);
}

TEST_F(CityCamera, StaysLockedUntilEveryHolderHasLetGo) {
    // Tries both a fling and a wheel turn; a change in either position or size means that the
    // camera obeyed.
    const auto obeys = [this] {
        const auto before = std::pair(Position(), Camera().CameraSize());
        Fling({30, 0});
        app.Wheel(Middle, 1);
        Wait(2);
        return before != std::pair(Position(), Camera().CameraSize());
    };
    auto lock = InteractableController::Instance->LockPanAndZoom();
    Camera().AllowPanAndZoom("Dialogue", false);
    // Locks are held by name and not counted: taken twice, "Dialogue" is let go by one release.
    // Releasing a name that holds nothing must not free the camera from another's lock.
    Camera().AllowPanAndZoom("Dialogue", false);
    lock.Run();
    Camera().AllowPanAndZoom("NeverTaken", true);
    EXPECT_FALSE(obeys());
    Camera().AllowPanAndZoom("Dialogue", true);
    EXPECT_TRUE(obeys());
}

TEST_F(CityCamera, AProgrammedMoveIsNotCarriedOffByAGlide) {
    Fling({120, 0});
    // One frame after the release gets the glide under way, so the moves below have something to
    // override. Any of it left over would push the camera off its target.
    app.Step();
    Camera().MoveTo(Map().GetArea("Field"));
    Camera().MoveTo(Vec2{-1, 2});
    Wait(1.5f);
    EXPECT_LT(Distance(Position(), {19, 2}), 0.01f);
}

TEST_F(CityCamera, MarksReturnWithTheLastKey) {
    Camera().PushQuestArrow("A");
    Camera().PushQuestArrow("B");
    // Keys may be popped in any order: "A" goes first though "B" was pushed last, and the marks
    // stay hidden while "B" remains.
    Camera().PopQuestArrow("A");
    EXPECT_FALSE(CameraController::Main()->MarksVisible());
    Camera().PopQuestArrow("B");
    EXPECT_TRUE(CameraController::Main()->MarksVisible());
}

}  // namespace
}  // namespace orvale
