/*
 * Checks which of two saves counts as the later one, and when the local save is uploaded to the
 * server. The upload tests share one fixture: StartScene subscribes to network requests and then
 * starts the controller, and each set_user_data request leaves its minute in a list. Tests change
 * the save, let game time run, and read that list and the gold stored on the server. A save not
 * yet compared with the server's copy has to be compared before it may go up.
 */
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/Disposables.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "platform/Network.h"
#include "support/Await.h"

namespace orvale {
namespace {

TEST(SaveComparison, FirstDifferenceDecides) {
    struct Case {
        const char* local;
        const char* server;
        int serverMinutesNewer;
        bool localWins, sure, localIsLatest;
    };
    // Completed quests outweigh 900 Exp, and one more Exp outweighs both a larger inventory and a
    // stamp 60 minutes newer. With nothing else different, a server copy 6 minutes newer still
    // loses, while at 7 it wins but the result is not sure. In the third row the two functions
    // differ: the larger inventory decides the comparison, yet LocalIsLatest stays true.
    const Case cases[] = {
        {R"({"Exp":900})", R"({"Quest":{"Completed":[1]}})", 0, false, true, false},
        {R"({"Exp":5})", R"({"Exp":4,"InventoryAmount":9})", 60, true, true, true},
        {"{}", R"({"InventoryAmount":6})", 0, false, true, true},
        {"{}", "{}", 6, true, true, true},
        {"{}", "{}", 7, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto local = UserData::Parse(c.local), server = UserData::Parse(c.server);
        server->DateTimeSave = local->DateTimeSave.AddMinutes(c.serverMinutesNewer);
        const auto [latest, sure] = UserProfileAssistant::LatestComparison(local, server);
        // Compares pointers, so this tells which of the two records was returned, not whether
        // their contents match.
        EXPECT_EQ(latest == local, c.localWins);
        EXPECT_EQ(sure, c.sure);
        EXPECT_EQ(UserProfileAssistant::LocalIsLatest(local.get(), server.get()), c.localIsLatest);
    }
}

struct Uploads : testing::Test {
    Uploads() {
        Await(NakamaSessionApi::Instance().Authenticate());
        UidController::Instance().SetId(NakamaSessionApi::Instance().Account()->User.Id);
    }

    void StartScene(bool comparedAtTitle = true) {
        if (comparedAtTitle) UserProfileSaveServerController::MarkServerCopyCompared();
        // Subscribed before the controller starts, so that an upload made on starting is recorded
        // as well.
        Network::OnRequest().Subscribe(scene, [this](const HttpRequest& request) {
            if (request.url.ends_with("set_user_data")) minutes.push_back(static_cast<int>(Clock::Time() / 60));
        });
        controller.emplace(*save, scene).Initialize();
        RunSeconds(1);
    }

    void Request() {
        controller->RequestAsync();
        RunSeconds(3);
    }

    static int GoldOnServer() { return Await(NakamaStorageApi::Instance().LoadUserData()).data->Gold.Value(); }

    std::shared_ptr<UserData> save = UserData::Parse();
    SceneDisposable scene;
    std::optional<UserProfileSaveServerController> controller;
    // One entry for each upload request, in whole minutes of game time: 400 seconds gives 6.
    std::vector<int> minutes;
};

TEST_F(Uploads, ChangesGoUpOnceAWindowAndOnceAfterTheyStop) {
    StartScene();
    for (int gold = 1; gold <= 4; ++gold) {
        RunSeconds(120);
        save->Gold = gold;
    }
    RunSeconds(400);
    MessageBus::Publish(ItemSpawn{ItemType::Gold_01, ItemSpawn::SpawnedFrom::Exist});
    RunSeconds(400);
    // The start uploads in minute 0. Changes follow at about 121, 241, 361 and 481 seconds; one
    // upload in minute 6 and one in minute 13 cover them. The spawn of an item that already
    // existed adds none in the last 400 seconds.
    EXPECT_EQ(minutes, (std::vector{0, 6, 13}));
    EXPECT_EQ(GoldOnServer(), 4);
}

TEST_F(Uploads, RequestsDuringAnUploadBecomeOneMoreAfterIt) {
    StartScene();
    save->Gold = 1;
    controller->SendToServer();
    save->Gold = 2;
    controller->SendToServer();
    controller->SendToServer();
    RunFrames(1);
    // One upload from the start and one from the first call. The two later calls came while that
    // one was running and merge into a third, which carries Gold 2.
    EXPECT_EQ(minutes.size(), 2u);
    RunSeconds(1);
    EXPECT_EQ(minutes.size(), 3u);
    EXPECT_EQ(GoldOnServer(), 2);
}

TEST_F(Uploads, PausedOrStoppedControllerSendsNothing) {
    StartScene();
    controller->SetState(false);
    Request();
    controller->Stop();
    // Switching the state on again must not revive a controller that was stopped, so the upload
    // from the start stays the only one.
    controller->SetState(true);
    Request();
    EXPECT_EQ(minutes.size(), 1u);
}

TEST_F(Uploads, UncomparedSaveNeverOverwritesABetterCopy) {
    Await(NakamaStorageApi::Instance().SaveUserData(*UserData::Parse(R"({"Exp":50,"Gold":9})")));
    // The fault has to be in place before the scene starts, so that the server's copy cannot be
    // fetched then. Once it is lifted, the request meets the copy with Exp 50 and must leave it
    // alone.
    Network::SimulateFault(BackendFault::Down, "save_download");
    StartScene(false);
    Network::SimulateFault(BackendFault::None);
    Request();
    EXPECT_TRUE(minutes.empty());
    EXPECT_EQ(GoldOnServer(), 9);
}

TEST_F(Uploads, UncomparedSaveGoesUpOnceTheServerShowsNothingBetter) {
    Settings::Override("offline", true);
    StartScene(false);
    Settings::Override("offline", false);
    save->Gold = 3;
    Request();
    EXPECT_EQ(GoldOnServer(), 3);
}

/// An upload that the server could not take (an error of its own) goes up at the network's next try; one that it
/// refused is not asked again until the next change.
TEST_F(Uploads, AnUploadTheServerCouldNotTakeIsMadeAgainAndOneItRefusedIsNot) {
    const auto refuse = [](const HttpRequest& request, HttpResponse& response) {
        if (request.url.ends_with("set_user_data")) response = {400, R"({"code":3,"message":"Not this"})"};
    };
    struct Case {
        const char* what;
        std::function<void()> fail;
        bool again;
    };
    const Case cases[] = {
        {"a server error", [] { Network::SimulateFault(BackendFault::ServerError, "set_user_data"); }, true},
        {"a refusal", [&] { Network::TamperWithReplies(refuse); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScene();
        Request();
        c.fail();
        save->Gold = save->Gold.Value() + 5;
        controller->SendToServer();
        RunSeconds(5);
        Network::SimulateFault(BackendFault::None);
        Network::TamperWithReplies({});
        // Counted only after the fault is lifted, so that a higher number can come only from a new
        // try. The list is not emptied between cases, hence the comparison with an earlier size.
        const size_t uploads = minutes.size();
        RunSeconds(NetWorkController::LongestRetrySeconds);
        EXPECT_EQ(minutes.size() > uploads, c.again);
        if (c.again) EXPECT_EQ(GoldOnServer(), save->Gold.Value());
        // Both are taken down here because the next case calls StartScene again on the same
        // fixture.
        controller.reset();
        scene.Clear();
    }
}

}  // namespace
}  // namespace orvale
