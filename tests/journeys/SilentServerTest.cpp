#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "driver/Targets.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Scenes.h"
#include "game/app/GameFocusChecker.h"
#include "game/app/title/StartScene.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/FriendsItemView.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/views/ServerWait.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/shop/ShopController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Network.h"
#include "support/FoundGuild.h"
#include "support/SecondGame.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"
#include "support/WallPace.h"

namespace orvale {
namespace {

using WallClock = std::chrono::steady_clock;

double WallSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// A player on a shared server whose machine then sleeps: the server is there, keeps its connections and answers
/// nothing, until it wakes.
///
/// On the game's virtual calendar each request holds its frame until it is over, so the longest frame is the longest
/// that the game waited on the server, and the game's own time shows what the player saw meanwhile.
struct SilentServer : testing::Test {
    void Sleep() { server.Sleep(); }
    void Wake() { server.Wake(); }

    /// Plays on for this long with the game's clock at the wall's pace, as on a device: what is asked of the server
    /// meanwhile waits for it as long as the game's own waits last, where the test's clock would race past.
    void Doze(double seconds) { DozeAtTheWallsPace(game, seconds); }

    /// From now on (and again after each launch): the longest wait on the server, and every request that went out
    /// while the busy sign stood over the whole game. A request holds the frame from where it is sent: what comes
    /// next, another request or the next frame, comes when it is over.
    void Watch() {
        watching.Clear();
        longestWait = 0;
        heldBy.clear();
        auto last = std::make_shared<WallClock::time_point>(WallClock::now());
        const auto mark = [this, last] {
            longestWait = std::max(longestWait, WallSince(*last));
            *last = WallClock::now();
        };
        Clock::EveryUpdate().Subscribe(watching, mark);
        Network::OnRequest().Subscribe(watching, [this, mark](const HttpRequest& request) {
            mark();
            if (Scenes::CurrentName() != SceneName::GameScene) return;
            const auto* sign = dynamic_cast<Indicator*>(&game.Get<IIndicator>());
            if (sign && sign->ActiveInHierarchy()) heldBy.push_back(request.url);
        });
    }

    /// From now on (and again after each launch): whether the busy sign stood over the whole game in any frame.
    void WatchTheSign() {
        signShown = false;
        Clock::EveryUpdate().Subscribe(watching, [this] {
            if (Scenes::CurrentName() != SceneName::GameScene) return;
            const auto* sign = dynamic_cast<Indicator*>(&game.Get<IIndicator>());
            if (sign && sign->ActiveInHierarchy()) signShown = true;
        });
    }

    struct Start {
        /// On the wall clock, from the launch to the town's first frame.
        double seconds = 0;
        /// The requests that the title made.
        int asked = 0;
    };
    /// The title ends when the town's scene runs: what that scene asks the server is asked while the player plays,
    /// though here each request holds its frame.
    Start TimeTheStart() {
        game.Relaunch();
        Start start;
        const auto launched = WallClock::now();
        Lifetime listening;
        const auto inTown = [&] {
            if (Scenes::CurrentName() != SceneName::GameScene) return false;
            if (!start.seconds) start.seconds = WallSince(launched);
            return true;
        };
        Network::OnRequest().Subscribe(listening, [&, inTown](const HttpRequest&) {
            if (!inTown()) ++start.asked;
        });
        Clock::EveryUpdate().Subscribe(listening, [inTown] { inTown(); });
        game.Start();
        game.Settle();
        return start;
    }

    /// The server's copy of the save, read by the game's own client.
    std::shared_ptr<UserData> ServerCopy() {
        const Task<orvale::ServerCopy> copy = NakamaStorageApi::Instance().LoadUserData();
        game.Until([&] { return copy.IsDone(); }, "the server's copy");
        return copy.Result().data;
    }

