/*
 * Drives popups through UIViewController on a bare canvas and judges the result by what is shown,
 * what the stack reports and which UIViewPop messages arrive. The fixture must define its
 * templates and installer before it loads the scene. Tests open views by short name, while lookups
 * on screen use the template name with View in front. Popped names gather in one string, so its
 * text also gives the order of closing.
 */
#include "driver/Driver.h"
#include "engine/core/MessageBus.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPopup.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The view stack on a bare canvas, with plain popups named A, B and Shop.
struct ViewStackTest : testing::Test {
    static GameOptions BareScene() { return {.firstScene = "Particle"}; }

    ViewStackTest() {
        DefineTemplate("Popups", R"(import Orvale
                                    Node { anchors.fill: parent; injectId: "UICanvasViewPopup" })");
        for (const char* name : {"ViewA", "ViewB", "ViewShop"})
            DefineTemplate(name, R"(import Orvale; Dialog { script: "BasePopup" })");
        Scenes::SetInstaller("Popups", [](Container& container, Node&) { container.Bind<UIViewController>().Eager(); });
        Scenes::LoadNow("Popups");
        MessageBus::Receive<UIViewPop>().Subscribe(scope,
                                                   [this](const UIViewPop& pop) { popped += pop.View->ViewName(); });
    }

    Ref<BasePopup> Open(std::string_view name) {
        const auto popup = UIViewController::ShowView<BasePopup>(name);
        game.Wait(1);
        return popup;
    }
    UIViewController& Views() { return game.Get<UIViewController>(); }

    // Declared first, so it exists before the constructor body defines templates and is torn down
    // only after scope, which holds the subscription.
    Driver game{BareScene()};
    Lifetime scope;
    std::string popped;
};

TEST_F(ViewStackTest, CoveredPopupVanishesAndComesBack) {
    Open("A");
    Open("B");
    EXPECT_FALSE(game.Shown("ViewA"));
    game.Tap("ViewB/close");
    EXPECT_TRUE(game.Shown("ViewA"));
    EXPECT_FALSE(game.Shown("ViewB"));
    EXPECT_EQ(popped, "B");
}

TEST_F(ViewStackTest, ShopStaysUnderAPopupAndLeavesTheStackWhenClosedThere) {
    const auto shop = Open("Shop");
    Open("A");
    EXPECT_TRUE(game.Shown("ViewShop"));
    // Hide reaches Shop although A covers it, so the one press of back that follows closes A and
    // empties the stack; the pops read Shop, then A.
    shop->Hide();
    EXPECT_TRUE(Views().PopLastByBackButton());
    EXPECT_TRUE(Views().IsEmpty());
    EXPECT_EQ(popped, "ShopA");
}

TEST_F(ViewStackTest, PopupOpenedAgainFromUnderAnotherBecomesTheTop) {
    Open("A");
    Open("B");
    Open("A");
    EXPECT_TRUE(UIViewController::CheckLastView("A"));
    game.Tap("ViewA/close");
    EXPECT_TRUE(game.Shown("ViewB"));
}

TEST_F(ViewStackTest, CloseButtonClosesWhatIsOpening) {
    const auto popup = UIViewController::ShowView<BasePopup>("A");
    // Open waits a full second; a tenth of one catches the popup while it is still showing itself.
    game.Wait(0.1f);
    ASSERT_TRUE(popup->GetView()->IsShowing());
    game.Tap("close");
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(ViewStackTest, WaitForAllEndsThoughNoRewardPopupWasEverMade) {
    Open("A");
    Open("B");
    const Task<> wait = Views().WaitUntilHideAll();
    Views().PopLastByBackButton();
    EXPECT_FALSE(wait.IsDone());
    Views().PopLastByBackButton();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(ViewStackTest, OnlyTheLatestQuestionIsAnswered) {
    std::string ran;
    const auto ask = [&](std::string name) {
        // The name is copied because the callback can run after this call has returned, while ran
        // lives until the test ends.
        UIViewController::GetView<RequestPopup>("Request")->DialogForget("Sure?", "Dialog_OK", "Dialog_OK",
                                                                         "Text_Cancel", [&ran, name] { ran += name; });
        game.Wait(1);
    };
    ask("declined");
    game.Tap("buttonNO");
    ask("backed out of");
    Views().PopLastByBackButton();
    ask("accepted");
    game.Tap("buttonOK");
    // A callback kept from either earlier question would add its name here.
    EXPECT_EQ(ran, "accepted");
}

TEST_F(ViewStackTest, MissingTemplateIsNamed) {
    ExpectError("not found ui view prefab Nowhere");
    EXPECT_FALSE(UIViewController::ShowView("Nowhere"));
}

}  // namespace
}  // namespace orvale
