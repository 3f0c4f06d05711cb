#include <QGuiApplication>
#include <QScreen>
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
    Application app({.offscreen = false, .width = 540, .height = 720, .maximized = true});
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
    // Restored, resized, maximised, full screen, each where the window stands.
    const auto sized = [](std::vector<WindowShape> shapes) {
        for (WindowShape& shape : shapes) shape = {shape.normalSize, shape.maximized, shape.fullScreen};
        return shapes;
    };
    EXPECT_EQ(sized(told), sized({{asked}, {{400, 520}}, {{400, 520}, true}, seen[5]}));
}

// A window that opens maximised or full screen has no plain frame yet, so the size that it goes back to is first
// reckoned on the whole screen. Once a frame is known it is the size that the same start gives in the room the frame
// leaves, as tall as that at most; a size that fits stays as it was. Restored, the window takes it.
TEST(WindowShapeTest, ARestoredWindowTakesTheSizeThatItsStartGivesWithItsFrame) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    struct Case {
        const char* what;
        Vec2 asked;
        bool fullScreen;
    };
    const Case cases[] = {
        {"too small to read in, grown to the screen's height", {360, 500}, false},
        {"taller than the screen", {540, 2000}, false},
        {"full screen, too small", {360, 500}, true},
        {"a size that fits", {540, 720}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application app({.offscreen = false,
                         .width = static_cast<int>(c.asked.x),
                         .height = static_cast<int>(c.asked.y),
                         .maximized = !c.fullScreen,
                         .fullScreen = c.fullScreen});
        QWindow& window = *QGuiApplication::topLevelWindows().front();
        const auto wanted = [&] {
            const QSizeF available(window.screen()->availableSize());
            const QMargins margins = window.frameMargins();
            EXPECT_GT(margins.top() + margins.bottom(), 0) << "the platform gives windows no frame";
            return Application::FramedSize(
                c.asked, {static_cast<float>(available.width()), static_cast<float>(available.height())},
                {static_cast<float>(margins.left() + margins.right()),
                 static_cast<float>(margins.top() + margins.bottom())});
        };

        WindowShape whileWhole, restored;
        Vec2 wantedWhileWhole, wantedRestored;
        Clock::After(
            AppScope(), 1,
            [&] {
                whileWhole = app.Shape();
                // A full-screen window has no frame.
                if (!c.fullScreen) wantedWhileWhole = wanted();
            },
            TimeKind::Real);
        Clock::After(AppScope(), 1.1, [&] { window.showNormal(); }, TimeKind::Real);
        Clock::After(
            AppScope(), 2,
            [&] {
                restored = app.Shape();
                wantedRestored = wanted();
            },
            TimeKind::Real);
        Clock::After(AppScope(), 2.1, &Application::Quit, TimeKind::Real);
        app.Run();

        if (!c.fullScreen)
            EXPECT_EQ(whileWhole.normalSize, wantedWhileWhole) << "kept while maximised, for a kill to find";
        EXPECT_FALSE(restored.maximized || restored.fullScreen);
        EXPECT_EQ(restored.normalSize, wantedRestored);
        EXPECT_EQ(app.WindowSize(), wantedRestored);
        EXPECT_LE(wantedRestored.y + static_cast<float>(window.frameMargins().top() + window.frameMargins().bottom()),
                  static_cast<float>(window.screen()->availableSize().height()));
    }
}

}  // namespace
}  // namespace orvale