    ServerProcess server;
    Driver game;
    Lifetime watching;
    double longestWait = 0;
    std::vector<std::string> heldBy;
    bool signShown = false;
};

/// The longest that a frame may take while the server sleeps: as long as when it is awake.
constexpr double LongestFrame = 0.5;

/// A server that sleeps is given up within a few seconds, however many calls are made of it meanwhile.
constexpr double GivenUpWithin = 5;

/// A start that finds the server asleep is in the town this soon after the start that finds it awake: the title's
/// patience with it, and a few frames, each of which the sign-in still out holds for a moment on the test's clock. A
/// second wait on the server would take its whole patience again.
constexpr double StartGivesUpWithin = StartScene::ServerPatienceSeconds + 1.25;

/// What was played while the server slept is on it this soon after it wakes, however long it slept.
constexpr double WithinSecondsOfWaking = 6;

/// The last list the game read holds a player on another computer, with a present to give today.
std::shared_ptr<FriendData> AFriendOnAnotherComputer(UserData& save) {
    auto bramble = std::make_shared<FriendData>();
    bramble->Name = "Bramble";
    bramble->UniqueID = "b7a1f0c2-5d3e-4e8a-9c61-0f2d3b4a5c6d";
    bramble->Level = 12;
    bramble->FriendType = FriendType::Real;
    save.FriendsData->MyList.Set(bramble->UniqueID, bramble);
    return bramble;
}

bool Toasted(const char* term) {
    return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
}

TEST_F(SilentServer, FriendsOpenAtOnceFromTheirLastListSayTheyWaitAndHoldNoTap) {
    auto save = PastTheGuildGate("Ada");
    AFriendOnAnotherComputer(*save);

    game.StartPastTutorial();  // Signed in once, as a player with friends has been.
    Sleep();
    game.StartOn(*save);
    Watch();
    game.Tap("friendsButton");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shown("ViewFriends"));
    EXPECT_EQ(game.Text("uiMyList/FriendsItemView_0/textUser"), "Bramble");
    game.Until([&] { return game.Shown("ViewFriends/waiting"); }, "the word that the server is asked");

    // The rest of the game goes on: Friends close, and the guild opens, while the server still sleeps.
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewFriends"));
    game.Tap("guildButton");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewGuild"));
    game.Back();
    game.Wait(20);
    EXPECT_TRUE(heldBy.empty()) << heldBy.front();
    EXPECT_LE(longestWait, GivenUpWithin);
    RecordProperty("longestWait", std::to_string(longestWait));

