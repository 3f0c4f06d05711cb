#include "engine/scene/SceneTest.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIView.h"

namespace orvale {
namespace {

constexpr Color Red{1, 0, 0, 1};

struct PicturesTest : SceneTest {
    /// A popup that fades in and out, a red disc in the window's middle, not shown yet: what the middle shows without
    /// it is `floor`.
    void MakeNote() {
        root = Make(R"(Node { anchors.fill: parent
            View { viewName: "Note"; animation: "pop"; showTime: 0.3; hideTime: 0.3
                Node { id: panel; anchors.fill: parent
                    Sprite { anchors.centerIn: parent; width: 400; height: 400; sprite: "ui_disc"; color: "red" } } } })");
        view = root->GetComponentInChildren<UIView>();
        middle = Canvas::Center();
        app.Step();
        floor = ColorAt(middle);
    }

    Ref<Node> root;
    Ref<UIView> view;
    Vec2 middle;
    Color floor;
};

// A popup is made in the frame that shows it; that frame draws it wholly transparent and leaves its pictures for the
// next one, which begins to fade it in. Pictures put off so must come back as soon as they can be seen.
TEST_F(PicturesTest, APopupIsDrawnAtItsStartInTheFrameThatShowsItAndFadesInFromTheNext) {
    MakeNote();
    ASSERT_NE(floor, Red);

    view->Show();
    app.Step();
    EXPECT_EQ(ColorAt(middle), floor) << "the frame that shows it";
    app.Step();
    EXPECT_NE(ColorAt(middle), floor) << "the next frame";
    app.Advance(0.5f);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(ColorAt(middle), Red) << "shown";

    // A picture that changes while it cannot be seen shows as it is now once it can.
    view->GetNode()->SetAlpha(0);
    app.Step();
    root->GetComponentInChildren<Sprite>()->SetColor(Color{0, 0, 1, 1});
    app.Step();
    EXPECT_EQ(ColorAt(middle), floor) << "transparent";
    view->GetNode()->SetAlpha(1);
    app.Step();
    EXPECT_EQ(ColorAt(middle), (Color{0, 0, 1, 1})) << "seen again";
}

// A popup that its own opening closes (a notice whose time has already passed) was never seen: it closes from where
// it stood, wholly transparent, and is not drawn whole to fade out again.
TEST_F(PicturesTest, APopupClosedByItsOwnOpeningIsNeverDrawn) {
    MakeNote();
    ASSERT_NE(floor, Red);
    int hidden = 0;
    view->OnHideFinished().Subscribe(this, [&] { ++hidden; });
    view->OnShowStarted().Subscribe(this, [&] { view->Hide(); });

    view->Show();
    for (int frame = 0; frame < 30; ++frame) {
        app.Step();
        ASSERT_EQ(ColorAt(middle), floor) << "frame " << frame;
    }
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(UIView::VisibleViews().empty());
}

// Labels that look alike are drawn once, by whichever painter comes first; the others take its picture.
TEST_F(PicturesTest, EveryOneOfManyLabelsThatLookAlikeShowsItsWords) {
    std::string labels;
    for (int i = 0; i < 16; ++i) {
        labels += "Label { name: \"word" + std::to_string(i) + "\"; x: " + std::to_string(60 + i % 4 * 240) +
                  "; y: " + std::to_string(200 + i / 4 * 300) +
                  "; width: 200; height: 200; size: 180; text: \"I\"; color: \"red\" }\n";
    }
    const Ref<Node> root = Make("Node { anchors.fill: parent\n" + labels + "}");
    app.Step();
    int inked = 0;
    for (int i = 0; i < 16; ++i) inked += ColorAt(root->Find("word" + std::to_string(i))->Position()) == Red;
    EXPECT_EQ(inked, 16);
}

}  // namespace
}  // namespace orvale
