/*
 * Builds small scenes from inline QML, turns the busy sign of a button on and off, and compares
 * the rectangles that result. The cases share one path through the loop, and roomForIt picks which
 * placement is demanded. Time has to pass after a scene is built and after the sign is shown or
 * hidden, because the checks read the state that the frames leave behind.
 */
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/net/views/ServerWait.h"
#include "game/tutorial/views/HintPlacement.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Within `outer`, give or take a hair of rounding.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr Vec2 Hair{0.5f, 0.5f};
    // The outer rectangle grows by half a unit on each side: an inner edge at 100.4 still fits an
    // outer one that ends at 100.
    const Rect roomy{outer.min - Hair, outer.max + Hair};
    // Two opposite corners are enough, since the rectangles are upright.
    return roomy.Contains(inner.min) && roomy.Contains(inner.max);
}

// The busy sign of a button that waits for the server stands on that button, and off every word written on it or on
// the row that it is laid over; where the words leave it no room, in the button's middle.
TEST(ServerWaitTest, TheBusySignStandsOnItsButtonOffTheWordsAroundIt) {
    Driver game{{.firstScene = "Particle"}};
    const struct {
        const char* what;
        std::string qml;
        bool roomForIt;
    } buttons[] = {
        {"a row of a list, one button under the guild's name", R"(
            Node {
                width: 900; height: 180
                Button { id: waits; anchors.fill: parent }
                Label { x: 184; y: 26; width: 480; height: 56; size: 38; wrap: false; align: "left"; text: "Lakeside Lanterns" }
                Label { x: 240; y: 94; width: 160; height: 48; size: 32; wrap: false; align: "left"; text: "8/30" }
            })",
         true},
        {"a wide button with its caption in the middle", R"(
            Node {
                width: 800; height: 140
                PushButton { id: waits; width: 800; height: 124; text: "Search for a guild" }
            })",
         true},
        {"a button without words", R"(
            Node {
                width: 300; height: 124
                Button { id: waits; anchors.fill: parent }
            })",
         true},
        {"a button that its caption fills", R"(
            Node {
                width: 360; height: 124
                PushButton { id: waits; width: 360; height: 124; text: "Join this guild now" }
            })",
         false},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.what);
        // The same template name is defined anew in each turn, so this must come before
        // Instantiate.
        DefineTemplate("Inline", "import Orvale\n" + button.qml);
        const Ref<Node> root = Instantiate("Inline", Scenes::Overlay());
        game.Wait(0.05f);
        const Ref<Node> waits = root->GetComponentInChildren<Button>()->GetNode();
        ServerWait::Show(waits, true);
        game.Wait(0.05f);
        const Ref<Node> sign = waits->Find("serverWait");
        // The sign is dereferenced just below, so the test has to stop here if it is missing.
        ASSERT_TRUE(sign);
        const Rect face = waits->WorldRect(), drawn = sign->WorldRect();
        EXPECT_TRUE(Inside(drawn, face)) << "the sign leaves its button";
        if (button.roomForIt) {
            // The search starts at the root and not at the button, because in the list row the
            // labels are the button's siblings, laid over it.
            for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false))
                EXPECT_EQ(HintPlacement::OverlapArea(HintPlacement::TextOf(*label), drawn), 0)
                    << "the sign lies on \"" << label->Text() << "\"";
        } else {
            // Only the horizontal centre is compared, to within one unit; a sign over the words is
            // accepted here.
            EXPECT_NEAR(drawn.Center().x, face.Center().x, 1) << "the sign leaves the middle of a full button";
        }
        ServerWait::Show(waits, false);
        game.Wait(0.05f);
        // Hiding must leave no node of that name under the button.
        EXPECT_FALSE(waits->Find("serverWait"));
        // Removes this case's scene from the overlay before the next one is built there.
        root->Destroy();
    }
}

}  // namespace
}  // namespace orvale