    // Awake again, the server's word replaces the last list: it knows of no such friend.
    Wake();
    game.Tap("friendsButton");
    game.Until([&] { return !game.Get<FriendsController>().Reading().Value(); }, "the lists read");
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewFriends/waiting"));
    EXPECT_FALSE(game.Shown("uiMyList/FriendsItemView_0"));
}

/// Gives the profile a new name, which the silent server cannot take now: the game keeps it and tells the player that
/// it goes to the server once it answers.
void TryANameThatFindsTheServerSilent(Driver& game) {
    game.Tap("settingsButton");
    game.Tap("profileButton");
    game.Tap("nameField");
    game.Type("Adela");
    game.Wait(0.3f);
    game.Tap("edit");
    game.Until([] { return Toasted("UIProfile_NameWillSend"); }, "the name told as kept until the server answers");
}

TEST_F(SilentServer, WhatATapAsksOfTheSleepingServerHoldsOnlyTheButtonTappedAndIsDoneOnce) {
    // A present, a guild founded and a name saved: each waits on its own button, never under a sign over the whole
    // game, and ends in a toast once the server is given up on, with nothing spent.
    auto save = PastTheGuildGate("Ada");
    const auto bramble = AFriendOnAnotherComputer(*save);
    game.StartPastTutorial();
    Sleep();
    game.StartOn(*save);
    Watch();
    int asked = 0;
    Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest&) { ++asked; });
    const FriendsDataLocal& friends = *game.Get<UserData>().FriendsData;
    const std::string send = "uiMyList/FriendsItemView_0/btnSend";
    game.Tap("friendsButton");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shown(send));
    const int given = friends.AppEventData.SendPresentCountYesterday;
    {
        // While the row waits for an answer its button is greyed, with a spinner, and a second tap gives nothing.
        const auto asking = FriendsItemView::AskServer(bramble->UniqueID);
        ASSERT_TRUE(asking);
        EXPECT_TRUE(ServerWait::Waits(Targets::Find(send)));
        asked = 0;
        game.Tap(send);
        game.Wait(0.5f);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(friends.AppEventData.SendPresentCountYesterday, given);
    }
    EXPECT_FALSE(ServerWait::Waits(Targets::Find(send)));
    game.Tap(send);
    game.Until([] { return Toasted("MailBox_NetworkFailDescription"); }, "the present told as not given");
    EXPECT_EQ(friends.AppEventData.SendPresentCountYesterday, given + 1);
    EXPECT_FALSE(game.Shown("ViewDialog"));
    game.Back();
    game.Wait(BubbleupNoticeView::LongestDuration);

    FoundByTouch(game, "Quiet Pier");
    game.Until([] { return Toasted("UIGuild_NetworkError"); }, "the founding told as not done");
    EXPECT_EQ(game.Get<UserData>().Jewel.Value(), 100);
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    game.CloseViews();
    game.Wait(BubbleupNoticeView::LongestDuration);

    TryANameThatFindsTheServerSilent(game);
    EXPECT_EQ(game.Get<UserData>().ProfileData->NickName.Value(), "Adela");
    EXPECT_FALSE(game.Shown("ViewSetProfile"));

    EXPECT_TRUE(heldBy.empty()) << heldBy.front();
    EXPECT_LE(longestWait, GivenUpWithin);
}

TEST_F(SilentServer, CallsMadeTogetherOfAServerKnownSilentWaitOutOneSilenceAndOneGoes) {
    game.StartPastTutorial();
    Sleep();
    const auto ask = [] {
        return Network::Send({.method = "POST", .url = Network::ServerUrl() + "/game/function/get_metadata"});
    };
    const Task<HttpResponse> first = ask();
    game.Until([&] { return first.IsDone(); }, "the first call given up", 60);
    ASSERT_TRUE(first.Result().silent);

    int sent = 0;
    Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest&) { ++sent; });
    const auto asked = WallClock::now();
    std::vector<Task<HttpResponse>> calls;
    for (int call = 0; call < 5; ++call) calls.push_back(ask());
    game.Until([&] { return std::ranges::all_of(calls, &Task<HttpResponse>::IsDone); }, "the calls given up", 60);
    EXPECT_LE(WallSince(asked), GivenUpWithin);
    EXPECT_EQ(sent, 1);
    for (const auto& call : calls) EXPECT_TRUE(call.Result().silent);

    // Awake, the server is asked as many times as it is called.
    Wake();
    sent = 0;
    calls.clear();
    for (int call = 0; call < 5; ++call) calls.push_back(ask());
    game.Until([&] { return std::ranges::all_of(calls, &Task<HttpResponse>::IsDone); }, "the calls answered", 60);
    EXPECT_EQ(sent, 5);
    for (const auto& call : calls) EXPECT_NE(call.Result().status, 0);
}

TEST_F(SilentServer, AStartWhileTheServerSleepsWaitsOnItOnceAndNoLongerThanThat) {
    game.StartPastTutorial();
    const Start awake = TimeTheStart();
    Sleep();
    const Start asleep = TimeTheStart();
    // The sign-in is given up on, and nothing else of the title asks the server that did not answer it.
    EXPECT_EQ(asleep.asked, 1);
    EXPECT_LE(asleep.seconds, awake.seconds + StartGivesUpWithin);
    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    EXPECT_TRUE(game.Shown("friendsButton"));
    RecordProperty("secondsToTheTownAwake", std::to_string(awake.seconds));
    RecordProperty("secondsToTheTownAsleep", std::to_string(asleep.seconds));
}

