#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/ui/UIViewController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Whatever path leads to it, a template must compile, name only components that exist, and give them what they bind.
TEST(Templates, EveryViewAndEveryOtherTemplateCompiles) {
    Driver game;
    game.Start();
    for (const std::string& name : TemplateNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CompileTemplate(name));
        if (name.starts_with("View") && name != "View") InstantiateHeld(name)->Destroy();
    }
}

/// The heaviest views are made in the wings while the town is looked at, and their first opening is the copy made.
TEST(Templates, TheHeaviestViewsAreMadeAheadInTheTownAndOpenFromThere) {
    Driver game;
    game.StartPastTutorial();
    const auto madeAhead = [] {
        return std::ranges::all_of(UIViewController::ViewsMadeAhead(), [](std::string_view view) {
            const std::string path = "UI/View/View - " + std::string(view);
            return MadeAhead(path) && !MakingAhead();
        });
    };
    game.Until(madeAhead, "every view made ahead", 60);
    Ref<Node> shop;
    for (const Ref<Node>& waiting : Scenes::Wings()->Children())
        if (const auto view = waiting->GetComponent<UIView>(); view && view->ViewName() == ViewDB::Shop) shop = waiting;
    ASSERT_TRUE(shop);
    EXPECT_FALSE(game.Shown("ViewShop")) << "nothing of it shows while it waits";

    game.Tap("lobbyShopButton");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewShop"));
    EXPECT_EQ(UIViewController::CheckView<UIView>(ViewDB::Shop)->GetNode(), shop) << "the copy made ahead";
    EXPECT_FALSE(MadeAhead("UI/View/View - Shop"));
    game.Tap("DailyDeals_1/buy");
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewShop"));
    // One that is open already is not made again.
    game.Wait(2);
    EXPECT_FALSE(MadeAhead("UI/View/View - Shop"));
}

}  // namespace
}  // namespace orvale
