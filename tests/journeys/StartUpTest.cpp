#include "backend/Backend.h"
#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "engine/net/System.h"
#include "engine/scene/Canvas.h"
#include "game/app/SceneLoad.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/city/SceneGame.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/ServedContent.h"

#include <set>

namespace orvale {
namespace {

class StartUpJourney : public testing::Test {
protected:
    UserData& User() { return game.Get<UserData>(); }
    static bool InGame() { return Scenes::CurrentName() == SceneName::GameScene; }

    /// Nothing that the player can do gets past the popup.
    void ExpectHeldBy(const char* popup) {
        game.Until(popup);
        game.Wait(1);
        game.Back();
        game.Wait(5);
        EXPECT_TRUE(game.Shown(popup));
        EXPECT_FALSE(InGame());
    }

    void Upload() {
        game.Get<UserProfileSaveServerController>().SendToServer();
        game.Wait(0.5f);
    }

    /// Starts again with another text, or none, where the local save was.
    void RelaunchWithLocalSave(std::optional<std::string> text) {
        text ? SaveFile().SetString("UserData", *text) : SaveFile().DeleteKey("UserData");
        SaveFile().Save();
        game.Kill();
    }

    void Choose(const char* side) {
        game.Until(side);
        game.Wait(0.5f);
        game.Tap(side);
        game.Tap("buttonSelect");
        game.Start();
    }

    Driver game;
};

TEST_F(StartUpJourney, ThePreludePlaysOnlyOnTheFirstStart) {
    game.Until("Prelude");
    game.Wait(15);
    EXPECT_FALSE(InGame());
    game.Until(&InGame, "the end of the prelude");
    game.UntilGone("TitleCanvas");
    EXPECT_EQ(User().Level.Value(), 1);
    EXPECT_EQ(User().Energy.Value(), 100);
    EXPECT_EQ(User().Gold.Value(), 0);
    EXPECT_EQ(User().Jewel.Value(), 100);
    const std::string player = UidController::Instance().Id();
    EXPECT_NE(player, "");

    game.Relaunch();
    game.Until(&InGame, "the game", 3);
    EXPECT_EQ(UidController::Instance().Id(), player);
    UIViewController::ShowView(ViewDB::Settings);
    game.Until("textPlayerID");
    EXPECT_TRUE(game.Text("textPlayerID").ends_with(player)) << game.Text("textPlayerID");
}

/// The prelude shows its story all along: between its shots the picture dims but never goes dark, and a caption stays
/// up over it, so that a start whose frames come slowly leaves no dark screen with only Skip on it (one stalled on the
/// cut after the storm for some 8 s). It opens from the dark and ends in it, where the town rises.
TEST_F(StartUpJourney, ThePreludeShowsItsPictureAndACaptionAllAlong) {
    game.Until("Prelude");
    const Ref<Node> prelude = Targets::Find("Prelude");
    const Ref<Node> dip = Targets::Find("Prelude/dip");
    ASSERT_TRUE(prelude && dip);
    std::set<std::string> captions;
    int looks = 0;
    for (float time = 0; time < 21; time = prelude->Get("time").AsFloat()) {
        game.Pass(0.05f);
        if (!prelude || prelude->Get("finished").AsBool()) break;
        if (time < 0.5f || time > 20.5f) continue;
        ++looks;
        const std::string caption = game.Text("Prelude/caption");
        EXPECT_NE(caption, "") << "at " << time << " s";
        EXPECT_TRUE(game.Shown("Prelude/caption")) << "at " << time << " s";
        EXPECT_LE(dip->Alpha(), 0.6f) << "at " << time << " s";
        captions.insert(caption);
    }
    EXPECT_GT(looks, 200);
    EXPECT_EQ(captions.size(), 4u);
}

TEST_F(StartUpJourney, APreludeThatCannotPlayIsPassedOver) {
    DefineTemplate("Prelude", "import Orvale\nNode { noSuchProperty: 1 }");
    ExpectError("noSuchProperty");
    game.Until(&InGame, "the game", 3);
}

TEST_F(StartUpJourney, WithoutAServerTheGameStartsAllTheSame) {
    // Offline, or with the server down: either way the game plays on, and says so once.
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "the server is down");
        offline ? Settings::Override("offline", true) : Network::SimulateFault(BackendFault::Down);
        int told = 0;
        std::string why;
        std::vector<std::string> others;
        Lifetime listening;
        Log::Listen(listening, [&](LogLevel level, const std::string& line) {
            if (level != LogLevel::Warning) return;
            if (line.starts_with("[Network] The game's server cannot be reached")) ++told, why = line;
            else others.push_back(line);
        });
        game.Kill();
        game.Start();
        // Offline there is no server to wait for: the start says so at once, and does not wait its patience out on
        // the wall as it does for a server that is down.
        if (offline) EXPECT_TRUE(why.ends_with("No network")) << why;
        // Never signed in, the device has no player id; afterwards it keeps the one it had.
        EXPECT_EQ(UidController::Instance().EmptyId(), offline);
        game.Away(600);
        game.Until(&InGame, "the game after a long absence", 30);
        EXPECT_FALSE(NetWorkController::IsNetworkAvailable());
        EXPECT_EQ(told, 1);
        // The promotions, the mail and the friends that ask the server on their own say nothing more of it.
        EXPECT_EQ(others, std::vector<std::string>{});
        listening.Clear();