TEST_F(SilentServer, ASignInThatTheStartStoppedWaitingForEndsInTheTownAndSignsTheGameIn) {
    game.StartPastTutorial();
    Sleep();
    game.Relaunch();
    int signIns = 0;
    bool woken = false;
    Lifetime listening;
    Network::OnRequest().Subscribe(
        listening, [&](const HttpRequest& request) { signIns += request.url.find("/session/") != std::string::npos; });
    // The server wakes as soon as the title goes on without it, with the sign-in still on its way to it.
    Clock::EveryUpdate().Subscribe(listening, [&] {
        if (woken || Scenes::CurrentName() != SceneName::StartScene || NetWorkController::IsNetworkAvailable()) return;
        woken = true;
        Wake();
    });
    game.Start();
    ASSERT_TRUE(woken);
    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    game.Until([] { return NakamaSessionApi::Instance().IsAuthenticated(); }, "the sign-in", 10);
    EXPECT_EQ(signIns, 1) << "the sign-in was given up and asked again, not ended";
    EXPECT_TRUE(NetWorkController::IsNetworkAvailable());
}

TEST_F(SilentServer, AStartWhileTheServerSleepsHoldsNoFrameOnTheWayToTheTownNorInIt) {
    // A guild member's town asks for the bingo's card, the mail, the promotions and a sign-in as it opens: each of
    // them finds the server silent, and none of them keeps the game waiting while it does.
    FoundGuild(game, "Ada", "Quiet Pier");
    game.Back();
    game.Wait(1);
    Sleep();
    game.Relaunch();
    Watch();
    const auto launched = WallClock::now();
    double toTheTown = 0;
    Lifetime listening;
    Clock::EveryUpdate().Subscribe(listening, [&] {
        if (!toTheTown && Scenes::CurrentName() == SceneName::GameScene) toTheTown = WallSince(launched);
    });
    game.Start();
    game.Settle();
    EXPECT_GT(toTheTown, 0);
    EXPECT_LE(toTheTown, GivenUpWithin + 5);
    game.Tap("friendsButton");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shown("ViewFriends"));
    game.Back();
    game.Wait(30);
    EXPECT_LE(longestWait, LongestFrame);
    EXPECT_TRUE(heldBy.empty()) << heldBy.front();
    RecordProperty("secondsToTheTown", std::to_string(toTheTown));
    RecordProperty("longestFrame", std::to_string(longestWait));

    // Awake again, the game signs in by itself on the network's waits.
    Wake();
    game.Until([] { return NakamaSessionApi::Instance().IsAuthenticated(); }, "the sign-in", 60);
}

TEST_F(SilentServer, AResumeAfterALongPauseWhileTheServerSleepsLetsThePlayerPlayAndChecksOnceItWakes) {
    game.StartOn(*PastTheGuildGate("Ada"));
    game.Wait(6);  // Past the first upload.
    UserData& user = game.Get<UserData>();
    Sleep();
    Watch();
    WatchTheSign();
    game.Away(600);
    // The check asks the server while the player plays: no sign over the game, no title, and taps are taken.
    game.Tap("friendsButton");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shown("ViewFriends"));
    game.Back();
    user.Gold = user.Gold.Value() + 55;
    const int gold = user.Gold.Value();
    game.Wait(20);
    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    EXPECT_FALSE(signShown);
    EXPECT_LE(longestWait, LongestFrame);
    EXPECT_TRUE(game.Get<GameFocusChecker>().Checking());
    EXPECT_TRUE(game.Get<UserProfileSaveController>().EnableAutoSave);

    // Once the server answers that the save here is the latest, what was played meanwhile goes up at once.
    Wake();
    game.Until([&] { return !game.Get<GameFocusChecker>().Checking(); }, "the check", 60);
    game.Wait(5);
    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    ASSERT_TRUE(ServerCopy());
    EXPECT_EQ(ServerCopy()->Gold.Value(), gold);

    // A server that holds a newer save says so only once it wakes, and then the title offers it.
    const auto elsewhere = UserData::Parse(user.Serialize());
    elsewhere->Exp = user.Exp.Value() + 1000;
    const int exp = elsewhere->Exp.Value();
    const auto saved = NakamaStorageApi::Instance().SaveUserData(*elsewhere);
    game.Until([&] { return saved.IsDone(); }, "the save from elsewhere");
    ASSERT_TRUE(saved.Result());
    Sleep();
    WatchTheSign();
    game.Away(600);
    game.Wait(20);
    EXPECT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    EXPECT_FALSE(signShown);
    Wake();
    game.Until("StartScene");
    game.Start();
    EXPECT_EQ(game.Get<UserData>().Exp.Value(), exp);
}

