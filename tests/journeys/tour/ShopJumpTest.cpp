// The shop opened at one of its sections shows it where the first section stands at rest, in windows of every shape:
// tall ones show the last few sections at once, and the list goes on past its end rather than leave the cards of the
// section before it cut under the awning and the close button.

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/data/UserData.h"
#include "journeys/tour/HintsInSight.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

struct ShopJump : testing::TestWithParam<Window> {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
};

TEST_P(ShopJump, TheSectionOpenedAtHasNothingOfTheOneBeforeItUnderTheAwning) {
    LanguageChoice::Apply(GetParam().language);
    game.StartOn(*Saves::After());
    game.Tap("diamondBar");
    game.Until("ViewShop/Diamonds");
    game.Pass(1);

    const Rect diamonds = Targets::ScreenRect(*Targets::Find("ViewShop/Diamonds"));
    const Rect close = Targets::ScreenRect(*Targets::Find("ViewShop/close"));
    // The canvas counts upwards.
    EXPECT_LE(diamonds.max.y, close.min.y + 1) << "the section starts under the close button";
    const Ref<Node> content = Targets::Find("ViewShop/scroller/content");
    ASSERT_TRUE(content);
    for (const Ref<Label>& label : content->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || !Targets::IsShown(node)) continue;
        const Rect seen = HintsInSight::InSight(node, HintsInSight::TextOf(*label));
        if (seen.min.y >= seen.max.y || seen.min.x >= seen.max.x) continue;
        EXPECT_LE(seen.max.y, diamonds.max.y + 1)
            << '"' << label->Text() << "\" at " << node.Path() << " shows above it";
    }
}

ORVALE_IN_WINDOWS(ShopJump, Window{540, 1260, "English"}, Window{2400, 720, "English"}, Window{320, 568, "English"},
                  Window{540, 960, "Spanish"}, Window{540, 1260, "Spanish"});

}  // namespace
}  // namespace orvale
