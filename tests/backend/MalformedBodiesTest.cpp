/*
 * Sends malformed, mistyped and oversized input to the server's calls and checks that each is
 * answered or refused without a server failure. EveryMember puts one bad value under many member
 * names at once, so a single body reaches whichever members a call happens to read. The tests send
 * such bodies, or odd query strings, to the fixture's lists of paths and commands. ExpectReadable
 * then reads the players' data back, because a value that was accepted may only do harm when a
 * later answer has to carry it. Players and guild are made once in a test, so what one body stores
 * is still there for the next.
 */
#include "backend/ServerFixture.h"
#include "engine/base/Crypto.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

/// Whether the bytes are well-formed UTF-8: a reader of the answer would refuse anything else.
bool WellFormed(std::string_view text) {
    // Walks from one character's first byte to the next. The high bits of that byte give the
    // length: 0xE2 shifted right by 4 is 14, so E2 82 AC is taken as three bytes. A stray
    // continuation byte such as 0x82 matches no case and gets length 0.
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t length = byte < 0x80         ? 1
                              : (byte >> 5) == 6  ? 2
                              : (byte >> 4) == 14 ? 3
                              : (byte >> 3) == 30 ? 4
                                                  : 0;
        // Length 0 has to end the walk here, since i would otherwise never advance. The second
        // half refuses a character cut off by the end of the text and keeps the loop below from
        // reading past it.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t j = 1; j < length; ++j) {
            // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 must leave 0x80.
            if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

/// Nested arrays, `depth` deep around `inner`.
std::string Nested(int depth, const std::string& inner = "1") {
    // Depth 2 with the default inner gives [[1]].
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

/// The members that the game's calls carry, each of the wrong kind, nested as deep as a body may be, or a number
/// beyond every range.
std::string EveryMember(const std::string& value) {
    // The value is pasted in as raw JSON text, not escaped or quoted. A caller who wants a text
    // must bring its quotes, and can also pass something no JSON writer would produce, such as
    // 1e400.
    std::string body = "{";
    for (const char* name :
         {"user_name",    "profile_image", "group_id", "name",      "open",          "data",
          "level",        "ids",           "user_ids", "usernames", "limit",         "cursor",
          "device_id",    "content",       "tag",      "metadata",  "description",   "save_player_data",
          "state",        "receipt",       "user_id",  "userId",    "friend_id",     "gift",
          "stats",        "reward",        "code",     "token",     "refresh_token", "groupId",
          "index",        "point",         "type",     "count",     "avatar_url",    "lang_tag",
          "display_name", "title",         "search",   "desc",      "message",       "gift_id"}) {
        // The body holds only its opening brace before the first member, so a size above 1 means
        // that a comma is due.
        body += std::string(body.size() > 1 ? "," : "") + "\"" + name + "\":" + value;
    }
    return body + "}";
}

// Adds to the server fixture the lists of calls to try, a sender for enciphered commands and the
// read-back check that the tests share.
struct MalformedBodiesTest : ServerFixture {
    /// Every call of the game's, by its path.
    static std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const char* function : {"set_user_data",
                                     "save_upload",
                                     "save_download",
                                     "filter_users",
                                     "set_servoorvale_id",
                                     "create_group",
                                     "update_group",
                                     "group_info",
                                     "reject_join_user",
                                     "group_notifications",
                                     "sync_data_with_auth",
                                     "set_as_secondary_device",
                                     "update_social_map",
                                     "store_receipt",
                                     "check_user_name",
                                     "create_profile",
                                     "update_account",
                                     "get_metadata",
                                     "find_random_suggestions",
                                     "find_user_by_tag",
                                     "send_gift",
                                     "friend_check",
                                     "update_user_stats",
                                     "claim_social_reward",
                                     "send_social_network_invite",
                                     "unlink_google",
                                     "hijack_google_link"})
            paths.push_back(std::string("/game/function/") + function);
        // The tests send the paths in list order, so group/delete and unlink/device come after the
        // other calls of a round.
        for (const char* operation :
             {"account",      "group/list_user",   "group/list",          "group/users",  "group/join",
              "group/leave",  "group/add",         "group/promote",       "group/demote", "group/kick",
              "group/ban",    "friend/add",        "friend/delete",       "friend/block", "friend/list",
              "user/get",     "notification/list", "notification/delete", "link/google",  "group/delete",
              "unlink/device"})
            paths.push_back(std::string("/game/") + operation);
        return paths;
    }

    // These go through Command below, because their bodies travel enciphered and in Base64, unlike
    // those of the paths above.
    static std::vector<std::string> Commands() {
        return {"version",
                "user/changeUserGroup",
                "redeem/mail",
                "guildBingo/prewviewInfo",
                "guildBingo/info",
                "guildBingo/submit",
                "guildBingo/rank",
                "guildBingo/rewardBingo",
                "guildBingo/rewardRank"};
    }

    // Enciphers the text as it stands, without parsing it. A malformed body thus arrives properly
    // sealed, and it is the content after deciphering that the server has to cope with.
    HttpResponse Command(const std::string& name, const std::string& plain) {
        const std::string& key = config.networkKey;
        return Send("/api/" + name, "", Base64::Encode(Crypto::EncryptAes128(plain, key, key)));
    }

    /// What a player's later reads answer: each whole, readable, and no failure of the server's.
    void ExpectReadable(const Json& session, const std::string& guild) {
        const std::pair<std::string, std::string> reads[] = {
            {"/game/account", "{}"},
            {"/game/function/get_metadata", "{}"},
            {"/game/function/save_download", R"({"keys":["save_player_data"]})"},
            {"/game/function/group_info", Json::Object({{"guild_id", guild}}).Dump()},
            {"/game/group/users", Json::Object({{"group_id", guild}}).Dump()},
            {"/game/group/list", Json::Object({{"name", "Lan"}}).Dump()},
            {"/game/group/list_user", "{}"},
            {"/game/friend/list", "{}"},
            {"/game/notification/list", "{}"},
            {"/game/user/get", Json::Object({{"ids", Json::Array({Json(ids["Ada"]), Json(ids["Bob"])})}}).Dump()},
            {"/game/function/find_random_suggestions", "{}"},
        };
        for (const auto& [path, body] : reads) {
            // Without a guild, the reads that name one are skipped. They are recognised by "_id"
            // in the body, which matches guild_id and group_id but not the "ids" of user/get.
            if (guild.empty() && body.find("_id") != std::string::npos) continue;
            const HttpResponse answer = Send(path, Bearer(session), body);
            EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
            EXPECT_TRUE(WellFormed(answer.body)) << path;
            EXPECT_TRUE(Json::TryParse(answer.body)) << path << ": " << answer.body.substr(0, 300);
        }
    }
};

