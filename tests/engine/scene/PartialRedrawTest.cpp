#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>

#include "engine/anim/Tweens.h"
#include "engine/scene/SceneTest.h"
#include "engine/world/World.h"

namespace orvale {
namespace {

QQuickWindow& Window() {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) return *quick;
    throw std::logic_error("no window");
}

/// What the window shows: what its repaints so far have left there, not a picture of it drawn anew.
QImage Shown() {
    QQuickWindow& window = Window();
    return window.screen()
        ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

/// Over what both show: offscreen, at a fractional scale of the screen, the screen gives back the window's size in its
/// own pixels, the top left of what it keeps.
int Differing(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
    return differ;
}

struct Overlay {
    const char* name;
    /// QML of what lies over the walker; `TOP` is where its top edge is, in the canvas's units.
    std::string qml;
};

using PartialRedrawTest = SceneTest;

// A town goes on moving behind a popup, and the window repaints only what the walker's steps changed. Every such
// repaint must leave on the screen what a repaint of the whole window would, the edges over the walker too: an opaque
// bar, a bar with round ends, a see-through one, words and a sliced panel's border, with their edges on whole pixels,
// between two and elsewhere, in a panel at its size and shrunk to fit. In a window 540 wide the canvas is drawn at
// half a pixel a unit, so an odd edge falls between two pixels. (An opaque bar, which hid the walker from the renderer,
// had its top row drawn lower over him, a notch of what lay under it.)
TEST_F(PartialRedrawTest, ARepaintOfWhatMovedShowsWhatARepaintOfTheWholeWindowWould) {
    const std::vector<Overlay> overlays = {
        {"opaque bar", R"(Sprite { x: 101; y: TOP; width: 801; height: 41; sprite: "town_water" })"},
        {"bar", R"(Sprite { x: 101; y: TOP; width: 801; height: 41; sprite: "ui_rounded"; color: "#e0a030" })"},
        {"see-through bar",
         R"(Sprite { x: 101; y: TOP; width: 801; height: 41; sprite: "ui_rounded"; color: "#e0a030"; opacity: 0.7 })"},
        {"words",
         R"(Label { x: 101; y: TOP; width: 801; height: 81; size: 60; text: "Deliver items"; color: "#5b3a24" })"},
        {"panel's border", R"(Sprite { x: 101; y: TOP; width: 801; height: 241; sprite: "ui_panel" })"},
    };
    for (const Overlay& overlay : overlays)
        for (const char* top : {"460", "461", "460.3"})
            for (const char* scale : {"1", "0.93"}) {
                std::string over = overlay.qml;
                over.replace(over.find("TOP"), 3, top);
                // The walker and a still figure in the town, under the popup's shade and its panel.
                const Ref<Node> root = Make(std::string(R"(Node { anchors.fill: parent
                    World { anchors.fill: parent
                        Sprite { x: 0; y: 0; sprite: "ui_disc"; color: "blue" }
                        Sprite { name: "walker"; x: -1; y: -0.5; sprite: "ui_disc"; color: "green"; order: 9 } }
                    Sprite { anchors.fill: parent; sprite: "ui_rounded"; color: "#a0231a2b" }
                    Node { x: 37; y: 523; width: 1000; height: 1000; scale: )") +
                                            scale + "\n" + over + "} }");
                const Ref<World> world = root->GetComponentInChildren<World>();
                world->SetCameraPosition({0, 0});
                world->SetCameraSize(5);
                Tweens::MoveBy(root->FindDeep("walker"), {1.5f, 0.7f}, 0.4f).SetLoops(-1, LoopType::Yoyo);
                for (int frame = 0; frame < 12; ++frame) {
                    app.Step();
                    app.Draw();
                }
                const QImage still = Shown();
                int differing = 0;
                bool walked = false;
                for (int frame = 0; frame < 8; ++frame) {
                    app.Step();
                    app.Draw();
                    const QImage repainted = Shown();
                    walked |= repainted != still;
                    // The same frame with the whole window repainted: everything taken off and put back, its pictures
                    // drawn anew where they are and given the frames that they take to be copied at their size.
                    root->SetActive(false);
                    app.Step(0);
                    app.Draw();
                    root->SetActive(true);
                    for (int settle = 0; settle < 10; ++settle) {
                        app.Step(0);
                        app.Draw();
                    }
                    differing += Differing(repainted, Shown());
                }
                EXPECT_TRUE(walked) << overlay.name;
                EXPECT_EQ(differing, 0) << overlay.name << " at " << top << ", scaled " << scale;
                root->Destroy();
                app.Step();
            }
}

}  // namespace
}  // namespace orvale
