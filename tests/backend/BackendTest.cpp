/*
 * Sends requests to the fixture's server and checks what sessions, refresh tokens, proved platform
 * ids and stored saves allow. A test signs players in, keeps each session as Json and passes it to
 * later calls, so an older session of a player can be tried against a newer one. Time moves
 * through Calendar::Jump, and whatever follows a jump sees the moved clock, so the order of steps
 * is part of each test. Saves go in with Store and come back through Stored, so a refusal is
 * judged by what remains stored as well as by its answer.
 */
#include "backend/DatabaseRows.h"
#include "backend/ServerFixture.h"
#include "engine/base/Calendar.h"
#include "engine/base/Crypto.h"

#include <sqlite3.h>

namespace orvale::backend {
namespace {

// Stored and Prove both ask for SaveKeys, so the town is found under payload.save_player_data in
// either reply.
struct BackendTest : ServerFixture {
    /// The rows of a table of the server's database, as an operator's tool reads them.
    int RowsOf(const std::string& table) { return orvale::RowsOf(config.dataFolder + "/orvale.db", table); }

    // Reads the save as the session's player; one who has saved nothing reads as "". The claims
    // travel in the body beside the keys, so a test can name another player there and see whether
    // that changes whose save comes back.
    std::string Stored(const Json& session, Json claims = {}) {
        return Function(session, "save_download", claims.Set("keys", SaveKeys))["payload"]["save_player_data"]
            .StringOr();
    }

    // Hands the server an account's id and token for this session. The reply carries the save that
    // the proof opened, which shows whose town it led to.
    Json Prove(const Json& session, const Json& account) {
        return Function(session, "sync_data_with_auth",
                        Json::Object({{"provider", "googlesign"},
                                      {"userId", account["id"]},
                                      {"token", account["token"]},
                                      {"keys", SaveKeys}}));
    }

    // The reply holds the id and token that Prove needs. A caller can replace one of them to build
    // a pair that does not belong together.
    Json GoogleAccount(const std::string& name) {
        return Json::Parse(Send("/sign-in", "", Json::Object({{"provider", "google"}, {"name", name}}).Dump()).body);
    }