TEST_F(SilentServer, AGuildMemberWhoStartsWhileTheServerSleepsIsShownTheirGuild) {
    FoundGuild(game, "Ada", "Quiet Pier");
    game.Back();
    game.Wait(1);
    const int logo = GuildIdController::Instance().Logo;
    ASSERT_GT(logo, 0);
    ASSERT_FALSE(game.Get<UserData>().Guild->JoinedGuild.empty());

    Sleep();
    game.Restart();
    Watch();
    // Once the town shows, past the start's short wait for the server, the button wears the guild's emblem, and the
    // guild opens on its own face with its name.
    game.Until([&] { return game.Shown("guildButton/badge"); }, "the guild's emblem on its button", 6);
    EXPECT_EQ(GuildIdController::Instance().Logo, logo);
    game.Tap("guildButton");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuild"));
    EXPECT_FALSE(game.Shown("uiGuildCreate"));
    EXPECT_EQ(game.Text("uiGuildInfo/txt_Name"), "Quiet Pier");
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(heldBy.empty()) << heldBy.front();

    // Awake again, the server says the same, and the button keeps the emblem with no visit to the guild.
    Wake();
    game.Wait(40);
    // The start's greetings, which wait for the town to be taken in, may stand over the button by now.
    game.Settle();
    EXPECT_TRUE(game.Shown("guildButton/badge"));
    EXPECT_FALSE(GuildIdController::Instance().Id.empty());
}

TEST_F(SilentServer, WhatWasPlayedWhileTheServerSleptReachesItSoonAfterItWakes) {
    game.StartPastTutorial();
    Sleep();
    game.Restart();
    UserData& user = game.Get<UserData>();
    user.Gold = user.Gold.Value() + 321;
    const int gold = user.Gold.Value();
    game.Wait(60);  // Long enough for the network's waits to have grown to their longest.

    Wake();
    const double woke = Clock::RealTime();
    double uploaded = 0;
    Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest& request) {
        if (!uploaded && request.url.ends_with("set_user_data")) uploaded = Clock::RealTime() - woke;
    });
    game.Until([&] { return uploaded > 0; }, "the upload", 300);
    game.Wait(1);
    // Within the longest of the network's waits, where the save's own pace would have waited minutes.
    EXPECT_LE(uploaded, 31);
    const auto copy = ServerCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Gold.Value(), gold);
}

/// A player who has just taken a reward, which the save's pace holds back after the upload of a moment ago, while the
/// server has just gone to sleep, and who then tries a name, which finds the server silent.
void RewardThenName(Driver& game, int gold) {
    UserData& user = game.Get<UserData>();
    user.Gold = user.Gold.Value() + gold;
    game.Wait(5);
    TryANameThatFindsTheServerSilent(game);
    game.CloseViews();
}

TEST_F(SilentServer, WhatWasPlayedBeforeTheGameFoundTheServerAsleepGoesUpOnceItIsFound) {
    game.StartOn(*PastTheGuildGate("Ada"));
    game.Wait(6);  // Past the first upload.
    Sleep();
    RewardThenName(game, 11);
    game.Wait(90);  // Three times the network's longest wait.

    // With no tap of the player's, and where the save's own pace would wait minutes. The server is asked only once
    // that time is up, so that its answer wakes nothing of the game's.
    Wake();
    game.Wait(WithinSecondsOfWaking);
    const auto copy = ServerCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Gold.Value(), 11);
}