TEST_F(MalformedBodiesTest, EveryCallAnswersMalformedBodiesWithARefusalAndStoresNothingThatALaterReadChokesOn) {
    Json ada = Player("Ada");
    Json bob = Player("Bob");
    const std::string guild = Guild(ada, {&bob});
    // EveryMember wraps this in its own object, so the whole body is 63 levels deep.
    const std::string deepest = Nested(62);
    // Each entry pairs a label for the failure trace with the body. The first ones are cut short,
    // too deep or not objects at all; most of the others are objects whose members have unfitting
    // values. The body with a raw NUL byte states its length of 19, because a string built from
    // the bare literal would end at the NUL.
    const std::pair<const char*, std::string> bodies[] = {
        {"not JSON", "{\"user_name\":"},
        {"nested beyond the limit", Nested(100000)},
        {"an object nested beyond the limit", std::string(5000, '{')},
        {"an array", "[]"},
        {"a text", "\"hello\""},
        {"a number", "12"},
        {"null", "null"},
        {"a number beyond every range", EveryMember("1e400")},
        {"a whole number beyond 64 bits", EveryMember("184467440737095516160000")},
        {"a negative number beyond 64 bits", EveryMember("-184467440737095516160000")},
        {"a fraction", EveryMember("0.5")},
        {"a negative number", EveryMember("-1")},
        {"the largest number", EveryMember("1.7976931348623157e308")},
        {"true", EveryMember("true")},
        {"an array of arrays", EveryMember("[[],{}]")},
        {"an object", EveryMember("{\"a\":{}}")},
        {"nested as deep as a body may be", EveryMember(deepest)},
        {"an object nested as deep as a body may be", EveryMember(std::string(62, '{').substr(0, 0) +
                                                                  [] {
                                                                      // Builds 62 objects inside one another around a 1,
                                                                      // the object counterpart of Nested(62).
                                                                      std::string text;
                                                                      for (int i = 0; i < 62; ++i) text += "{\"a\":";
                                                                      return text + "1" + std::string(62, '}');
                                                                  }())},
        {"invalid UTF-8", "{\"user_name\":\"Ada\xff\xfe\",\"name\":\"\xc0\xaf\",\"content\":\"\xed\xa0\x80\"}"},
        {"a lone surrogate escaped", EveryMember("\"\\ud800x\"")},
        {"NUL bytes escaped", EveryMember("\"A\\u0000B\"")},
        {"a raw NUL byte", std::string("{\"user_name\":\"A\0B\"}", 19)},
        {"duplicate keys", "{\"user_name\":\"Ada\",\"user_name\":[1],\"group_id\":1,\"group_id\":\"x\"}"},
        {"a long text", EveryMember("\"" + std::string(2000, 'x') + "\"")},
        {"an empty text", EveryMember("\"\"")},
        {"a text of digits", EveryMember("\"99999999999999999999\"")},
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        for (const std::string& path : Paths()) {
            // Calls that delete or unlink go out as Bob, who is signed in anew after each body.
            // Ada's session is used for the whole test and is not renewed.
            const Json& caller =
                path.find("delete") != std::string::npos || path.find("unlink") != std::string::npos ? bob : ada;
            const HttpResponse answer = Send(path, Bearer(caller), body);
            // Either outcome will do, since some calls ignore the members they don't know and
            // succeed. A status of 500 or above fails.
            EXPECT_TRUE(answer.status == 200 || (answer.status >= 400 && answer.status < 500))
                << path << " answered " << answer.status << ": " << answer.body;
            EXPECT_TRUE(Json::TryParse(answer.body)) << path << ": " << answer.body.substr(0, 300);
        }
        for (const std::string& command : Commands()) {
            const HttpResponse answer = Command(command, body);
            EXPECT_TRUE(answer.status == 200 || (answer.status >= 400 && answer.status < 500))
                << command << " answered " << answer.status;
        }
        // A session's refresh and a sign-in by device take the same bodies.
        for (const char* open : {"/session/device", "/session/refresh"}) {
            // No player is signed in at this point, so the server key authorizes these calls
            // instead of a session's token.
            const HttpResponse answer = Send(open, "Key " + config.serverKey, body);
            EXPECT_TRUE(answer.status == 200 || (answer.status >= 400 && answer.status < 500))
                << open << " answered " << answer.status;
        }
        // Bob may have left, deleted or unlinked something: he signs in again, as the game would.
        bob = SignIn("Bob");
        // Reading back after each body, inside its trace, ties a stored value that spoils an
        // answer to the body that brought it.
        ExpectReadable(ada, guild);
        ExpectReadable(bob, guild);
        // Stored data carries over to the next body, so after a failure the later rounds could
        // fail for the same cause and bury the first one.
        if (HasFailure()) break;
    }
}

