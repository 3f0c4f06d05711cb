/*
 * Runs clips, tweens and particles on the application's simulated clock and checks their poses at
 * chosen moments. Tests build a node from QML, move time on with Advance or Step, then read the
 * node's state or what Clock and Rest report. The later tests cover two connected rules: which
 * motion counts as live, and how looping decoration holds still while the screen rests. Rest needs
 * both a permission tied to a Lifetime and enough quiet time, so those tests first allow it and
 * then advance past Rest::AfterSeconds.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Rest.h"
#include "engine/qt/Application.h"
#include "support/Testing.h"

#include <map>

namespace orvale {
namespace {

struct AnimationTest : testing::Test {
    // Each call defines the template "Sample" again before making a node of it, so one test can
    // build several different nodes in turn.
    Ref<Node> Make(const std::string& qml) {
        DefineTemplate("Sample", "import Orvale\n" + qml);
        return Instantiate("Sample");
    }

    // A new one for each test, and it outlives the nodes and lifetimes held in the test's body,
    // which are released first.
    Application app;
};

TEST_F(AnimationTest, ClipRaisesItsEventGoesOnToTheNextAndMayDestroyItsNode) {
    const Ref<Node> node = Make(R"(Node { id: root; script: "Animator"; property var clips: [
        { name: "Show", duration: 1, next: "Hide", tracks: [{ node: root, linear: true, times: [0, 0.25, 1], y: [0, 40, 10] }] },
        { name: "Hide", duration: 1, events: { OnDespawn: 0.5 }, tracks: [{ node: root, alpha: [1, 0] }] }] })");
    const auto animator = node->GetComponent<Animator>();
    animator->OnEvent("OnDespawn").Subscribe(animator, [&] { node->Destroy(); });
    const Task<> show = animator->PlayAsync("Show");
    app.Advance(0.5f);
    EXPECT_NEAR(node->AnchoredPosition().y, 30, 1);
    app.Advance(0.6f);
    EXPECT_TRUE(show.IsDone());
    EXPECT_EQ(node->AnchoredPosition().y, 0);
    app.Advance(0.5f);
    EXPECT_FALSE(node);
}

TEST_F(AnimationTest, AdditiveTweensAddUpAndPunchesEndWhereTheyBegan) {
    const Ref<Node> node = Make("Node {}");
    const Vec2 start = node->LocalPosition();
    // The two moves overlap for half a second, and neither may overwrite the other's share: 100 +
    // 20 across and 50 up. By 1.1 seconds all three tweens are over, and the punch must have left
    // the scale at 1.
    Tweens::MoveBy(node, {100, 0}, 1);
    Tweens::MoveBy(node, {20, 50}, 0.5f);
    Tweens::PunchScale(node, 0.5f, 0.4f);
    app.Advance(1.1f);
    EXPECT_NEAR(Distance(node->LocalPosition(), start + Vec2{120, 50}), 0, 0.01);
    EXPECT_NEAR(node->Scale().x, 1, 0.001);
}

TEST_F(AnimationTest, BurstDiesOutAndReusesItsSprites) {
    const auto particles = Make("Particles { burst: 5 }")->GetComponent<ParticleSystem>();
    app.Advance(0.2f);
    EXPECT_TRUE(particles->IsAlive());
    app.Advance(1);
    EXPECT_FALSE(particles->IsAlive());
    // Playing again after the burst died out must bring its five sprites back into use; new ones
    // would make ten children.
    particles->Play();
    app.Step();
    EXPECT_EQ(particles->GetNode()->ChildCount(), 5);
}

// Without a window a frame is drawn only for a picture: particles fly on meanwhile, and take their poses for it, and
// so do those of a burst played again after the first died out.
TEST_F(AnimationTest, ParticlesThatNothingDrawsArePosedOnlyForAPicture) {
    // Returns the poses of the active sparks before and after a picture is taken. Both ends of
    // each range in the QML are equal, so chance changes nothing and separate runs can be compared
    // exactly.
    const auto posesAfter = [&](bool framesDrawn, float seconds, bool again = false) {
        Clock::SetFramesDrawn(framesDrawn);
        const Ref<Node> node =
            Make("Particles { burst: 2; speed: [100, 100]; spread: 0; life: [1, 1]; size: [2, 2]; spin: 0 }");
        if (again) {
            // Longer than the one-second life, so the first burst is gone before the second
            // begins.
            app.Advance(1.2f);
            EXPECT_FALSE(node->GetComponent<ParticleSystem>()->IsAlive());
            node->GetComponent<ParticleSystem>()->Play();
        }
        app.Advance(seconds);
        std::vector<std::tuple<Vec2, Vec2, float>> poses;
        // Hands back a copy, so the poses kept from before the picture are not changed when the
        // list is filled again.
        const auto take = [&] {
            poses.clear();
            for (const Ref<Node>& spark : node->Children())
                if (spark->ActiveSelf()) poses.emplace_back(spark->LocalPosition(), spark->Scale(), spark->Alpha());
            return poses;
        };
        const auto unposed = take();
        // Called for the drawing it causes; the colour it returns does not matter.
        app.PixelAt({1, 1});
        const auto pictured = take();
        node->Destroy();
        app.Step();
        return std::pair(unposed, pictured);
    };
    const auto [drawnEachFrame, drawnAgain] = posesAfter(true, 0.7f);
    ASSERT_EQ(drawnEachFrame.size(), 2U);
    EXPECT_EQ(drawnAgain, drawnEachFrame);
    // Makes sure the compared poses have moved on from their start, or equality would prove
    // little.
    EXPECT_LT(std::get<2>(drawnEachFrame.front()), 1) << "fading by then";

    const auto [meanwhile, pictured] = posesAfter(false, 0.7f);
    EXPECT_NE(meanwhile, drawnEachFrame) << "not posed in frames that nothing draws";
    EXPECT_EQ(pictured, drawnEachFrame);

    const auto [drawnEachFrameAgain, drawnAgainAgain] = posesAfter(true, 0.7f, true);
    ASSERT_EQ(drawnEachFrameAgain.size(), 2U);
    EXPECT_EQ(drawnAgainAgain, drawnEachFrameAgain);
    const auto [meanwhileAgain, picturedAgain] = posesAfter(false, 0.7f, true);
    EXPECT_NE(meanwhileAgain, drawnEachFrameAgain) << "not posed in frames that nothing draws";
    EXPECT_EQ(picturedAgain, drawnEachFrameAgain);
    // The setting is made on Clock itself, not on this test's application, so it is put back for
    // what runs next.
    Clock::SetFramesDrawn(false);
}

// An idle screen is drawn less often: only motion that is more than decoration may keep the full rate.
TEST_F(AnimationTest, OnlyMotionThatIsMoreThanDecorationCountsAsLive) {
    // The fields are spliced into the clip's QML, and "initial" sets it playing without a call,
    // which is why the rows that use it have no start function.
    const auto clip = [](const std::string& fields) {
        return R"(Node { id: root; script: "Animator"; property string initial: "Sway"; property var clips: [
            { name: "Sway", duration: 1, )" +
               fields + R"(, tracks: [{ node: root, rotation: [0, 2, 0] }] }] })";
    };
    // Live is motion that will end by itself and is not marked as decoration. Endless loops never
    // count, and a throb of six loops is kept out only by its mark. Each motion lasts beyond the
    // 0.3 seconds after which it is judged.
    const std::vector<std::tuple<std::string, std::string, std::function<void(const Ref<Node>&)>, bool>> motions = {
        {"a tween that ends", "Node {}", [](const Ref<Node>& node) { Tweens::Scale(node, 2, 10); }, true},
        {"a tween that loops for ever", "Node {}",
         [](const Ref<Node>& node) { Tweens::Scale(node, 2, 1).SetLoops(-1, LoopType::Yoyo); }, false},
        {"a throb marked as decoration", "Node {}",
         [](const Ref<Node>& node) { Tweens::Scale(node, 2, 1).SetLoops(6, LoopType::Yoyo).SetDecoration(); }, false},
        {"a clip that plays out", clip("next: \"\""), nullptr, true},
        {"a looping clip", clip("loop: true"), nullptr, false},
        {"a gesture marked as decoration", clip("decoration: true"), nullptr, false},
        {"a burst of particles", "Particles { burst: 5 }", nullptr, true},
        {"a stream of particles", "Particles { burst: 0; rate: 20; loop: true }", nullptr, false},
    };
    for (const auto& [what, qml, start, live] : motions) {
        const Ref<Node> node = Make(qml);
        if (start) start(node);
        app.Advance(0.3f);
        EXPECT_EQ(Clock::HadLiveMotion(), live) << what;
        // The node goes before the next row starts, so that its motion cannot count towards
        // another row's answer.
        node->Destroy();
        app.Step();
    }
    app.Advance(0.3f);
    EXPECT_FALSE(Clock::HadLiveMotion()) << "with nothing moving";
}

// A board that nobody touches stands still, and the window has nothing to repaint.
TEST_F(AnimationTest, AScreenAtRestHoldsItsLoopingDecorationTillATouchWakesIt) {
    const Ref<Node> node = Make(R"(Node { width: 100; height: 100
        Node { id: swaying; script: "Animator"; property string initial: "Sway"; property var clips: [
            { name: "Sway", duration: 1.3, loop: true, tracks: [{ node: swaying, rotation: [0, 8, 0] }] }] }
        Node { id: throbbing }
        Node { id: pulsing }
        Particles { id: stream; burst: 0; rate: 20; loop: true; life: [0.3, 0.5] } })");
    const Ref<Node> swaying = node->Children()[0], throbbing = node->Children()[1], pulsing = node->Children()[2];
    Tweens::Scale(throbbing, 2, 0.7f).SetLoops(-1, LoopType::Yoyo);
    // Gathers the three endless decorations in one value: the sway's angle, the throb's scale and
    // the number of visible sparks. The pulsing node is left out, so its own tweens do not disturb
    // the comparison.
    const auto looking = [&] {
        const auto sparks = node->Children()[3]->Children();
        return std::tuple(swaying->Rotation(), throbbing->Scale().x,
                          std::ranges::count_if(sparks, [](const Ref<Node>& spark) { return spark->ActiveSelf(); }));
    };
    // The first poses of both loops, and no sparks at all.
    const auto still = std::tuple(0.f, 1.f, std::ptrdiff_t{0});

    app.Advance(Rest::AfterSeconds + 3);
    EXPECT_NE(looking(), still) << "no screen rests unless something allows it";

    // Permission lasts as long as this Lifetime, which is disposed of further down to take it
    // back.
    Lifetime board;
    Rest::Allow(board);
    app.Advance(Rest::AfterSeconds + 3);
    EXPECT_TRUE(Rest::Now());
    EXPECT_EQ(looking(), still);
    // Four loops of 0.3 seconds last 1.2, so at 0.5 the throb is on its way back from its first
    // peak.
    Tweens::Scale(pulsing, 1.2f, 0.3f).SetLoops(4, LoopType::Yoyo).SetDecoration();
    app.Advance(0.5f);
    EXPECT_NE(pulsing->Scale().x, 1) << "a one-off throb plays at rest";

    app.MouseDown({50, 50});
    app.MouseUp({50, 50});
    app.Advance(0.4f);
    EXPECT_FALSE(Rest::Now());
    EXPECT_NE(looking(), still) << "a touch wakes it";

    app.Advance(Rest::AfterSeconds + 3);
    // The next step shows a waking only if the screen was truly at rest before it.
    ASSERT_EQ(looking(), still);
    // This tween is neither endless nor decoration, so it counts as live. The first Advance lets
    // it wake the screen, and the second gives the loops time to leave their first poses.
    Tweens::Scale(pulsing, 3, 0.2f);
    app.Advance(0.1f);
    app.Advance(0.3f);
    EXPECT_NE(looking(), still) << "live motion wakes it";

    board.Dispose();
    app.Advance(Rest::AfterSeconds + 3);
    EXPECT_FALSE(Rest::Now()) << "once nothing allows it";
}

// A lesson's hand fades in, drags and fades out over and over, and its rings ripple from nothing: held at their first
// pose at rest, they would leave the lesson with no hand at all until the next touch. They hold where they are seen,
// and hold still, so that a screen at rest with a hand up draws nothing more.
TEST_F(AnimationTest, LoopsThatShowWhatToDoHoldInSightAtRest) {
    const Ref<Node> node = Make(R"(Node { width: 100; height: 100
        Node { id: ring; script: "Animator"; property string initial: "Ripple"; property var clips: [
            { name: "Ripple", duration: 1.25, loop: true, restsAt: 0.625,
              tracks: [{ node: ring, alpha: [0, 1, 0] }] }] }
        Node { id: hand }
        Node { id: sparkle; script: "Animator"; property string initial: "Glint"; property var clips: [
            { name: "Glint", duration: 1.25, loop: true, tracks: [{ node: sparkle, alpha: [0, 1, 0] }] }] }
        Node { id: glint } })");
    const Ref<Node> ring = node->Children()[0], hand = node->Children()[1], sparkle = node->Children()[2],
                    glint = node->Children()[3];
    // Both start unseen, so the fade's first pose has an alpha of 0, and only a chosen resting
    // point can show them at rest.
    for (const Ref<Node>& faded : {hand, glint}) faded->SetAlpha(0);
    const auto fading = [](const Ref<Node>& faded) {
        return Tween::Sequence(faded)
            .Append(Tweens::Fade(faded, 1, 0.5f))
            .Append(Tweens::Fade(faded, 0, 0.5f))
            .SetLoops(-1);
    };
    // Half a second in, the first fade has just ended and alpha is 1. The glint runs the same
    // sequence without this call and so holds at 0. The ring likewise rests at 0.625, the middle
    // of its 1.25 seconds, where its alpha peaks.
    fading(hand).SetRestsAt(0.5f);
    fading(glint);
    Lifetime board;
    Rest::Allow(board);
    app.Advance(Rest::AfterSeconds + 3);
    ASSERT_TRUE(Rest::Now());

    // Twenty glances span two seconds, longer than one round of either loop, so a loop that still
    // ran would be caught away from its peak.
    for (int glance = 0; glance < 20; ++glance) {
        app.Advance(0.1f);
        EXPECT_FLOAT_EQ(ring->Alpha(), 1) << "at glance " << glance;
        EXPECT_FLOAT_EQ(hand->Alpha(), 1) << "at glance " << glance;
        EXPECT_EQ(sparkle->Alpha(), 0) << "decoration still holds at its first pose";
        EXPECT_EQ(glint->Alpha(), 0);
    }
    Tweens::Scale(node, 2, 0.2f);
    app.Advance(0.1f);
    app.Advance(0.5f);
    EXPECT_FALSE(Rest::Now());
    EXPECT_LT(ring->Alpha(), 1) << "awake, it ripples again";
}

// Many items sparkle now and then, or many townsfolk fidget; at rest they take turns, one in each gap.
TEST_F(AnimationTest, AtRestDecorationTakesTurns) {
    // A gap of 8 seconds, which matters only at rest.
    Rest::Turns turns(8);
    EXPECT_TRUE(turns.Take());
    EXPECT_TRUE(turns.Take()) << "awake, every one plays";

    Lifetime town;
    Rest::Allow(town);
    app.Advance(Rest::AfterSeconds + 1);
    ASSERT_TRUE(Rest::Now());
    EXPECT_TRUE(turns.Take());
    EXPECT_FALSE(turns.Take());
    // A refused Take must not start the gap over: this one fails at 7.5 seconds, yet the next
    // succeeds at 8.1, counted from the turn that was granted.
    app.Advance(7.5f);
    EXPECT_FALSE(turns.Take()) << "not before the gap is over";
    app.Advance(0.6f);
    EXPECT_TRUE(turns.Take());
    EXPECT_FALSE(turns.Take());
}

}  // namespace
}  // namespace orvale