TEST_F(SilentServer, WhatWasPlayedWhileTheNetworkWaitedItsLongestReachesTheServerWithinSecondsOfItsWaking) {
    game.StartOn(*PastTheGuildGate("Ada"));
    game.Wait(6);
    UserData& user = game.Get<UserData>();
    Sleep();
    RewardThenName(game, 11);
    // At the pace of a device, so that each call made of the sleeping server waits for it as long as it would there.
    Doze(40);  // The network's waits have grown to their longest.
    user.Gold = user.Gold.Value() + 22;
    Doze(6);

    Wake();
    const auto woke = WallClock::now();
    double uploaded = 0;
    Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest& request) {
        if (!uploaded && request.url.ends_with("set_user_data")) uploaded = WallSince(woke);
    });
    Doze(WithinSecondsOfWaking);
    EXPECT_GT(uploaded, 0);
    RecordProperty("secondsToTheUpload", std::to_string(uploaded));
    const auto copy = ServerCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Gold.Value(), 33);
}

/// A newcomer finds Lakeside Lanterns and asks to join it, up to the question that confirms the join.
void AskToJoinTheLanterns(Driver& game) {
    SearchGuildsAsANewcomer(game, "Lanterns");
    game.Tap("uiViewGuildSearchList/GuildItemView_0");
    game.Wait(1.5f);
    game.Tap("ViewGuildInfo/btn_GuildJoin");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuildJoinCheck/btn_GuildJoin"));
}

// A join is the server's to grant, and cannot wait for it: asked while the server sleeps, it is told as unanswered,
// in words that hold whether or not the server got it; the server that wakes with it takes the player in, and the
// guild shows them there with no second tap.
TEST_F(SilentServer, AJoinAskedWhileItSleepsIsToldAsUnansweredAndTakenOnceItWakes) {
    ASSERT_NO_FATAL_FAILURE(AskToJoinTheLanterns(game));
    Sleep();
    game.Tap("ViewGuildJoinCheck/btn_GuildJoin");
    for (int step = 0; step < 300 && !Toasted("UIGuild_Unanswered"); ++step) Doze(0.1);
    EXPECT_TRUE(Toasted("UIGuild_Unanswered")) << "the join was not told as unanswered";
    EXPECT_FALSE(Toasted("error")) << "the join was told as something gone wrong";
    EXPECT_FALSE(Toasted("UIGuild_NetworkError")) << "the join was told as not sent";
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());

    Wake();
    Doze(NetWorkController::ProbeSeconds + 2);
    game.CloseViews();
    game.Tap("guildButton");
    for (int step = 0; step < 100 && GuildIdController::Instance().Id.empty(); ++step) Doze(0.1);
    EXPECT_FALSE(GuildIdController::Instance().Id.empty()) << "the guild does not show the join the server took";
    game.Until("chatPage/btnEnerge");
}

/// Whether a notice on screen holds this text, in whole or as part of a longer one.
bool ToastedText(const std::string& text) {
    return std::ranges::any_of(BubbleupNoticeView::Instance->LiveTexts(),
                               [&](const std::string& live) { return live.find(text) != std::string::npos; });
}

/// A player asks to join Lakeside Lanterns as the server falls asleep, and is let go at once: the confirmation goes,
/// nothing waits under the finger and they hear that the server has not answered.
void JoinAsTheServerSleeps(Driver& game, ServerProcess& server) {
    ASSERT_NO_FATAL_FAILURE(AskToJoinTheLanterns(game));
    server.Sleep();
    game.Tap("ViewGuildJoinCheck/btn_GuildJoin");
    DozeAtTheWallsPace(game, 2.5);
    EXPECT_TRUE(Toasted("UIGuild_Unanswered")) << "the player was not told at once that the server did not answer";
    EXPECT_FALSE(UIViewController::CheckView(ViewDB::GuildJoinCheck)) << "the join still holds its popup";
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
}

