#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/qt/Application.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct AnimationTest : testing::Test {
    Ref<Node> Make(const std::string& qml) {
        DefineTemplate("Sample", "import Orvale\n" + qml);
        return Instantiate("Sample");
    }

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
    particles->Play();
    app.Step();
    EXPECT_EQ(particles->GetNode()->ChildCount(), 5);
}

}  // namespace
}  // namespace orvale
