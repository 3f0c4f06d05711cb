// Finding one's way between the city, the board and the popups over them.
#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/CryptoUtil.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/UidController.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"
#include "journeys/tour/HintsInSight.h"
#include "platform/Network.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// Drives a running game by touch and by the back key, and checks after each step which views and
// buttons are on screen. The fixture starts a new game past its tutorial for each test, so no test
// depends on what another opened. Targets are named by node, or by view and node as in
// "ViewSettings/close". Press and Back let a second pass for transitions to end, while the bare
// Tap and Wait calls are for tests that look at a moment in the middle of one.
struct Navigation : testing::Test {
    Navigation() { game.StartPastTutorial(); }

    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void Back() {
        game.Back();
        game.Wait(1);
    }
    // Looked up at each call, so that after a Kill and Start it gives the new game's data and not
    // a reference into the old one.
    UserData& User() { return game.Get<UserData>(); }

    Driver game;
};

TEST_F(Navigation, TheHudMakesWayForPopupsAndTheBackKeyUncoversThemInTurn) {
    // Tap and a short wait, not Press: the close button has to be hit while the view is still
    // opening.
    game.Tap("settingsButton");
    game.Wait(0.4f);
    EXPECT_FALSE(game.Shown("mainBoardButton") || game.Shown("questButton"));
    Press("ViewSettings/close");
    EXPECT_FALSE(game.Shown("ViewSettings")) << "its close button closes what is opening";
    Press("settingsButton");

    // No wait before the check: the settings must go out of sight at once, yet stay in the stack
    // for the back key to uncover.
    game.Tap("fanArt");
    EXPECT_FALSE(game.Shown("ViewSettings"));
    game.Wait(1);
    Back();
    EXPECT_TRUE(game.Shown("ViewSettings"));
    EXPECT_FALSE(game.Shown("View1stFanArtContest"));

    game.Tap("ViewSettings/close");
    game.Wait(0.1f);
    EXPECT_FALSE(game.Shown("mainBoardButton"));
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shown("mainBoardButton") && game.Shown("questButton"));
}

TEST_F(Navigation, TheTownsButtonsSlideOutForAPopupWithoutRunningTheirCaptionsTogether) {
    // Measured afresh at each call, because the buttons move and drop out of sight as they slide.
    const auto captions = [] {
        std::vector<Rect> shown;
        for (const Ref<Label>& label : Targets::Find("bottomBar")->GetComponentsInChildren<Label>(false))
            if (label->GetNode()->Name() == "buttonLabel" && Targets::IsShown(*label->GetNode()))
                shown.push_back(HintsInSight::TextOf(*label));
        return shown;
    };
    // With fewer than two captions the loops below would compare no pair and the test would pass
    // without checking anything.
    ASSERT_GE(captions().size(), 2);
    game.Tap("settingsButton");
    // 20 steps of 0.02 s follow the first 0.4 s of the slide.
    for (int frame = 0; frame < 20; ++frame) {
        game.Wait(0.02f);
        const std::vector<Rect> shown = captions();
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].Overlaps(shown[b])) << "two captions run together " << frame << " frames in";
    }
}

TEST_F(Navigation, TheBackKeyLeavesTheBoardAndThenTheGameWhichIsSaved) {
    game.Tap("mainBoardButton");
    // The item panel must still be hidden 0.9 s after the tap and in sight at 1.1 s.
    game.Wait(0.9f);
    EXPECT_FALSE(game.Shown("itemPanel"));
    game.Wait(0.2f);
    EXPECT_TRUE(game.Shown("itemPanel"));
    game.Wait(1);
    Back();
    game.Until("mainBoardButton");
    game.Wait(1);

    User().Gold = 4321;
    Back();
    // Staying must leave the game running and able to ask again at the next back key.
    Press("buttonStay");
    EXPECT_FALSE(Application::QuitRequested());
    Back();
    game.Tap("ViewExitGame/buttonYes");
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Files::Read(SaveFile().Path())->find("Gold"), std::string::npos) << "the file is enciphered";
    game.Kill();
    game.Start();
    EXPECT_EQ(User().Gold.Value(), 4321);
}

