// Accounts made only to take what others need: places in open guilds, the guild search, and a guild's history.

#include "backend/LiveServer.h"
#include "backend/Realtime.h"

namespace orvale::backend {
namespace {

using ThrowawayAccountsTest = LiveServer;

/// A player signed in whose town was never saved, as an account made in one call is.
LiveServer::Player Throwaway(const std::string& name) {
    const Json session = LiveServer::Post("/session/device", "Key " + Settings::GetString("serverKey"),
                                          Json::Object({{"device_id", "device-of-" + name}}).Dump());
    return {name, session["token"].StringOr(), ""};
}

std::vector<std::string> NamesFound(const LiveServer::Player& player, const Json& search) {
    std::vector<std::string> names;
    const Json found = LiveServer::Operation(player, "group/list", search);
    for (const Json& group : found["groups"].Items()) names.push_back(group["name"].AsString());
    return names;
}

TEST_F(ThrowawayAccountsTest, AnAccountWithNoSavedTownNeitherJoinsNorFoundsAGuild) {
    Start();
    const Player ada = SignUp("ada");
    const std::string guild = Guild(ada, {});
    const Player empty = Throwaway("empty");
    const Json joined = Operation(empty, "group/join", Json::Object({{"group_id", guild}}));
    EXPECT_EQ(joined["code"], Json(9)) << joined.Dump();
    EXPECT_EQ(joined["message"], Json("Below the guild's level"));
    const Json founded = Function(empty, "create_group", Json::Object({{"name", "Empty Hands"}, {"open", true}}));
    EXPECT_EQ(founded["code"], Json(9)) << founded.Dump();
    EXPECT_EQ(Function(ada, "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"]["user_count"],
              Json(1));
    // Once their town is saved, they are a player as any other.
    Function(empty, "set_user_data",
             Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 1}}));
    EXPECT_EQ(Operation(empty, "group/join", Json::Object({{"group_id", guild}})), Json::Object());
}

TEST_F(ThrowawayAccountsTest, TheGuildSearchTakesTheGamesTextLiterallyWhateverItsLength) {
    Start();
    const std::pair<const char*, const char*> founders[] = {{"ada", "Lamplight Club"},
                                                            {"bob", "Lamplight 100%"},
                                                            {"cid", "Old_Mill"},
                                                            {"dee", "OldXMill"},
                                                            {"eve", "Fizz"}};
    for (const auto& [name, guild] : founders)
        Function(SignUp(name), "create_group", Json::Object({{"name", guild}, {"open", true}}));
    const Player fay = SignUp("fay");
    const std::pair<std::string, std::vector<std::string>> searches[] = {
        // As the game writes them: the text between two wildcards, its own wildcards escaped.
        {"%lamplight%", {"Lamplight 100%", "Lamplight Club"}},
        {"%HT C%", {"Lamplight Club"}},
        {"%0\\%%", {"Lamplight 100%"}},
        {"%d\\_m%", {"Old_Mill"}},
        {"%zz%", {"Fizz"}},
        {"%x%", {"OldXMill"}},
        // Wildcards that the game never sends find only names that hold them.
        {"%_%", {"Old_Mill"}},
        {"%%%", {"Lamplight 100%"}},
        {"%Old%Mill%", {}},
        {"%nobody%", {}},
    };
    for (const auto& [pattern, names] : searches)
        EXPECT_EQ(NamesFound(fay, Json::Object({{"name", pattern}, {"limit", 10}})), names) << pattern;
    // The limit and the count of members are kept as before; the newest guilds come first without a name.
    EXPECT_EQ(NamesFound(fay, Json::Object({{"name", "%l%"}, {"limit", 2}})).size(), 2u);
    EXPECT_EQ(NamesFound(fay, Json::Object({{"limit", 2}, {"members", 29}})),
              (std::vector<std::string>{"Fizz", "OldXMill"}));
    EXPECT_TRUE(NamesFound(fay, Json::Object({{"limit", 10}, {"members", 0}})).empty());
}

TEST_F(ThrowawayAccountsTest, RequestsAndRefusalsWithoutEndPushNoLineOfTheMembersOut) {
    // Two players of their own server, each free to call as often as a crowd would.
    Start(Json::Object({{"backendCallBurst", 100000}, {"backendCallsPerSecond", 100000}}));
    const Player ada = SignUp("ada"), bob = SignUp("bob");
    const std::string guild = Guild(ada, {}, false);
    ASSERT_TRUE(OnChannel(ada, guild)->Ask(LineFrame(guild, "the first line")).Find("channel_message_ack"));
    // Each refusal is a notice in the history: more of them than the history keeps of its talk.
    for (int i = 0; i < Realtime::KeptLines + 10; ++i) {
        Operation(bob, "group/join", Json::Object({{"group_id", guild}}));
        Function(ada, "reject_join_user", Json::Object({{"guild_id", guild}, {"target_uid", bob.id}}));
    }
    const auto line = OnChannel(ada, guild);
    std::vector<std::string> talk;
    int notices = 0;
    Json cursor;
    do {
        Json ask = Json::Object({{"group_id", guild}, {"limit", Realtime::HistoryPage}});
        if (!cursor.IsNull()) ask.Set("cursor", cursor);
        const Json page = line->Ask(Json::Object({{"channel_history", ask}}));
        for (const Json& message : page["channel_messages"].Items()) {
            if (message["code"].AsInt() == Realtime::JoinReject) ++notices;
            else if (message["code"].AsInt() == Realtime::ChatMessage)
                talk.push_back(Json::Parse(message["content"].AsString())["MessageContent"].StringOr());
        }
        cursor = page["cursor"];
    } while (!cursor.IsNull());
    EXPECT_EQ(talk, std::vector<std::string>{"the first line"});
    EXPECT_EQ(notices, Realtime::KeptLines);
}

}  // namespace
}  // namespace orvale::backend
