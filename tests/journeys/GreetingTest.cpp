#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Templates.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace orvale {
namespace {

class BrokenPopup final : public BasePopup {
    void Show(bool, const ViewArgs&) override { throw std::runtime_error("This popup is broken"); }
};
ORVALE_COMPONENT(BrokenPopup)

/// The popups that open when the game starts.
struct Greeting : testing::Test {
    using Views = std::vector<std::string>;

    Greeting() { game.StartPastTutorial(); }

    /// Its quest is done, so the first start offered it already; this starts a week's sale that was never shown.
    void OfferStarterPack() {
        UserData& user = game.Get<UserData>();
        user.Shop->SetEndTime("StarterPack_0", AppUtils::GetGameTime().AddDays(7));
        user.FirstViewTime.Remove(ViewDB::StarterPack);
    }

    /// The greetings of a start, in the order they came: each opens alone, once the player has rested, and one
    /// press of the back key closes it.
    Views RestartAfter(double hours) {
        game.Relaunch();
        Calendar::Jump(TimeSpan::FromHours(hours));
        DefineTemplate("ViewStarterPack",
                       "import Orvale\nDialog { script: '" + packScript + "'; viewName: 'StarterPack' }");

        bool done = false;
        const Lifetime listening;
        MessageBus::Receive<GameInitialized>().Subscribe(listening, [&] { done = true; });
        game.ReachGame();
        game.Until([&] { return done; }, "the end of start-up", 2);
        EXPECT_TRUE(game.Get<UIViewController>().IsEmpty()) << "a greeting opened before the player had rested";

        Views open;
        // The first lets a player who has not touched the town since it came take it in; the next waits for rest
        // after the Esc that closed the last, as after a tap.
        double quiet = UIViewController::UnplayedSeconds + 1;
        for (double since = 0; since < quiet; since += 0.1) {
            game.Wait(0.1f);
            const Ref<UIView> top = game.Get<UIViewController>().Top();
            if (!top) continue;
            EXPECT_EQ(game.Get<UIViewController>().GetStackCount(), 1) << "greetings stacked over each other";
            open.push_back(top->ViewName());
            game.Wait(0.3f);
            game.Back();
            game.Wait(0.5f);
            EXPECT_FALSE(game.Get<UIViewController>().ContainsName(open.back())) << "one Esc did not close it";
            since = 0;
            quiet = UIViewController::AfterPlaySeconds + 1;
        }
        return open;
    }

    Driver game;
    std::string packScript = "BasePopup";
};

TEST_F(Greeting, StarterPackComesOncePerCoolDownAndTheVipPageEveryTime) {
    OfferStarterPack();
    EXPECT_EQ(RestartAfter(0), (Views{"StarterPack", "Subscribe"}));
    EXPECT_EQ(RestartAfter(23), Views{"Subscribe"});
    EXPECT_EQ(RestartAfter(2), (Views{"StarterPack", "Subscribe"}));
    EXPECT_EQ(RestartAfter(7 * 24), Views{"Subscribe"});
}

TEST_F(Greeting, OfflineThereAreNoOffers) {
    OfferStarterPack();
    Settings::Override("offline", true);
    EXPECT_EQ(RestartAfter(0), Views{"Subscribe"});
}

TEST_F(Greeting, FailingCheckDoesNotStopTheOthers) {
    OfferStarterPack();
    packScript = "BrokenPopup";
    ExpectError("This popup is broken");
    EXPECT_EQ(RestartAfter(0), Views{"Subscribe"});
}

}  // namespace
}  // namespace orvale
