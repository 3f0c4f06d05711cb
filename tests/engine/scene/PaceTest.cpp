#include <QGuiApplication>
#include <QWindow>

#include "engine/core/Clock.h"
#include "engine/core/Rest.h"
#include "engine/qt/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// The window's own loop runs the game's frames at the pace of what is on screen: the full rate at first, ten frames a
// second while only decoration moves, and only four, for the game's clock, while the screen is at rest and draws
// nothing, or while nobody can see the window.
TEST(PaceTest, TheWindowRunsFewFramesWhileItDrawsNothingAtRestOrCannotBeSeen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app({.offscreen = false});
    Rest::Allow(AppScope());
    DefineTemplate("Swaying",
                   "import Orvale\nNode { Sprite { id: leaf; width: 100; height: 100; sprite: \"ui_disc\" } }");
    const Ref<Node> leaf = Instantiate("Swaying")->Find("leaf");
    QWindow& window = *QGuiApplication::topLevelWindows().front();

    std::vector<double> frames;
    bool swaying = false;
    Clock::EveryUpdate().Subscribe(AppScope(), [&] {
        frames.push_back(Clock::RealTime());
        // Moved by hand, not by a tween: the loop sees no live motion, only something new to draw.
        if (swaying) leaf->SetPosition(leaf->Position() + Vec2{frames.size() % 2 ? 4.f : -4.f, 0});
    });
    const auto after = [](double seconds, std::function<void()> action) {
        Clock::After(AppScope(), seconds, std::move(action), TimeKind::Real);
    };
    after(0.4, [&] { window.hide(); });
    after(1.4, [&] { window.show(); });
    after(Rest::AfterSeconds + 1.5, [&] { swaying = true; });
    after(Rest::AfterSeconds + 4, &Application::Quit);
    app.Run();

    const auto framesBetween = [&](double from, double to) {
        return std::ranges::count_if(frames, [&](double at) { return at >= from && at < to; });
    };
    EXPECT_GE(framesBetween(0, 0.3), 10) << "at first, the full rate";
    EXPECT_LE(framesBetween(0.6, 1.4), 5) << "a hidden window draws nothing, and runs only its clock";
    EXPECT_GE(framesBetween(3, 5), 14) << "calm, before it comes to rest";
    EXPECT_LE(framesBetween(3, 5), 26) << "calm, before it comes to rest";
    EXPECT_LE(framesBetween(Rest::AfterSeconds + 0.5, Rest::AfterSeconds + 1.5), 6) << "at rest, drawing nothing";
    EXPECT_GE(framesBetween(Rest::AfterSeconds + 2.5, Rest::AfterSeconds + 4), 11) << "what is drawn brings calm back";
    EXPECT_LE(framesBetween(Rest::AfterSeconds + 2.5, Rest::AfterSeconds + 4), 19) << "at the calm pace";
}

}  // namespace
}  // namespace orvale