        Settings::Override("offline", false);
        Network::SimulateFault(BackendFault::None);
        game.Relaunch();
        game.Start();
        EXPECT_TRUE(NetWorkController::IsNetworkAvailable());
    }
}

TEST_F(StartUpJourney, AnOutdatedVersionIsHeldOrOfferedAnUpdate) {
    Settings::Override("backendMinimumVersion", GlobalVars::VersionNumber() + 1);
    game.Kill();
    ExpectHeldBy("updatePopup");
    EXPECT_FALSE(game.Shown("buttonLater"));
    const Task<std::string> opened = NextOf(OnUrlOpened());
    game.Tap("buttonUpdate");
    EXPECT_EQ(opened.Result(), GameStoreUtils::StoreUrl());

    Settings::Override("backendMinimumVersion", GlobalVars::VersionNumber());
    Settings::Override("backendLatestVersion", GlobalVars::VersionNumber() + 1);
    game.Kill();
    ExpectHeldBy("updatePopup");
    game.Tap("buttonLater");
    game.Start();
}

TEST_F(StartUpJourney, ANewerProgramsSaveIsLeftAlone) {
    game.Start();
    User().GameVersion = GlobalVars::VersionNumber() + 1;
    game.Relaunch();
    ExpectHeldBy("updatePopup");
}

TEST_F(StartUpJourney, ABanHoldsEvenOffline) {
    game.Start();
    const std::string player = UidController::Instance().Id();
    Network::LocalBackend().GetAccounts().SetBanned(player, true);
    ExpectError("This account is banned");
    game.Relaunch();
    ExpectHeldBy("bannedPopup");
    // The town waits behind the title, made whole and out of sight, and nothing of it runs while the ban holds.
    const Ref<Node> held = Canvas::Root()->Find("Wings/GameScene");
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->ActiveInHierarchy());
    EXPECT_EQ(held->FindDeep("mapParent")->Children().size(), 17u) << "the town and its 16 areas";
    EXPECT_FALSE(SceneGame::Exist());
    EXPECT_EQ(game.Text("textUID"), "UID: " + player);
    game.Tap("buttonCopy");
    EXPECT_EQ(Application::Clipboard(), player);

    Settings::Override("offline", true);
    game.Kill();
    ExpectHeldBy("bannedPopup");
}

TEST_F(StartUpJourney, ALostSaveIsRestoredFromTheServer) {
    game.Start();
    User().Gold = 777;
    Upload();
    RelaunchWithLocalSave({});

    game.Until("userDataDiff");
    game.Wait(0.5f);
    game.Tap("buttonSelect");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("userDataDiff")) << "nothing was picked yet";
    Choose("userServer");
    EXPECT_EQ(User().Gold.Value(), 777);
}

TEST_F(StartUpJourney, ADamagedSaveIsReportedAndCountsAsNone) {
    game.Start();
    User().Gold = 777;
    Upload();
    ExpectError("UserData Json Load Error");
    RelaunchWithLocalSave("{\"Gold\": ");

    game.Until("damagedSave");
    game.Wait(1);
    game.Tap("damagedSave/ok");
    Choose("userLocal");
    EXPECT_EQ(User().Gold.Value(), 0);
}

TEST_F(StartUpJourney, TheCopyThatIsFurtherOnWinsWithoutAQuestion) {
    game.Start();
    const std::string earlier = User().Serialize();
    User().Exp = 5;
    Upload();
    RelaunchWithLocalSave(earlier);
    game.Start();
    EXPECT_EQ(User().Exp.Value(), 5);
}

TEST_F(StartUpJourney, OnlyAnotherCopyOfTheGameIsAskedAbout) {
    const auto backToTitle = [&] {
        SceneLoad::LoadScene(SceneName::StartScene);
        game.Until([] { return Scenes::CurrentName() == SceneName::StartScene; }, "the title");
        game.Until([&] { return game.Shown("userDataDiff") || InGame(); }, "the town or a choice");
    };
    game.StartPastTutorial();
    // Uploads at the change and once the changes stop, which the file on the disk has not seen.
    User().Gold = 1;
    game.Wait(120);
    User().Gold = 2;
    game.Wait(400);
    backToTitle();
    ASSERT_TRUE(InGame()) << "the server's copy of this very save was offered";
    game.Settle();

    // Written later elsewhere, as far on as this one.
    game.Get<UserProfileSaveServerController>().Stop();
    game.Wait(420);
    Await(NakamaStorageApi::Instance().SaveUserData(*UserData::Parse(User().Text())));
    backToTitle();
    EXPECT_TRUE(game.Shown("userDataDiff"));
}

