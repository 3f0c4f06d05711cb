/*
 * Plays account journeys through the real screens: signing in and out, linking a second device,
 * deleting the account and recovering from a damaged save. The fixture holds the simulated devices
 * and one running game, which the helpers drive by taps and typing. Tests then compare the live
 * user data with what the save file holds, since the two can differ around a quit or a deletion.
 * Journeys that need a server copy must call EarnAndUpload before they leave the device or harm
 * the file.
 */
#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Files.h"
#include "engine/base/Localization.h"
#include "engine/scene/Canvas.h"
#include "game/data/CryptoUtil.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/LoginPlatformController.h"
#include "game/net/UidController.h"
#include "game/ui/UIViewController.h"
#include "support/Devices.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct AccountJourney : testing::Test {
    AccountJourney() { PlayOn("first"); }

    // The old game is destroyed before the device changes and the new one is built only
    // afterwards, so two games never run at once and neither sees the other's device.
    void PlayOn(const std::string& device) {
        game.reset();
        devices.Start(device);
        game.emplace().StartPastTutorial();
    }

    // The coins go straight into the live record, then the save is sent. The wait gives the
    // asynchronous request time to finish before a test goes on to rely on the server's copy.
    void EarnAndUpload(int coins) {
        game->Get<UserData>().Gold = coins;
        UserProfileSaveServerController::Instance->RequestAsync();
        game->Wait(3);
    }

    void TapInSettings(std::string_view button) {
        UIViewController::ShowView(ViewDB::Settings);
        game->Wait(1);
        game->Tap(button);
        game->Wait(1);
    }

    // The newline submits the name, so the sign-in button need not be tapped.
    void SignInAs(const std::string& name) {
        TapInSettings("facebook");
        game->Type(name + "\n");
        game->Wait(1);
    }

    // Tapping a card only marks it; buttonSelect carries the choice out.
    void Choose(std::string_view card) {
        game->Until(card);
        game->Wait(1);
        game->Tap(card);
        game->Tap("buttonSelect");
        game->Wait(1.5f);
    }

    // Needs the success dialog on screen. It ends at the title, so a test that wants the town must
    // start the game again.
    void ConfirmAndReturnToTitle() {
        game->Tap("ViewDialogPlatformLoginSuccess/buttonOK");
        game->Until([] { return Scenes::CurrentName() == SceneName::StartScene; }, "the title");
    }

    int Coins() { return game->Get<UserData>().Gold.Value(); }
    // Opens the file anew on each call, so a check sees what is stored at that moment and not what
    // the game holds in memory.
    static KeyValueStore FileOnDisk() { return KeyValueStore(SaveFile().Path(), CryptoUtil::Key()); }

    // Declared before the game, so it is destroyed after it and outlives every run.
    Devices devices;
    std::optional<Driver> game;
};

// The Sign in button turns usable as the name is typed; the player taps it at once, as it turns, and it acts.
TEST_F(AccountJourney, SignInTakesTheTapThatComesAsItBecomesUsable) {
    TapInSettings("facebook");
    game->Until("confirmSignIn");
    // Located before typing starts, so the later press goes to a known point with no search in
    // between.
    const Vec2 confirm = Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("confirmSignIn")).Center());
    game->Tap("accountName");
    game->Type("Ada");
    game->Wait(0.2f);
    game->Press(confirm);
    game->Until("ViewDialogPlatformLoginSuccess/buttonOK");
}

TEST_F(AccountJourney, SigningInKeepsTheTownAndSigningOutOnlyForgetsTheSignIn) {
    game->Get<UserData>().Gold = 77;
    SignInAs("Ada");
    // The sheet signed in a test account, and the button that opened it was Facebook's: no provider is named.
    EXPECT_EQ(game->Text("ViewDialogPlatformLoginSuccess/textMsg"), Localization::Get("Popup_desc_testsuccess"));
    ConfirmAndReturnToTitle();
    game->Start();
    EXPECT_EQ(Coins(), 77);
    EXPECT_TRUE(LoginPlatformController::Instance().IsLogin());

    game->StartPastTutorial();
    TapInSettings("facebook");
    // Pressing the button while signed in asks first; this confirms the sign-out.
    game->Tap("ViewRequest/buttonOK");
    game->Wait(1);
    EXPECT_EQ(game->Text("facebook/buttonLabel"), "Facebook");
    // The player's id must survive signing out, or the town would lose its owner.
    EXPECT_FALSE(UidController::Instance().EmptyId());
}

