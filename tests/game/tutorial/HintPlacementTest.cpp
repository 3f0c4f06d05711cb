#include "game/tutorial/views/HintPlacement.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

using HintPlacement::Beside;
using HintPlacement::OverlapArea;

const Rect Screen{{0, 0}, {1080, 1920}};

Rect Box(float x, float y, float width = 400, float height = 150) { return {{x, y}, {x + width, y + height}}; }

bool Clear(const Rect& box, const std::vector<Rect>& keep) {
    for (const Rect& rect : keep)
        if (OverlapArea(rect, box) > 0) return false;
    return true;
}

bool OnScreen(const Rect& box) {
    return box.min.x >= Screen.min.x && box.min.y >= Screen.min.y && box.max.x <= Screen.max.x &&
           box.max.y <= Screen.max.y;
}

TEST(HintPlacement, StaysWhereItsTemplatePutsItWhenThatIsClear) {
    const Rect wanted = Box(100, 1000);
    EXPECT_EQ(Beside(wanted, {Box(100, 600, 300, 120)}, Screen), wanted);
}

TEST(HintPlacement, MovesBesideWhatItWouldCoverAndOntoTheScreen) {
    struct Case {
        const char* what;
        Rect wanted;
        std::vector<Rect> keep;
    };
    const Case cases[] = {
        {"over its target", Box(300, 900), {Box(350, 950, 200, 100)}},
        {"over the hand", Box(300, 900), {Box(600, 800, 100, 100), Box(450, 850, 150, 250)}},
        {"off the left edge", Box(-200, 900), {Box(300, 1300, 200, 100)}},
        {"off the top, over a row of tabs", Box(100, 1850), {Box(200, 1700, 200, 100), Box(40, 1700, 1000, 100)}},
        {"in a corner, over its target", Box(900, 0), {Box(950, 40, 100, 100)}},
        {"over a row of buttons and the hand above them",
         Box(20, 300, 420, 170),
         {Box(0, 200, 1080, 120), Box(430, 250, 300, 380)}},
    };
    for (const Case& c : cases) {
        const Rect placed = Beside(c.wanted, c.keep, Screen);
        EXPECT_TRUE(Clear(placed, c.keep)) << c.what;
        EXPECT_TRUE(OnScreen(placed)) << c.what;
        EXPECT_EQ(placed.Size(), c.wanted.Size()) << c.what;
    }
}

TEST(HintPlacement, TakesTheNearestSideWithRoom) {
    // Wanted just under its target: below it is nearer than above.
    const Rect target = Box(300, 900, 400, 120);
    const Rect placed = Beside(Box(300, 800), {target}, Screen);
    EXPECT_LE(placed.max.y, target.min.y);
    // With no room below, above.
    const Rect low = Box(300, 60, 400, 120);
    EXPECT_GE(Beside(Box(300, 40), {low}, Screen).min.y, low.max.y);
}

TEST(HintPlacement, StepsBesideTwoThingsAtOnceRatherThanFarAway) {
    // Wanted just over a row of buttons and the edge of the hand that stands above them: it goes up off the row and
    // left of the hand, not above the hand's whole sweep.
    const Rect row = Box(0, 200, 1080, 120), hand = Box(470, 250, 300, 380);
    const Rect placed = Beside(Box(20, 300, 420, 170), {row, hand}, Screen);
    EXPECT_TRUE(Clear(placed, {row, hand}));
    EXPECT_GE(placed.min.y, row.max.y);
    EXPECT_LT(placed.min.y, hand.max.y);
    EXPECT_LE(placed.max.x, hand.min.x);
}

TEST(HintPlacement, CoversAsLittleAsItCanWhenNoSideHasRoom) {
    const Rect wide = Box(0, 300, 1080, 1500);
    const Rect wanted = Box(300, 900);
    const Rect placed = Beside(wanted, {wide}, Screen);
    EXPECT_TRUE(OnScreen(placed));
    EXPECT_LT(OverlapArea(wide, placed), OverlapArea(wide, wanted));
}

using HintPlacementOfABox = SceneTest;

TEST_F(HintPlacementOfABox, GoesWhereItWentWhileItsSurroundingsHoldAndMovesOnceTheyChange) {
    const Ref<Node> root =
        Make("Node { anchors.fill: parent\n Node { id: box; x: 300; y: 900; width: 400; height: 150 } }");
    Node& box = *root->Find("box");
    const Rect home = box.WorldRect(), screen = HintPlacement::Screen();
    std::optional<HintPlacement::Placed> last;
    // Clear where its template puts it: it stays, and stays again.
    const std::vector<Rect> aside{{home.max + Vec2{50, 50}, home.max + Vec2{150, 150}}};
    for (int time = 0; time < 2; ++time) {
        HintPlacement::Place(box, aside, screen, &last);
        EXPECT_EQ(box.WorldRect(), home);
    }
    // Something comes over that place: it steps beside it, as a box placed for the first time would.
    const std::vector<Rect> over{{home.min + Vec2{50, 50}, home.min + Vec2{150, 100}}};
    HintPlacement::Place(box, over, screen, &last);
    EXPECT_EQ(box.WorldRect(), HintPlacement::Beside(home, over, screen));
    EXPECT_TRUE(Clear(box.WorldRect(), over));
    // And back home once it has gone.
    HintPlacement::Place(box, aside, screen, &last);
    EXPECT_EQ(box.WorldRect(), home);
}

}  // namespace
}  // namespace orvale
