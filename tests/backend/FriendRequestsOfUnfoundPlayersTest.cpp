// A player whose town was never saved (level 0) is found by nobody, and reaches nobody either: their friend request
// is refused, and one that stands from before (sent while their town was saved) is shown to nobody until they are
// found again, so that no list holds a request that cannot be answered.

#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

struct FriendRequestsOfUnfoundPlayersTest : LiveServer {
    /// A player signed in by device who has a nickname and no saved town.
    static Player Unsaved(const std::string& name) {
        const Json session = Post("/session/device", "Key " + Settings::GetString("serverKey"),
                                  Json::Object({{"device_id", "device-of-" + name}}).Dump());
        Player player{name, session["token"].StringOr(), ""};
        Function(player, "create_profile", Json::Object({{"user_name", name}, {"profile_image", 2}}));
        player.id = Operation(player, "account")["user"]["id"].StringOr();
        return player;
    }

    static void Save(const Player& player, int level) {
        const Json saved =
            Function(player, "set_user_data",
                     Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", level}}));
        EXPECT_EQ(saved["status_code"], Json(1)) << saved.Dump();
    }

    static HttpResponse Ask(const Player& from, const Player& to) {
        return Send("/game/friend/add", "Bearer " + from.token, Json::Object({{"ids", Json::Array({to.id})}}).Dump());
    }

    /// The ids in the player's friend list with their states, and the senders of their friend request notices.
    static std::vector<std::pair<std::string, int>> Listed(const Player& player) {
        std::vector<std::pair<std::string, int>> listed;
        const Json list = Operation(player, "friend/list");
        for (const Json& entry : list["friends"].Items())
            listed.emplace_back(entry["user"]["id"].StringOr(), entry["state"].AsInt());
        return listed;
    }
    static std::vector<std::string> AskedBy(const Player& player) {
        std::vector<std::string> senders;
        const Json notices = Operation(player, "notification/list");
        for (const Json& notice : notices["notifications"].Items())
            if (notice["code"] == Json(-2)) senders.push_back(notice["sender_id"].StringOr());
        return senders;
    }
};

TEST_F(FriendRequestsOfUnfoundPlayersTest,
       APlayerWithoutASavedTownReachesNobodyAndLeavesNoRequestThatCannotBeAnswered) {
    Start();
    const Player ada = SignUp("Ada");
    const Player zed = Unsaved("Zed");
    ASSERT_FALSE(zed.id.empty());

    // Zed asks Ada, by id and by name: refused with what to do, and nothing of his reaches her.
    const HttpResponse byId = Ask(zed, ada);
    EXPECT_EQ(byId.status, 400) << byId.body;
    EXPECT_EQ(Json::Parse(byId.body)["code"], Json(9)) << byId.body;
    EXPECT_NE(Json::Parse(byId.body)["message"].StringOr().find("Save your town"), std::string::npos) << byId.body;
    const HttpResponse byName =
        Send("/game/friend/add", "Bearer " + zed.token, Json::Object({{"usernames", Json::Array({"Ada"})}}).Dump());
    EXPECT_EQ(byName.status, 400) << byName.body;
    EXPECT_TRUE(Listed(ada).empty());
    EXPECT_TRUE(AskedBy(ada).empty());
    EXPECT_TRUE(Listed(zed).empty());

    // Cid asked Ada while his town was saved; then a save of his at level 0 leaves him found by nobody. His request
    // is shown to nobody meanwhile, and once he is found again it is, and Ada can answer it.
    const Player cid = SignUp("Cid");
    ASSERT_EQ(Ask(cid, ada).status, 200);
    ASSERT_EQ(Listed(ada), (std::vector<std::pair<std::string, int>>{{cid.id, 2}}));
    Save(cid, 0);
    EXPECT_TRUE(Listed(ada).empty());
    EXPECT_TRUE(AskedBy(ada).empty());
    EXPECT_EQ(Ask(ada, cid).status, 400);
    Save(cid, 4);
    EXPECT_EQ(AskedBy(ada), std::vector<std::string>{cid.id});
    EXPECT_EQ(Ask(ada, cid).status, 200);
    EXPECT_EQ(Listed(ada), (std::vector<std::pair<std::string, int>>{{cid.id, 0}}));

    // Once his town is saved, Zed asks as anyone does.
    Save(zed, 1);
    EXPECT_EQ(Ask(zed, ada).status, 200);
    EXPECT_EQ(Listed(ada).back(), (std::pair<std::string, int>{zed.id, 2}));
}

}  // namespace
}  // namespace orvale::backend
