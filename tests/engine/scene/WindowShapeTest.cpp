#include <QGuiApplication>
#include <QWindow>

#include "engine/core/Clock.h"
#include "engine/qt/Application.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// The window says how the player has left it: maximised or full screen, and the size it had before, which a resize
// that only maximises does not change; each change is told as it comes, so that it can be kept before a kill. A window
// asked to open maximised opens so and goes back to the size that it was asked for.
TEST(WindowShapeTest, TheWindowKeepsItsNormalSizeWhileMaximisedAndTellsEachChange) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app({.offscreen = false, .width = 360, .height = 500, .maximized = true});
    QWindow& window = *QGuiApplication::topLevelWindows().front();
    const Vec2 asked = app.Shape().normalSize;
    ASSERT_GT(asked.x, 0);

    std::vector<WindowShape> told;
    Application::OnShapeChanged().Subscribe(AppScope(), [&] { told.push_back(app.Shape()); });
    std::vector<WindowShape> seen;
    const auto after = [](double seconds, std::function<void()> action) {
        Clock::After(AppScope(), seconds, std::move(action), TimeKind::Real);
    };
    after(0.5, [&] { seen.push_back(app.Shape()); });
    after(0.6, [&] { window.showNormal(); });
    after(1.2, [&] { seen.push_back(app.Shape()); });
    after(1.3, [&] { window.resize(400, 520); });
    after(2.0, [&] { seen.push_back(app.Shape()); });
    after(2.1, [&] { window.showMaximized(); });
    after(2.2, [&] { seen.push_back(app.Shape()); });
    after(2.9, [&] { seen.push_back(app.Shape()); });
    after(3.0, [&] { window.showFullScreen(); });
    after(3.1, [&] { seen.push_back(app.Shape()); });
    after(3.2, &Application::Quit);
    app.Run();

    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen[0].maximized) << "opened maximised";
    EXPECT_EQ(seen[0].normalSize, asked);
    EXPECT_GT(app.WindowSize().x, asked.x) << "it fills the screen";
    EXPECT_FALSE(seen[1].maximized);
    EXPECT_EQ(seen[1].normalSize, asked) << "restored to the size it was asked for";
    EXPECT_EQ(seen[2].normalSize, (Vec2{400, 520})) << "a resize is its new size";
    EXPECT_TRUE(seen[3].maximized) << "told at once";
    EXPECT_EQ(seen[4].normalSize, (Vec2{400, 520})) << "maximising leaves the size it goes back to";
    EXPECT_TRUE(seen[5].fullScreen);
    EXPECT_EQ(seen[5].normalSize, (Vec2{400, 520}));
    // Restored, resized, maximised, full screen.
    EXPECT_EQ(told, (std::vector<WindowShape>{{asked}, {{400, 520}}, {{400, 520}, true}, seen[5]}));
}

}  // namespace
}  // namespace orvale