TEST_F(StartUpJourney, AServerCopyThatCouldNotBeFetchedIsNotOverwritten) {
    game.Start();
    User().Exp = 5;
    Upload();
    Network::SimulateFault(BackendFault::ServerError, "save_download");
    RelaunchWithLocalSave({});
    game.Start();
    ASSERT_EQ(User().Exp.Value(), 0);

    Network::SimulateFault(BackendFault::None);
    game.Wait(1);
    Upload();
    EXPECT_EQ(Await(NakamaStorageApi::Instance().LoadUserData()).data->Exp.Value(), 5);
}

/// Offline, or with the server down.
void CutOff(bool offline) {
    offline ? Settings::Override("offline", true) : Network::SimulateFault(BackendFault::Down);
}

TEST_F(StartUpJourney, WhatTheGameCarriesNeverHoldsTheTitle) {
    game.Start();
    User().Quest->Completed.Add(67999);
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "the server is down");
        Files::Remove(Paths::Data("downloads"));
        CutOff(offline);
        game.Relaunch();
        game.Until(&InGame, "the game", 10);
        EXPECT_FALSE(game.Shown("downloadAssets"));
        EXPECT_FALSE(AssetDeliveryController::Instance().NeedResourceDownload("Brown"));
    }
}

TEST_F(StartUpJourney, ContentThatOnlyTheServerHasIsWaitedForOrPassedBy) {
    game.Start();
    User().Quest->Completed.Add(67999);
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "the server is down");
        Files::Remove(Paths::Data("downloads"));
        Files::Write(Paths::Data("downloads/catalog.json"), ServedContent::BuiltInCatalogWithUnknownBundle("Brown"));
        CutOff(offline);
        game.Relaunch();
        game.Until("downloadAssets");
        game.Wait(1);
        // Offline the player can tell at once; otherwise after the server has failed the download.
        EXPECT_EQ(game.Shown("btnPlayOn"), offline);
        game.Tap("btnDownload");
        game.Wait(1.5f);
        EXPECT_EQ(game.Text("needInternetConnect"),
                  offline ? "You need an internet connection." : "The server can't be reached right now.");
        EXPECT_TRUE(game.Shown("btnDownload")) << "the offer is back after a failure";
        game.Tap("btnPlayOn");
        game.Until(&InGame, "the game", 10);
        Settings::Override("offline", false);
        Network::SimulateFault(BackendFault::None);
    }
}

TEST_F(StartUpJourney, AnAbsenceIsCheckedByItsLength) {
    game.Start();
    const Ref<UserData> session = &User();
    int requests = 0;
    Lifetime listening;
    game.Wait(6);  // Past the first upload and the check for updates.
    Network::OnRequest().Subscribe(listening, [&] { ++requests; });

    game.Away(120);
    EXPECT_EQ(requests, 0);
    game.Away(600);
    EXPECT_EQ(requests, 1);
    game.Wait(3);
    EXPECT_TRUE(session);
    EXPECT_TRUE(game.Get<UserProfileSaveController>().EnableAutoSave);

    game.Away(5 * 3600);
    game.Until("StartScene");
    game.Start();
    EXPECT_FALSE(session);
}

TEST_F(StartUpJourney, ProgressOnAnotherDeviceIsPickedUpOnReturn) {
    game.Start();
    game.Wait(1);
    const auto elsewhere = UserData::Parse(User().Serialize());
    elsewhere->Exp = 9;
    Await(NakamaStorageApi::Instance().SaveUserData(*elsewhere));

    game.Away(600);
    game.Until("StartScene");
    game.Start();
    EXPECT_EQ(User().Exp.Value(), 9);
}

TEST_F(StartUpJourney, AServerCopyThatCannotBeReadLeavesPlayGoingOn) {
    game.Start();
    game.Wait(6);
    const Ref<UserData> session = &User();
    ExpectError("UserData Json Load Error");
    const NakamaStorageApi::Entries unreadable{{NakamaStorageApi::SAVE_UPLOAD_KEY, "no save at all"}};
    ASSERT_TRUE(Await(NakamaStorageApi::Instance().Upload(unreadable)));

    game.Away(600);
    game.Wait(3);
    EXPECT_TRUE(session);
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(game.Get<UserProfileSaveController>().EnableAutoSave);
}

TEST_F(StartUpJourney, APauseDuringTheCheckStillCounts) {
    game.Start();
    game.App().InjectPause(true);
    game.App().Step(600);
    game.App().InjectPause(false);
    game.App().InjectPause(true);
    game.Wait(1);
    EXPECT_FALSE(game.Get<UserProfileSaveController>().EnableAutoSave);

    game.App().Step(5 * 3600);
    game.App().InjectPause(false);
    game.Until("StartScene");
}

}  // namespace
}  // namespace orvale