TEST_F(AccountJourney, OnlyTheWaysInThatWorkHereAreOffered) {
    // Hides every view first, so that Settings is shown anew after the sign-in state has changed.
    const auto showSettings = [&] {
        game->Get<UIViewController>().HideAll();
        game->Wait(1);
        UIViewController::ShowView(ViewDB::Settings);
        game->Wait(1);
    };
    // This platform has no Google or Apple sign-in: neither may answer a press with a failure to try again.
    showSettings();
    EXPECT_TRUE(game->Shown("facebook"));
    EXPECT_FALSE(game->Shown("google") || game->Shown("apple"));

    SignInAs("Ada");
    ConfirmAndReturnToTitle();
    game->StartPastTutorial();
    showSettings();
    EXPECT_EQ(game->Text("facebook/buttonLabel"), Localization::Get("Account_SignOut"));
    EXPECT_FALSE(game->Shown("google"));

    // A Google sign-in that another build of the game stored is shown as it is.
    LoginPlatformController::Instance().SetGoogleId("google-player");
    showSettings();
    EXPECT_EQ(game->Text("google/buttonLabel"), Localization::Get("Account_SignedIn"));
    game->Tap("google");
    game->Wait(1);
    EXPECT_EQ(game->Text("textMsg"), Localization::Get("Popup_desc_alreadygoogle"));
}

TEST_F(AccountJourney, SecondDeviceSwitchesToTheLinkedTown) {
    // Copied now, because PlayOn destroys the first device's game.
    const std::string player = UidController::Instance().Id();
    EarnAndUpload(77);
    SignInAs("Ada");

    PlayOn("second");
    SignInAs("Ada");
    ExpectError("SetAsSecondaryDevice success and will quit.");
    Choose("userServer");
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(FileOnDisk().HasKey("UserData")) << "the save on quitting must not bring the old town back";
    EXPECT_TRUE(FileOnDisk().HasKey("FaceBookId"));

    game->Relaunch();
    // The choice made before the quit is asked for again after the relaunch, and only then can the
    // town be entered.
    Choose("userServer");
    game->Start();
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(UidController::Instance().Id(), player);
}

TEST_F(AccountJourney, DeletionNeedsTheExactIdAndStaysDone) {
    EarnAndUpload(77);
    TapInSettings("manageAccount");
    game->Tap("deleteAccount");
    game->Wait(1);
    game->Tap("playerId");
    // The trailing space makes the id wrong by one character, so the deletion must be refused and
    // the save must stay.
    game->Type(UidController::Instance().Id() + " ");
    game->Tap("confirmDelete");
    EXPECT_TRUE(FileOnDisk().HasKey("UserData"));
    // The answer leaves in sight the id that the player must copy and the field it goes in.
    game->Wait(0.5f);
    ASSERT_TRUE(game->Shown("toast"));
    const Rect toast = Targets::ScreenRect(*Targets::Find("toast"));
    for (const char* part : {"ViewGameLeave/text_Desc", "playerId"})
        EXPECT_FALSE(toast.Overlaps(Targets::ScreenRect(*Targets::Find(part)))) << "the toast covers " << part;

    game->Wait(3);
    game->Tap("playerId");
    // Removes just the extra space, which leaves the exact id.
    game->Type("\b");
    game->Tap("confirmDelete");
    game->Wait(1);
    // A save made as the focus is lost would write the deleted records back; both keys must still
    // be gone afterwards.
    game->App().InjectFocus(false);
    game->Wait(1);
    for (const char* key : {"UserData", "UserId"}) EXPECT_FALSE(FileOnDisk().HasKey(key)) << key;
    ConfirmAndReturnToTitle();
}

TEST_F(AccountJourney, DamagedSaveIsKeptAndTheServerCopyIsOffered) {
    EarnAndUpload(77);
    const std::string path = SaveFile().Path();
    Files::Write(path, "cut short");
    ExpectError("the save file is damaged");
    // The file is spoiled while the game runs, so a normal save after that point would hide the
    // damage.
    game->Kill();
    game->Until("damagedSave");
    game->Wait(1);
    game->Tap("damagedSave/ok");
    Choose("userServer");
    game->Start();
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(Files::Read(path + ".damaged"), "cut short");
}

}  // namespace
}  // namespace orvale