TEST_F(Navigation, AVersionThatFallsBelowTheMinimumDuringPlayCanOnlyBeUpdated) {
    // The server raises its minimum while the game runs; the game asks again every half hour.
    Network::TamperWithReplies([](const HttpRequest& request, HttpResponse& reply) {
        // Replies to other requests pass through unchanged.
        if (!request.url.ends_with("/version")) return;
        Json body = Json::Parse(CryptoUtil::DecryptAes128FromBase64(reply.body, CryptoUtil::NetworkKey()));
        Json option = body["optionData"];
        // One above the running version is the lowest minimum that shuts it out: version 120 would
        // get "121".
        option.Set("VersionAosMin", std::to_string(GlobalVars::VersionNumber() + 1));
        body.Set("optionData", option);
        reply.body = CryptoUtil::EncryptAes128ToBase64(body.Dump(), CryptoUtil::NetworkKey()).value();
    });
    // The tampering is global, so it is undone even when an assertion ends the test early.
    const Finally untampered([] { Network::TamperWithReplies({}); });
    // The start, with its greetings closed as they come at rest, has taken some of the half hour, which runs from the
    // game's launch: the wait ends ten seconds short of it.
    constexpr double HalfHour = 30 * 60, ShortOfIt = 10;
    // If the start took 25 s, this waits 1800 - 10 - 25 = 1765 s.
    game.Wait(static_cast<float>(HalfHour - ShortOfIt - Clock::Time()));
    EXPECT_FALSE(game.Shown("ViewUpdate"));
    game.Until("ViewUpdate/buttonUpdate");
    EXPECT_FALSE(game.Shown("ViewUpdate/later") || game.Shown("ViewUpdate/close"));
    Back();
    EXPECT_TRUE(game.Shown("ViewUpdate/buttonUpdate")) << "the back key does not close it";
}

TEST_F(Navigation, TheBackKeyOnTheSignInSheetLeavesTheSettingsOpen) {
    Press("settingsButton");
    Press("facebook");
    // Without the sheet, the back key would act on the settings and the checks below would mean
    // nothing.
    ASSERT_TRUE(game.Shown("SignInSheet"));
    Back();
    EXPECT_FALSE(game.Shown("SignInSheet"));
    EXPECT_TRUE(game.Get<UIViewController>().ContainsName(ViewDB::Settings));
    game.Wait(1);
    EXPECT_FALSE(game.Shown("textMsg")) << "a cancel is no failure: " << game.Text("textMsg");
}

TEST_F(Navigation, TheSettingsShowTheSamePlayerIdAfterARestartAndWaitForARestoration) {
    const std::string id = UidController::Instance().Id();
    ASSERT_FALSE(id.empty());
    game.Relaunch();
    game.Until("playerId");
    EXPECT_EQ(game.Text("playerId"), "UID." + id);

    game.Start();
    game.Wait(2);
    {
        // The lock lasts as long as this variable; the closing brace frees the buttons for the
        // second press.
        const auto restoration = InteractableController::Instance->LockUI();
        Press("settingsButton");
        EXPECT_FALSE(game.Shown("ViewSettings"));
    }
    Press("settingsButton");
    EXPECT_EQ(game.Text("textPlayerID"), "Player ID: " + id);
}

TEST_F(Navigation, TheGardensButtonComesWithItsQuest) {
    EXPECT_FALSE(game.Shown("flowerBoardButton"));
    User().Quest->Completed.Add(210041);
    game.Wait(1);
    Press("flowerBoardButton");
    game.Until("exitButton");
}

TEST_F(Navigation, PopupsWearTheHolidayThatTheTablesName) {
    Press("settingsButton");
    EXPECT_FALSE(game.Shown("pumpkin"));
    // Installed with the settings already open: the next popup to open must pick it up.
    Design::Install("Game_BaseDesign", "Key|Var_4\nFestivalUI_Halloween|true");
    Press("fanArt");
    EXPECT_TRUE(game.Shown("pumpkin"));
    EXPECT_FALSE(game.Shown("eggs"));
}

}  // namespace
}  // namespace orvale
