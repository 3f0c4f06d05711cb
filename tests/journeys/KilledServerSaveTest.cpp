#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "backend/Database.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "engine/qt/Application.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/guild/ChatController.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "platform/Network.h"
#include "support/FoundGuild.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"
#include "support/WallPace.h"

namespace orvale {
namespace {

using WallClock = std::chrono::steady_clock;

double WallSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// The probe asks every few seconds whether the server is back; the save goes up with its answer.
constexpr double OnTheServerWithin = NetWorkController::ProbeSeconds + 5;

/// Plays on at the wall's pace for as long as the save may take to reach the server, and gives the wall's seconds
/// from now to the first upload that went out meanwhile, or -1. The server's copy is read only afterwards: its answer
/// would tell the game that the server is back.
double UploadWithin(Driver& game, double seconds) {
    const auto start = WallClock::now();
    double uploaded = -1;
    Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest& request) {
        if (uploaded < 0 && request.url.ends_with("set_user_data")) uploaded = WallSince(start);
    });
    DozeAtTheWallsPace(game, seconds);
    return uploaded;
}

/// A player in the town of a shared server, which is killed, kill -9, and started again on the same data a while
/// later. The game plays at the wall's pace meanwhile, as on a device, so that its waits on the server last as long as
/// they would there.
struct KilledServerSave : testing::Test {
    /// Ada, with 100 diamonds, a letter of 50 diamonds from the server and the town's welcome of 20 in her mailbox, in
    /// the town and past its first upload.
    KilledServerSave() {
        server.Kill();
        const std::string letter = Paths::Data("letter.json");
        Files::Write(letter,
                     R"({"ID": 7101, "Product": "1001", "Amount": 50, "titles": {"en": "A gift from the mill"}})");
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
        const std::string command =
            "'" + program + "' --data '" + Paths::Data("host") + "' --add-mail '" + letter + "' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        server.Restart();
        game.StartOn(*PastTheGuildGate("Ada"));
        Doze(6);
    }

    /// Plays on for this long with the game's clock at the wall's pace, or less, until `done` holds.
    void Doze(double seconds, const std::function<bool()>& done = {}) { DozeAtTheWallsPace(game, seconds, done); }

    /// The diamonds of the server's copy of the save, read by the game's own client; -1 when it has none.
    int DiamondsOnTheServer() {
        const Task<ServerCopy> copy = NakamaStorageApi::Instance().LoadUserData();
        game.Until([&] { return copy.IsDone(); }, "the server's copy");
        return copy.Result().data ? copy.Result().data->Jewel.Value() : -1;
    }

    /// Opens the mailbox and takes the letter in this row.
    void TakeLetter(int row) {
        game.Tap("mailBoxButton");
        Doze(1);
        game.Tap("DetailedMailItemViewBox_" + std::to_string(row) + "/open");
        Doze(1);
        game.Tap("ViewDetailedMail/take");
        Doze(1);
        game.CloseViews();
    }

    ServerProcess server;
    Driver game;
};

TEST_F(KilledServerSave, ALetterTakenWhileTheServerWasKilledReachesItWithinSecondsOfItsReturnAndSoDoesTheNext) {
    ASSERT_EQ(DiamondsOnTheServer(), 100);
    server.Kill();
    TakeLetter(0);
    ASSERT_EQ(game.Get<UserData>().Jewel.Value(), 150);
    Doze(40);

    server.Restart();
    const double first = UploadWithin(game, OnTheServerWithin);
    RecordProperty("secondsToTheUpload", std::to_string(first));
    EXPECT_GE(first, 0) << "nothing went up after the server's return";
    EXPECT_EQ(DiamondsOnTheServer(), 150) << "the letter taken while the server was away is not on it";

    // Taken online, the next letter goes up as soon.
    TakeLetter(1);
    ASSERT_EQ(game.Get<UserData>().Jewel.Value(), 170);
    EXPECT_GE(UploadWithin(game, OnTheServerWithin), 0);
    EXPECT_EQ(DiamondsOnTheServer(), 170) << "the letter taken after the server's return is not on it";
}

TEST_F(KilledServerSave, ASaveOnItsWayWhenTheServerIsKilledGoesAgainOnceItIsBack) {
    // The server stops as the upload reaches it, holding it unanswered, and is then killed.
    bool caught = false;
    Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest& request) {
        if (caught || !request.url.ends_with("set_user_data")) return;
        caught = true;
        server.Sleep();
    });
    TakeLetter(0);
    Doze(3, [&] { return caught; });
    ASSERT_TRUE(caught) << "no upload followed the letter";
    Doze(0.5);
    server.Kill();
    listening.Dispose();
    Doze(20);

    server.Restart();
    EXPECT_GE(UploadWithin(game, OnTheServerWithin), 0);
    EXPECT_EQ(DiamondsOnTheServer(), 150) << "the save that was on its way is not on the server";
    TakeLetter(1);
    EXPECT_GE(UploadWithin(game, OnTheServerWithin), 0);
    EXPECT_EQ(DiamondsOnTheServer(), 170) << "the letter taken after the server's return is not on it";
}