TEST_F(MalformedBodiesTest, ATextThatHoldsANulIsABadRequestOfEveryCallAndNoFailureOfTheServers) {
    const Json ada = Player("Ada");
    Json bob = Player("Bob");
    Guild(ada, {&bob});
    int errors = 0;
    const Lifetime listening;
    // Adds 1 for an error and 0 for any other level. The counter is declared before the lifetime
    // object and so is destroyed after it, which matters because the listener holds the counter by
    // reference.
    Log::Listen(listening, [&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    // Each body is valid JSON in which the NUL is written as an escape, so it only appears once
    // the text is decoded. The places differ: a direct value, an element of an array and a
    // member's name, which a check of top-level values alone would miss.
    const std::pair<const char*, std::string> bodies[] = {
        {"in each member", EveryMember("\"A\\u0000B\"")},
        {"in a search alone", R"({"search":"a\u0000b"})"},
        {"in a guild's name alone", R"({"name":"a\u0000b"})"},
        {"in a text of an array", R"({"ids":["a\u0000b"],"usernames":["x\u0000"]})"},
        {"in a member's name", R"({"\u0000":1,"group_id":"x"})"},
    };
    for (const auto& [name, body] : bodies) {
        for (const std::string& path : Paths()) {
            const HttpResponse answer = Send(path, Bearer(path.find("delete") != std::string::npos ? bob : ada), body);
            EXPECT_EQ(answer.status, 400) << name << ": " << path << ": " << answer.body;
            // Matches the answer's text, so it relies on the JSON being written without a space
            // after the colon.
            EXPECT_NE(answer.body.find(R"("code":3)"), std::string::npos) << name << ": " << path;
        }
        for (const std::string& command : Commands())
            EXPECT_EQ(Command(command, body).status, 400) << name << ": " << command;
        for (const char* open : {"/session/device", "/session/refresh"})
            EXPECT_EQ(Send(open, "Key " + config.serverKey, body).status, 400) << name << ": " << open;
    }
    // Checked apart from the statuses, since a call could answer 400 and still log an error on the
    // way.
    EXPECT_EQ(errors, 0);
    // The empty guild leaves out the two reads that need one.
    ExpectReadable(ada, "");
}

TEST_F(MalformedBodiesTest, QueryStringsOfEveryKindAreRefusedOrIgnored) {
    const Json ada = Player("Ada");
    // Covers empty names and pairs, broken percent escapes, an escaped NUL, bytes that aren't
    // UTF-8, and repeated keys.
    const char* queries[] = {"?",        "?=",     "?&&&",   "?a=%",         "?a=%zz", "?a=%00%ff%fe",
                             "?key=%00", "?a=b=c", "?a[]=1", "?%e2%80%ae=1", "?\xff",  "?key=1&key=2&key=3"};
    const char* paths[] = {
        "/game/account", "/game/function/get_metadata", "/geo/json/",      "/session/device", "/sign-in",
        "/api/version",  "/content/catalog.json",       "/promotion/x.png"};
    std::vector<std::string> all(std::begin(queries), std::end(queries));
    all.emplace_back("?");
    // Fills the entry just added, giving one query of 2000 pairs: "?", then k0=v& up to k1999=v&,
    // 14891 characters in all.
    for (int i = 0; i < 2000; ++i) all.back() += "k" + std::to_string(i) + "=v&";
    for (const char* path : paths) {
        for (const std::string& query : all) {
            const HttpResponse answer = Send(path + query, Bearer(ada), "{}");
            // A path may ignore the query or refuse it, so any status below 500 passes. The
            // message shows 40 characters at most, because of the long query.
            EXPECT_LT(answer.status, 500) << path << query.substr(0, 40) << ": " << answer.body;
        }
    }
    ExpectReadable(ada, "");
}

}  // namespace
}  // namespace orvale::backend