// The player leaves the guild for the town while the server sleeps: the join that it grants on waking is told, and
// opens no guild over the town.
TEST_F(SilentServer, AJoinTheServerGrantsOnWakingAfterThePlayerLeftTheGuildIsToldAndOpensNothing) {
    JoinAsTheServerSleeps(game, server);
    game.CloseViews();
    ASSERT_FALSE(UIViewController::CheckView(ViewDB::Guild));
    Doze(10);
    Wake();
    for (int step = 0; step < 100 && GuildIdController::Instance().Id.empty(); ++step) Doze(0.1);
    EXPECT_FALSE(GuildIdController::Instance().Id.empty()) << "the join the server took is not the player's";
    Doze(0.5);
    EXPECT_TRUE(ToastedText(AppUtils::LocFormat("UIGuild_JoinedLater", "Lakeside Lanterns")));
    EXPECT_FALSE(UIViewController::CheckView(ViewDB::Guild)) << "the guild opened by itself over the town";
    EXPECT_FALSE(UIViewController::CheckView(ViewDB::GuildInfo));
}

// The player stays on the guild's pages: once the server grants the join, none of them still offers it, the guild
// shows the player in it, and one Esc closes it.
TEST_F(SilentServer, AJoinTheServerGrantsOnWakingLeavesNoPageThatOffersItAgain) {
    JoinAsTheServerSleeps(game, server);
    Doze(10);
    Wake();
    for (int step = 0; step < 100 && GuildIdController::Instance().Id.empty(); ++step) Doze(0.1);
    EXPECT_FALSE(GuildIdController::Instance().Id.empty()) << "the join the server took is not the player's";
    Doze(1.5);
    EXPECT_TRUE(ToastedText(AppUtils::LocFormat("UIGuild_JoinedLater", "Lakeside Lanterns")));
    for (const char* stale : {ViewDB::GuildInfo, ViewDB::GuildSearch, ViewDB::GuildJoinCheck})
        EXPECT_FALSE(UIViewController::CheckView(stale)) << stale << " still shows the guild without the player";
    EXPECT_TRUE(game.Shown("chatPage/btnEnerge")) << "the guild does not show the player in it";
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(UIViewController::CheckView(ViewDB::Guild)) << "one Esc did not close the guild";
}

