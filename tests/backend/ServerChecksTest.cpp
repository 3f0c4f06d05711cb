// The server checks a session once and keeps the check while nothing that it rests on changes: whatever ends the
// session between two of its calls, on this server or from an operator's run beside it, its next call is refused.

#include <functional>

#include "backend/LiveServer.h"
#include "backend/ServerFixture.h"

namespace orvale::backend {
namespace {

using ServerChecksTest = LiveServer;

TEST_F(ServerChecksTest, ASessionCheckedOnceIsRefusedOnceItsDeviceLeavesItsSessionsEndOrItsPlayerIsBanned) {
    Start();
    const Player bea = SignUp("bea");
    const std::string key = "Key " + Settings::GetString("serverKey");
    // Each case's player, and what ends their session.
    struct Case {
        std::string name;
        std::function<void(const Player&)> end;
        int code;
    };
    const std::vector<Case> cases = {
        {"lea",  // whose device leaves the account
         [](const Player& player) {
             Operation(player, "unlink/device", Json::Object({{"device_id", "device-of-" + player.name}}));
         },
         16},
        {"ren",  // whose spent refresh token comes back
         [&](const Player& player) {
             const Json pair =
                 Post("/session/device", key, Json::Object({{"device_id", "device-of-" + player.name}}).Dump());
             const std::string body = Json::Object({{"refresh_token", pair["refresh_token"]}}).Dump();
             ASSERT_TRUE(Post("/session/refresh", key, body)["token"].IsString());
             // The spent token again, from someone without the device: every session of the player ends.
             ASSERT_EQ(Post("/session/refresh", key, body)["code"], Json(16));
         },
         16},
        {"ben", [&](const Player& player) { ASSERT_EQ(RunBeside("--ban " + player.id), 0); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Player player = SignUp(c.name);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(Operation(player, "account")["user"]["id"], Json(player.id));
        c.end(player);
        EXPECT_EQ(Operation(player, "account")["code"], Json(c.code));
        EXPECT_EQ(Function(player, "get_metadata", Json::Object())["code"], Json(c.code));
        // Nobody else's session is touched.
        EXPECT_EQ(Operation(bea, "account")["user"]["id"], Json(bea.id));
    }
}

}  // namespace
}  // namespace orvale::backend