    const Json SaveKeys = Json::Array({"save_player_data"});
};

TEST_F(BackendTest, OnlyALiveSessionTokenOpensAnAccount) {
    const Json session = SignIn("ada");
    const std::string token = session["token"].AsString();
    // The text before the first dot is the claims in URL-safe Base64. The forged token names Bob
    // there but keeps Ada's text from the dot on, which was made for other claims.
    const Json claims = Json::Parse(Base64::DecodeUrl(token.substr(0, token.find('.'))));
    const std::string forged =
        Base64::EncodeUrl(Json(claims).Set("user", UserOf(SignIn("bob"))).Dump()) + token.substr(token.find('.'));
    for (const std::string& bad : {std::string(), std::string("."), forged, session["refresh_token"].AsString()}) {
        EXPECT_EQ(Send("/game/account", "Bearer " + bad).status, 401) << bad;
    }
    EXPECT_EQ(Send("/session/device", "Key wrong", R"({"device_id":"device-of-ada"})").status, 401);
    EXPECT_EQ(Send("/game/account", Bearer(session)).status, 200);
    // The same token was accepted just before the jump, so its age alone turns the answer into
    // 401.
    Calendar::Jump(TimeSpan::FromDays(2));
    EXPECT_EQ(Send("/game/account", Bearer(session)).status, 401);
}

TEST_F(BackendTest, ARenewalRepeatedByItsDeviceIsAnsweredForAFewSecondsAndIsACopyAfter) {
    const auto refresh = [&](const Json& session) {
        const Json body = Json::Object({{"refresh_token", session["refresh_token"]}, {"device_id", "device-of-ada"}});
        return Json::Parse(Send("/session/refresh", "Key " + config.serverKey, body.Dump()).body);
    };
    const Json session = SignIn("ada");
    const Json renewed = refresh(session);
    ASSERT_TRUE(renewed.Find("token"));
    // The answer was lost and the game asks again: a new pair, and both work.
    Calendar::Jump(TimeSpan::FromSeconds(3));
    const Json again = refresh(session);
    ASSERT_TRUE(again.Find("token")) << again.Dump();
    EXPECT_NE(again["refresh_token"], renewed["refresh_token"]);
    // The first session token still works as well: a renewal does not end the session it started
    // from.
    for (const Json* pair : {&session, &renewed, &again}) EXPECT_EQ(Send("/game/account", Bearer(*pair)).status, 200);

    // Long after, the same token is a copy that someone kept: every session ends.
    Calendar::Jump(TimeSpan::FromSeconds(30));
    // By now 33 seconds have passed since the token was first spent. The refusal also ends the
    // pairs renewed from it, which the next loop checks.
    EXPECT_EQ(refresh(session)["code"], Json(16));
    for (const Json* pair : {&session, &renewed, &again}) EXPECT_EQ(Send("/game/account", Bearer(*pair)).status, 401);
}

TEST_F(BackendTest, AFloodOfRenewalsKeepsABoundedRecordAndEveryTokenItSpentStaysSpent) {
    const auto refresh = [&](const Json& session, const std::string& device) {
        const Json body = Json::Object({{"refresh_token", session["refresh_token"]}, {"device_id", device}});
        return Json::Parse(Send("/session/refresh", "Key " + config.serverKey, body.Dump()).body);
    };
    // Bob renews now and then, as a game does; Ada renews as fast as she may, for a day's worth of a crowd's budget.
    Json bob = SignIn("bob");
    Json ada = SignIn("ada");
    const Json first = ada;
    // Each round spends the token that the round before returned, so one failed renewal breaks the
    // chain. The 2,000 rounds of 11 seconds cover 22,000 seconds, about six hours.
    for (int i = 0; i < 2000; ++i) {
        ada = refresh(ada, "device-of-ada");
        ASSERT_TRUE(ada.Find("token")) << i << ": " << ada.Dump();
        // Runs in rounds 0, 500, 1000 and 1500, which gives the 4 in the limit below.
        if (i % 500 == 0) bob = refresh(bob, "device-of-bob");
        Calendar::Jump(TimeSpan::FromSeconds(11));
    }
    // Hers and Bob's.
    const int kept = RowsOf("spent_refresh_tokens");
    std::printf("2,000 renewals of one player and 4 of another: %d spent tokens kept\n", kept);
    // One row for each spent token would make 2,004, so this holds only if Ada's own share is
    // capped.
    EXPECT_LE(kept, Accounts::SpentRenewalsKept + 4);
    // Checked before the first token is sent again, as that ends this session too.
    EXPECT_EQ(Send("/game/account", Bearer(ada)).status, 200);
    EXPECT_EQ(refresh(bob, "device-of-bob").Find("token") != nullptr, true) << "another player renews as ever";
    // The first token Ada spent, a copy kept by someone, still ends every session of hers.
    EXPECT_EQ(refresh(first, "device-of-ada")["code"], Json(16));
    EXPECT_EQ(Send("/game/account", Bearer(ada)).status, 401);
}

TEST_F(BackendTest, ASpentRefreshTokenStaysSpentAfterTheServersClockRanAheadAndWasPutRight) {
    // Without a device the field is left out of the body altogether.
    const auto refresh = [&](const Json& session, const std::string& device = {}) {
        Json body = Json::Object({{"refresh_token", session["refresh_token"]}});
        if (!device.empty()) body.Set("device_id", device);
        return Json::Parse(Send("/session/refresh", "Key " + config.serverKey, body.Dump()).body);
    };
    const Json ada = SignIn("ada");
    ASSERT_TRUE(refresh(ada, "device-of-ada").Find("token"));
    // The machine's clock stands a year ahead for a while, and another player renews meanwhile, which forgets the
    // spent tokens that have run out by that clock; then the clock is put right.
    Calendar::Jump(TimeSpan::FromDays(400));
    ASSERT_TRUE(refresh(SignIn("bob"), "device-of-bob").Find("token"));
    // The clock ends one minute past where it began, so Ada's token is refused for being spent and
    // not for its age.
    Calendar::Jump(TimeSpan::FromDays(-400) + TimeSpan::FromMinutes(1));
    // A copy of the token Ada spent renews nothing, and her game signs in again by its device.
    const Json copied = refresh(ada);
    EXPECT_FALSE(copied.Find("token")) << copied.Dump();
    EXPECT_EQ(copied["code"], Json(16));
    const Json again = SignIn("ada");
    EXPECT_EQ(Send("/game/account", Bearer(again)).status, 200);
    EXPECT_TRUE(refresh(again, "device-of-ada").Find("token")) << "a token given after the clock was put right renews";
}

TEST_F(BackendTest, PlayersCannotReachEachOthersSaves) {
    const Json ada = SignIn("ada");
    // The name holds a quote and a statement. Were it run as SQL, the storage table would go, and
    // Ada's save with it.
    const Json bob = SignIn("bob'; DROP TABLE storage; --");
    Store(ada, "ada's town");
    // Bob has saved nothing yet, so "" shows that the ids in the body did not choose the player.
    EXPECT_EQ(Stored(bob, Json::Object({{"nkUserId", UserOf(ada)}, {"userId", UserOf(ada)}})), "");
    Store(bob, "bob's town");
    EXPECT_EQ(Stored(SignIn("ada")), "ada's town");
}

// Linking and moving a device answer 0 when done and 1 when refused, whereas set_user_data answers
// 1 for a save it accepts.
TEST_F(BackendTest, PlatformIdCountsOnlyWhenThisSessionProvedIt) {
    const Json ada = SignIn("ada");
    const Json account = GoogleAccount("ada");
    const Json takeOver = Json::Object({{"google_id", account["id"]}});
    Store(ada, "ada's town");
    Prove(ada, account);
    ASSERT_EQ(Function(ada, "hijack_google_link", takeOver)["status_code"], Json(0));

    const Json eve = SignIn("eve");
    Json moveDevice = Json::Object({{"device_id", "device-of-eve"}, {"google_user_id", account["id"]}});
    // Ada's id with the token of Eve's account proves nothing. Eve then proves her own account,
    // and that does not count for Ada's id either.
    EXPECT_EQ(Prove(eve, GoogleAccount("eve").Set("id", account["id"]))["status_code"], Json(0));
    Prove(eve, GoogleAccount("eve"));
    EXPECT_EQ(Function(eve, "hijack_google_link", takeOver)["status_code"], Json(1));
    EXPECT_EQ(Function(eve, "set_as_secondary_device", moveDevice)["status_code"], Json(1));

    EXPECT_EQ(Prove(eve, account)["payload"]["save_player_data"], Json("ada's town"));
    SignIn("bob");
    // The proof does not reach other players' devices. The request is copied, so moveDevice still
    // names Eve's device for the next step.
    EXPECT_EQ(
        Function(eve, "set_as_secondary_device", Json(moveDevice).Set("device_id", "device-of-bob"))["status_code"],
        Json(1));
    EXPECT_EQ(Function(eve, "set_as_secondary_device", moveDevice)["status_code"], Json(0));
    // Eve's device now signs in as Ada's user, so the move was stored and not just answered.
    EXPECT_EQ(UserOf(SignIn("eve")), UserOf(ada));
}

TEST_F(BackendTest, ASaveReadAfterALaterOneOfTheSameInstallIsAnsweredButNotKept) {
    const Json ada = SignIn("ada");
    Store(ada, "v0");
    const auto save = [&](const std::string& text, Json order, int level) {
        return Function(ada, "set_user_data",
                        order.Set("data", Json::Object({{"save_player_data", text}})).Set("level", level));
    };
    // Numbers are compared within one install: the phone's 1 is kept after the laptop's 2. The
    // laptop's 3 sent again is stale even though an unnumbered save was stored in between.
    const auto numbered = [](const std::string& install, int number) {
        return Json::Object({{"install_id", install}, {"save_number", number}});
    };
    // The metadata is JSON text inside the JSON reply, so it is parsed a second time.
    const auto storedLevel = [&] {
        const Json entries = Function(ada, "save_download", Json::Object({{"keys", Json::Array({"save_metadata"})}}));
        return Json::Parse(entries["payload"]["save_metadata"].AsString())["Level"].AsInt();
    };
    // As the server read them after it woke: the game's second save first, then the one it had given up on.
    const std::tuple<std::string, Json, std::string, bool> steps[] = {
        {"v2", numbered("laptop", 2), "v2", false},
        {"v1", numbered("laptop", 1), "v2", true},
        {"v2 sent twice", numbered("laptop", 2), "v2", true},
        {"phone's", numbered("phone", 1), "phone's", false},
        {"v3", numbered("laptop", 3), "v3", false},
        {"from a game that does not number its saves", Json::Object(), "from a game that does not number its saves",
         false},
        {"v3 again", numbered("laptop", 3), "from a game that does not number its saves", true},
    };
    // The level rises with each step, so metadata written by a stale save would show: "v2" stores
    // 11, then "v1" sends 12 and must leave 11.
    int level = 10;
    for (const auto& [text, order, kept, stale] : steps) {
        const int before = storedLevel();
        const Json reply = save(text, order, ++level);
        EXPECT_EQ(reply["status_code"], Json(1)) << text;
        EXPECT_EQ(reply["payload"]["stale"].BoolOr(), stale) << text;
        EXPECT_EQ(Stored(ada), kept) << text;
        EXPECT_EQ(storedLevel(), stale ? before : level) << text;
    }
    // The reply names the highest number taken from that install, not the 1 just sent.
    EXPECT_EQ(save("v1", numbered("laptop", 1), 1)["payload"]["save_number"], Json(3));
}

TEST_F(BackendTest, BadRequestsAreRefusedAndChangeNothing) {
    const Json ada = SignIn("ada");
    Store(ada, "good");
    const std::string save = "/game/function/set_user_data";
    // The install and the number go together: a text that is not empty and a whole number from 1
    // up. One wrong value in data refuses the whole request, including the good save beside it.
    const std::tuple<std::string, std::string, int> cases[] = {
        {save, "{", 400},
        {save, "[]", 400},
        {save, std::string(1000, '['), 400},
        {save, R"({"data":{"save_player_data":"bad","other":7}})", 400},
        {save, R"({"data":{"save_player_data":"bad"},"install_id":"laptop","save_number":"9"})", 400},
        {save, R"({"data":{"save_player_data":"bad"},"install_id":"laptop","save_number":0})", 400},
        {save, R"({"data":{"save_player_data":"bad"},"install_id":"laptop","save_number":2.5})", 400},
        {save, R"({"data":{"save_player_data":"bad"},"install_id":"","save_number":9})", 400},
        {save, R"({"data":{"save_player_data":"bad"},"save_number":9})", 400},
        {save, R"({"data":{"save_player_data":"bad"},"install_id":"laptop"})", 400},
        {save, std::string(Backend::MaxRequestSize + 1, ' '), 413},
        {"/game/function/drop_everything", "", 400},
        {"/api/version", "not enciphered", 400},
        {"/content/android/../gde_data.json", "", 404},
        {"/content/android/%2e%2e%2fgde_data.json", "", 404},
        {"/content/android/config/../../sprites.json", "", 404},
        {"/geo/json/?key=wrong", "", 403},
    };
    // Ada's session is valid throughout, so each status comes from the path or the body.
    for (const auto& [path, body, status] : cases) EXPECT_EQ(Send(path, Bearer(ada), body).status, status) << path;
    EXPECT_EQ(Stored(ada), "good");
}

}  // namespace
}  // namespace orvale::backend