TEST_F(SilentServer, APresentGivenWhileTheServerSleepsIsToldAsUnansweredAndGivenOnceItWakes) {
    // Ada and Bramble, each on a game of their own, become friends.
    SecondGame bramble{Paths::Data("second")};
    bramble.Play("skip 80\ntap friendsButton\nwait 1\ntap nameField\ntype Bramble\nwait 0.3\ntap edit\nwait 2\n");
    auto save = Saves::After(80);
    save->ProfileData->NickName = "";
    game.StartOn(*save);
    for (const char* target : {"friendsButton", "nameField"}) {
        game.Tap(target);
        game.Wait(1);
    }
    game.Type("Ada");
    game.Wait(0.3f);
    for (const char* target : {"edit", "btnFriendsManaging", "inputFieldFriend"}) {
        game.Tap(target);
        game.Wait(1);
    }
    game.Type("Bramble");
    game.Wait(0.3f);
    game.Tap("btnSearch");
    game.Wait(1);
    game.Tap("uiRecommendList/FriendsItemView_0/btnRequest");
    game.Wait(1);
    bramble.Play(
        "start\ntap friendsButton\nwait 1\ntap btnFriendsManaging\nwait 1\ntap tabRequest\nwait 1.5\n"
        "tap uiRequestList/FriendsItemView_2/btnAccept\nwait 2\nback\nwait 1\nback\nwait 1\n"
        "expect friendsButton/dotLabel 1\n");
    game.CloseViews();
    game.Settle();
    game.Wait(11);
    game.Tap("friendsButton");
    game.Wait(1);
    ASSERT_EQ(game.Text("FriendsItemView_0/textUser"), "Bramble");

    // The present goes to a sleeping server: whether it was given is not known, and the player is not told to try
    // again, nor does a second tap send another.
    int sends = 0;
    Lifetime listening;
    Network::OnRequest().Subscribe(
        listening, [&](const HttpRequest& request) { sends += request.url.find("send_gift") != std::string::npos; });
    Sleep();
    game.Tap("FriendsItemView_0/btnSend");
    game.Until([] { return Toasted("UIFriends_PresentUnanswered"); }, "the present told as unanswered", 1e6);
    EXPECT_FALSE(Toasted("MailBox_NetworkFailDescription"));
    EXPECT_EQ(sends, 1);
    game.Wait(BubbleupNoticeView::LongestDuration);
    // The game itself sends it again meanwhile, as the same present; a tap adds none.
    const int given = game.Get<UserData>().FriendsData->AppEventData.SendPresentCountYesterday;
    game.Tap("FriendsItemView_0/btnSend");
    game.Until([] { return Toasted("UIFriends_PresentUnanswered"); }, "the second tap told the same", 1e6);
    EXPECT_EQ(game.Get<UserData>().FriendsData->AppEventData.SendPresentCountYesterday, given);

    Wake();
    const auto woke = WallClock::now();
    game.Until([] { return Toasted("UIFriends_PresentGiven"); }, "the present settled", 1e6);
    const double after = WallSince(woke);
    std::cout << "The present was settled " << after << " s after the server woke\n";
    EXPECT_LE(after, WithinSecondsOfWaking);
    game.Wait(1);
    EXPECT_FALSE(game.Shown("FriendsItemView_0/btnSend"));
    EXPECT_TRUE(game.Shown("FriendsItemView_0/btnPresentOff"));
    // One present waits on Bramble's game, beside Ada's friendship: not two.
    bramble.Play("start\ntap friendsButton\nwait 2\nback\nwait 1\nexpect friendsButton/dotLabel 2\n");
}

TEST_F(SilentServer, APurchaseThatTheSleepingServerCannotSignIsToldAsNotChargedUntilRead) {
    // The player approves the payment on the store's sheet while the store's server sleeps. The sheet says that it
    // waits, and then that nothing was charged, until the player has read it; nothing is given.
    game.StartPastTutorial();
    Sleep();
    game.Restart();
    game.Settle();
    const int diamonds = game.Get<UserData>().Jewel.Value();
    const Task<bool> purchase = game.Get<ShopController>().TryPurchase(DataShop::Require("AdsRemovePack_0"), "test");
    game.Until("storeApprove");
    game.Tap("storeApprove");
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shown("storeWaiting")) << "nothing says that the purchase is under way";
    EXPECT_FALSE(game.Shown("storeApprove"));
    const auto approved = WallClock::now();
    double told = -1;
    DozeAtTheWallsPace(game, GivenUpWithin + 3, [&] {
        if (told < 0 && game.Shown("storeDeclined")) told = WallSince(approved);
        return told >= 0;
    });
    std::cout << "The failed purchase was told " << told << " s after the approval\n";
    ASSERT_GE(told, 0) << "the player was not told that the purchase failed";
    EXPECT_LE(told, GivenUpWithin);
    EXPECT_EQ(game.Text("storeDeclined"), AppUtils::LocFormat("Store_PurchaseFailed"));
    game.Wait(BubbleupNoticeView::LongestDuration + 1);
    EXPECT_TRUE(game.Shown("storeDeclined")) << "the answer went before the player read it";
    EXPECT_FALSE(purchase.IsDone());
    game.Tap("storeOk");
    game.Until([&] { return purchase.IsDone(); }, "the purchase");
    EXPECT_FALSE(purchase.Result());
    EXPECT_FALSE(game.Shown("storeDeclined"));
    EXPECT_FALSE(Toasted("Store_PurchaseFailed")) << "told twice";
    EXPECT_EQ(game.Get<UserData>().Jewel.Value(), diamonds);
}

}  // namespace
}  // namespace orvale
