#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"

#include <string>
#include <vector>

namespace orvale {
namespace {

/// The popups that open when the game starts.
struct Greeting : testing::Test {
    using Views = std::vector<std::string>;

    Greeting() { game.StartPastTutorial(); }

    void OfferStarterPack() {
        game.Get<UserData>().Shop->SetEndTime("StarterPack_0", AppUtils::GetGameTime().AddDays(7));
    }

    Views RestartAfter(double hours) {
        game.Relaunch();
        Calendar::Jump(TimeSpan::FromHours(hours));
        DefineTemplate("ViewStarterPack", "import Orvale\nDialog { script: 'BasePopup'; viewName: 'StarterPack' }");
        return Greetings();
    }

    Views Greetings() {
        bool done = false;
        const Lifetime listening;
        MessageBus::Receive<GameInitialized>().Subscribe(listening, [&] { done = true; });
        game.ReachGame();
        game.Until([&] { return done; }, "the end of start-up", 2);

        Views open;
        for (const char* view : {ViewDB::StarterPack, ViewDB::Subscribe}) {
            if (game.Get<UIViewController>().ContainsName(view)) open.emplace_back(view);
        }
        return open;
    }

    Driver game;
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
    ExpectError("[Network|Recv|");
    EXPECT_EQ(RestartAfter(0), Views{"Subscribe"});
}

TEST_F(Greeting, FailingCheckDoesNotStopTheOthers) {
    game.Relaunch();
    // The title loads the tables, so this one is broken after it.
    const Lifetime loading;
    Scenes::OnLoaded().Subscribe(
        loading, [] { Design::Install("Shop_BaseDesign", "Key|Var_3\nBoosterPack_AppearQuest|200011"); });
    ExpectError("StarterPack_AppearQuest");
    EXPECT_EQ(Greetings(), Views{"Subscribe"});
}

}  // namespace
}  // namespace orvale