/// A member of a guild plays on the board while the server is killed: no call of the game's meets the closed door, but
/// the chat's socket, closed with the server, does as it opens again. A change that the save's pace held back, made
/// meanwhile, is on the server within seconds of its return rather than at the pace's next turn.
TEST_F(KilledServerSave, AGuildMembersChangeThatThePaceHeldBackReachesTheServerWithinSecondsOfItsReturn) {
    FoundByTouch(game, "Harbour Watch");
    game.CloseViews();
    Doze(10, [] { return ChatController::Instance->IsConnected(); });
    ASSERT_TRUE(ChatController::Instance->IsConnected()) << "the guild's chat never opened";
    // The start's upload went: the pace holds what came after it, the founding's diamonds among them, for a while.
    Doze(5);
    ASSERT_EQ(DiamondsOnTheServer(), 100);

    server.Kill();
    UserData& user = game.Get<UserData>();
    user.Gold = user.Gold.Value() + 40;
    const int gold = user.Gold.Value();
    Doze(20);

    server.Restart();
    const double uploaded = UploadWithin(game, OnTheServerWithin);
    RecordProperty("secondsToTheUpload", std::to_string(uploaded));
    EXPECT_GE(uploaded, 0) << "the change waited for the pace after the server's return";
    const Task<ServerCopy> copy = NakamaStorageApi::Instance().LoadUserData();
    game.Until([&] { return copy.IsDone(); }, "the server's copy");
    ASSERT_TRUE(copy.Result().data);
    EXPECT_EQ(copy.Result().data->Gold.Value(), gold) << "the change made while the server was away is not on it";
}

/// A player whose game starts while the server is down or up, plays, and whose server is then killed and started again
/// on the same data: what was played while it was away is on it within seconds of its return, with no tap.
struct Outage {
    /// The game starts while the server is down, and signs in once it is up.
    bool offlineStart = false;
    /// The server comes back refusing the sessions it gave before, as one whose keys were renewed.
    bool forgetsSessions = false;
};

struct KilledAfterAStart : testing::TestWithParam<Outage> {
    /// Renews the key that the server signs its sessions with, while it is down.
    static void RenewTheSessionKey() {
        backend::Database database(Paths::Data("host") + "/server/orvale.db");
        database.Run("UPDATE secrets SET value = ? WHERE name = 'tokens'", {std::string(64, 'e')});
    }

    void Doze(double seconds, const std::function<bool()>& done = {}) { DozeAtTheWallsPace(game, seconds, done); }

    /// Coins from a finished order, which asks for an upload as features do.
    void Earn(int coins) {
        UserData& user = game.Get<UserData>();
        user.Gold = user.Gold.Value() + coins;
        UserProfileSaveController::Instance->Save(true);
        UserProfileSaveServerController::Instance->RequestAsync();
    }

    int GoldOnTheServer() {
        const Task<ServerCopy> copy = NakamaStorageApi::Instance().LoadUserData();
        game.Until([&] { return copy.IsDone(); }, "the server's copy");
        return copy.Result().data ? copy.Result().data->Gold.Value() : -1;
    }

    ServerProcess server;
    Driver game;
};

TEST_P(KilledAfterAStart, WhatWasPlayedWhileTheServerWasKilledReachesItWithinSecondsOfItsReturn) {
    const bool offline = GetParam().offlineStart;
    if (offline) server.Kill();
    game.StartOn(*PastTheGuildGate("Ada"));
    if (offline) {
        Doze(3);
        server.Restart();
    }
    Doze(40, [] { return NakamaSessionApi::Instance().IsAuthenticated(); });
    ASSERT_TRUE(NakamaSessionApi::Instance().IsAuthenticated()) << "the game never signed in";
    UserData& user = game.Get<UserData>();
    Earn(5);
    Doze(5);
    ASSERT_EQ(GoldOnTheServer(), user.Gold.Value()) << "the save never went up";

    server.Kill();
    Earn(40);
    const int gold = user.Gold.Value();
    Doze(45);  // Long enough for the network's waits to have grown to their longest.

    if (GetParam().forgetsSessions) RenewTheSessionKey();
    server.Restart();
    const double uploaded = UploadWithin(game, OnTheServerWithin);
    RecordProperty("secondsToTheUpload", std::to_string(uploaded));
    EXPECT_GE(uploaded, 0) << "nothing went up after the server's return";
    EXPECT_EQ(GoldOnTheServer(), gold) << "what was played while the server was away is not on it";
}

INSTANTIATE_TEST_SUITE_P(Starts, KilledAfterAStart,
                         testing::Values(Outage{}, Outage{.offlineStart = true}, Outage{.forgetsSessions = true},
                                         Outage{.offlineStart = true, .forgetsSessions = true}),
                         [](const auto& outage) {
                             return std::string(outage.param.offlineStart ? "Offline" : "Online") +
                                    (outage.param.forgetsSessions ? "SessionsRefused" : "");
                         });

/// The window closed a moment after a change that the save's pace holds back: the change is on the server all the
/// same, sent as the game closes, while the server is up.
TEST(ClosedGame, SendsItsLastSaveAsItCloses) {
    const ServerProcess server;
    Driver game;
    game.StartOn(*PastTheGuildGate("Ada"));
    DozeAtTheWallsPace(game, 10, [] { return NakamaSessionApi::Instance().IsAuthenticated(); });
    UserData& user = game.Get<UserData>();
    user.Gold = user.Gold.Value() + 5;
    DozeAtTheWallsPace(game, 5);
    user.Level = user.Level.Value() + 1;
    DozeAtTheWallsPace(game, 1);

    Application::Current().InjectQuit();
    DozeAtTheWallsPace(game, 2);
    const Task<ServerCopy> copy = NakamaStorageApi::Instance().LoadUserData();
    game.Until([&] { return copy.IsDone(); }, "the server's copy");
    ASSERT_TRUE(copy.Result().data);
    EXPECT_EQ(copy.Result().data->Level.Value(), user.Level.Value()) << "the level reached before the close";
}

}  // namespace
}  // namespace orvale
