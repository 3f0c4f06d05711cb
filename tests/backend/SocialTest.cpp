/*
 * Checks the backend's social side end to end: name rules, friends, presents, invites, notices,
 * searches and guild names, by sending requests to a server in the test's own process and reading
 * the answers back through other requests. A typical test makes players with Player, acts through
 * Operation or Function, and then reads both sides with States and Notifications. Days and delays
 * pass by Calendar::Jump, which moves the server's clock without waiting. Tests of older files
 * edit orvale.db directly and then build a second Backend on the same file, because the start of a
 * Backend is what upgrades it. The WordFilter tests need no server and call the filter directly.
 */
#include "backend/Database.h"
#include "backend/Residents.h"
#include "backend/ServerFixture.h"
#include "backend/WordFilter.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "support/ServedContent.h"

#include <chrono>
#include <set>

namespace orvale::backend {
namespace {

// Sessions are the Json replies of a sign-in and are handed to each helper as the caller's
// identity. The helpers keep no state of their own: whatever a test builds up lives in the server
// and its file.
struct SocialTest : ServerFixture {
    /// A player with a save, so that others can find them, and a nickname.
    Json Player(const std::string& name, int level = 5) {
        // The town is stored before the profile is made. The default level of 5 keeps the player
        // visible to searches; one stored at level 0 is left out of them, as the test of newcomers
        // relies on.
        Json session = SignIn(name);
        Store(session, name + "'s town", level);
        EXPECT_EQ(Function(session, "create_profile",
                           Json::Object({{"user_name", name}, {"profile_image", 2}}))["status_code"],
                  Json(0));
        return session;
    }

    // Asks without a limit or a cursor, so each call starts again from the first notice and does
    // not move on from an earlier list.
    Json Notifications(const Json& session) { return Operation(session, "notification/list")["notifications"]; }

    /// The names of the players whom the player's search for that text suggests, in the order given.
    std::vector<std::string> Suggested(const Json& session, const std::string& search) {
        // An answer other than status 0 is reported together with the search text, so a failure
        // inside a loop of searches tells which one broke.
        std::vector<std::string> names;
        const Json reply = Function(session, "find_random_suggestions", Json::Object({{"search", search}}));
        EXPECT_EQ(reply["status_code"], Json(0)) << search;
        for (const Json& user : reply["payload"]["users"].Items()) names.push_back(user["username"].AsString());
        return names;
    }

    // One number per entry of the player's friend list: 0 is a friend, 1 a request the player
    // sent, 2 a request that waits for the player's answer and 3 a player they blocked. An empty
    // result means that no tie is left on this side; the other side can still hold one, as after a
    // block.
    std::vector<int> States(const Json& session) {
        std::vector<int> states;
        const Json list = Operation(session, "friend/list");
        for (const Json& entry : list["friends"].Items()) {
            states.push_back(entry["state"].AsInt());
        }
        return states;
    }

    // Two crossing requests make a friendship: the second is taken as the answer to the first. Ada
    // is left with one notice, that of the acceptance, and Bob with none. Bob is handed back so
    // that a test can create and befriend him in one expression.
    Json Befriend(const Json& ada, const Json& bob) {
        Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({UserOf(bob)})}}));
        Operation(bob, "friend/add", Json::Object({{"ids", Json::Array({UserOf(ada)})}}));
        return bob;
    }

    // Returns the whole reply, for the callers check its status: 0 when sent, 2 when the two are
    // not friends, 3 when this friend has had today's present.
    Json Gift(const Json& from, const Json& to) {
        return Function(from, "send_gift", Json::Object({{"user_id", UserOf(to)}, {"gift_id", "Present"}}));
    }
};

/// The server's content before the server is made: the friend table caps friends at 3 and requests at 3.
struct SmallFriendCaps {
    static constexpr int Cap = 3;
    // Rewrites two rows of the built-in tables and publishes the result as served content. The
    // server has to be made after this, or it would start with caps of 20 in place of 3.
    SmallFriendCaps() {
        Json tables = Json::Parse(Design::BuiltInText());
        std::vector<std::string> rows = Strings::Split(tables["Game_BaseDesign"].AsString(), '\n');
        // Each key ends with its tab, so that a row whose key merely begins with the same words is
        // not taken for it.
        for (const char* key : {"Friends_MaxFriendCount\t", "Friends_MaxFriendRequestCount\t"}) {
            const auto row = std::ranges::find_if(rows, [&](const std::string& text) { return text.starts_with(key); });
            // The cut below drops exactly two characters, so the row has to end in a cell of "20".
            // A row ending in "\t20" then ends in "\t3". Should the table's cap change, this
            // expectation names the key.
            EXPECT_TRUE(row != rows.end() && row->ends_with("\t20")) << key;
            if (row != rows.end()) *row = row->substr(0, row->size() - 2) + std::to_string(Cap);
        }
        tables.Set("Game_BaseDesign", Strings::Join(rows, "\n"));
        ServedContent::PublishTables(tables.Dump());
    }
};

// The order of the bases matters: C++ constructs them from left to right, so SmallFriendCaps
// publishes its tables before the fixture under SocialTest makes the server. Swapped, the caps
// would come too late.
struct FriendCapTest : SmallFriendCaps, SocialTest {
    /// The code of the refusal; 0 when the call went through.
    int Add(const Json& from, const Json& to) {
        const Json reply = Operation(from, "friend/add", Json::Object({{"ids", Json::Array({UserOf(to)})}}));
        return reply["code"].IntOr();
    }

    int CountOf(const Json& session, int state) { return static_cast<int>(std::ranges::count(States(session), state)); }
};

TEST(WordFilterTest, MatchesTheLongestEntryPassedAndMasksWordByWord) {
    // The entries are given out of order and share a beginning, so the scan has to go on after
    // "ab" to see whether "abc" or "abcd" follows. "abcx" gives positions 0 to 2 and "abx" falls
    // back to 0 and 1. "ABC" gives nothing, because this scan compares the letters as they stand;
    // case is folded by Mask and HasBannedWord.
    const WordFilter filter({"ab", "abcd", "abc"});
    const std::pair<std::u16string, std::vector<int>> scans[] = {
        {u"abcd", {0, 1, 2, 3}}, {u"abx", {0, 1}}, {u"abcx", {0, 1, 2}}, {u"xab", {1, 2}}, {u"ABC", {}}, {u"", {}}};
    for (const auto& [text, positions] : scans) {
        EXPECT_EQ(filter.MatchedPositions(text), positions) << std::string(text.begin(), text.end());
    }
    // The text ends on the way from "ab" to "abcd". The scan must fall back to the last entry it
    // completed, at 0 and 1, rather than drop the match along with the unfinished one.
    const WordFilter endings({"ab", "abcd"});
    EXPECT_EQ(endings.MatchedPositions(u"abc"), (std::vector<int>{0, 1}));

    // One hit masks the whole word, as "xxABCxx" becomes "***", and punctuation within a word does
    // not hide it, as in "A.b-C!". A space does end a word, so "ab c" stays. Spaces at the ends
    // are trimmed, while the double space inside "hello  world" is kept.
    const std::pair<std::string, std::string> masks[] = {
        {"  hello  world ", "hello  world"}, {"xxABCxx fine", "*** fine"}, {"A.b-C!", "***"}, {"ab c", "ab c"}};
    const WordFilter words({"abc"});
    for (const auto& [text, masked] : masks) EXPECT_EQ(words.Mask(text), masked) << text;
    EXPECT_FALSE(words.HasBannedWord(""));
}

TEST(WordFilterTest, LookalikesAndInvisibleCharactersAreFoldedBeforeMatching) {
    const WordFilter filter({"bad"});
    // Each text reads as "bad" once it is folded; the first of each pair only labels a failure.
    const std::pair<const char*, std::string> dirty[] = {
        {"fullwidth letters", "\uff42\uff41\uff44"},
        {"a Cyrillic a", "b\u0430d"},
        {"Greek and Cyrillic capitals", "\u0412\u0391D"},
        {"circled letters", "\u24d1\u24d0\u24d3"},
        {"mathematical bold letters", "\U0001d41b\U0001d41a\U0001d41d"},
        {"a zero-width space", "b\u200bad"},
        {"a zero-width joiner and a word joiner", "b\u200da\u2060d"},
        {"a soft hyphen and a byte-order mark", "b\u00ada\ufeffd"},
        {"a direction override", "\u202ebad\u202c"},
        {"an isolate and a mark", "\u2067b\u200ead\u2069"},
        {"an accent", "b\u00e1d"},
        {"a capital with an accent", "B\u00c0D"},
        {"combining marks", "b\u0301a\u0308\u0323d"},
        {"a stroke and a hook", "\u0180a\u0257"},
        {"a Greek letter with an accent", "b\u03acd"},
        {"letters that an override shows the other way round", "\u202edab"},
        {"superscript and modifier letters", "\u1d47\u1d43\u1d48"},
        {"a subscript letter", "b\u2090d"},
    };
    for (const auto& [what, text] : dirty) {
        // Both calls are checked because they give different answers about the same text: one
        // whether there is a hit, the other which word is replaced. The "so " in front shows that
        // the mask covers the disguised word with its invisible characters and leaves its
        // neighbour alone.
        EXPECT_TRUE(filter.HasBannedWord(text)) << what;
        EXPECT_EQ(filter.Mask("so " + text), "so ***") << what;
    }
    // Letters of other scripts that look like no Latin letter stay as they are, and so do clean words; without an
    // override the letters read only as they are stored.
    for (const std::string clean : {"\u0431\u0430\u0434", "bed", "\uff47\uff4f\uff4f\uff44", "dab", "b\u00e6d"}) {
        EXPECT_FALSE(filter.HasBannedWord(clean)) << clean;
        // Folding serves the comparison alone. The full-width "good" comes back in its full-width
        // letters, not in the plain ones it was compared as.
        EXPECT_EQ(filter.Mask(clean), clean);
    }
    // An entry written with an accent matches it as written, and its bare letters, another word, are clean.
    const WordFilter accented({"a\u00f1o"});
    EXPECT_TRUE(accented.HasBannedWord("A\u00d1O"));
    // Width is folded while the accent is kept: full-width a and o match the entry's plain ones,
    // and the n still needs its tilde.
    EXPECT_TRUE(accented.HasBannedWord("\uff41\u00f1\uff4f"));
    EXPECT_FALSE(accented.HasBannedWord("ano anos"));
}

TEST(WordFilterTest, TextsOfInvisibleCharactersAreBlankAndNamesHoldNoMarkupOrDirectionControls) {
    // U+3164 and U+2800 are not spaces by their Unicode class, yet they draw nothing, so trimming
    // white space alone would let a name or message of them through as text.
    for (const char* blank : {"", "   ", "\u200b\u200d", "\u3164\u3164", " \u2800\ufeff ", "\u202e\u2066"})
        EXPECT_TRUE(IsBlankText(blank)) << blank;
    // One visible letter is enough, whatever invisible characters stand beside it.
    for (const char* shown : {"a", "\u200ba", "\u3164\u00f1"}) EXPECT_FALSE(IsBlankText(shown)) << shown;

    // The flag tells whether the name is fit. A zero-width joiner is refused between letters, as
    // in the second "Bea" of the last rows, but accepted in the family emoji, where it binds the
    // three figures into one picture.
    const std::pair<std::string, bool> names[] = {
        {"Bea Marsh", true},        {"\u00f1and\u00fa", true},
        {"<b>Bea</b>", false},      {"Bea>", false},
        {"\u202eaeB", false},       {"Be\u200ea", false},
        {"\u2067Bea\u2069", false}, {"\u3164\u3164", false},
        {"\u200b\u200b", false},    {"Bea\ufff9x\ufffay\ufffb", false},
        {"B\u200dea", false},       {"\U0001f468\u200d\U0001f469\u200d\U0001f466", true},
    };
    // NameFault returns null for a fit name and something else for a fault, so the comparison with
    // null is what has to agree with the flag.
    for (const auto& [name, fit] : names) EXPECT_EQ(NameFault(name) == nullptr, fit) << name;
}

TEST(WordFilterTest, TheContentListCatchesLinksInAnyWord) {
    // Reads the word list of the content folder, so the expectations below depend on its entries
    // as well as on the matching.
    const WordFilter filter = WordFilter::FromContent(Config::FromSettings().contentFolder);
    EXPECT_EQ(filter.Mask("see www.lake now"), "see *** now");
    // The comma goes with the word it touches: "evil.com," becomes "***" as a whole. A full-width
    // stop counts as a plain one, and the case of the letters makes no difference.
    EXPECT_EQ(filter.Mask("visit evil.com, or EVIL\uff0eNET"), "visit *** or ***");
    // The ideographic full stop, U+3002, and its half-width form, U+FF61, are read as dots too, so
    // a link written with them is still a link.
    EXPECT_EQ(filter.Mask("evil\u3002com evil\uff61org www\uff61lake"), "*** *** ***");
    EXPECT_EQ(filter.Mask("https://lake.example"), "***");
    // Link entries are looked for with their stops and slashes: letters alone are no link.
    EXPECT_EQ(filter.Mask("www wwwwwwwwwwww com"), "www wwwwwwwwwwww com");
    EXPECT_EQ(filter.Mask("Lakeside Mill"), "Lakeside Mill");
    EXPECT_TRUE(filter.HasBannedWord("eres un IDIOTA"));
}

TEST_F(SocialTest, NamesAreCheckedByLengthAndCleaned) {
    const Json ada = SignIn("ada");
    // The longest name allowed has 15 characters: "Ada of the Lake" has 15 and passes, "Ada of the
    // Lakes" has 16 and is refused, as is a single letter. Null stands for a refusal. A banned
    // word does not refuse the name but is masked in it, while a tab refuses it.
    const std::pair<std::string, Json> cases[] = {
        {"A", Json()},
        {"Ada of the Lake", Json("Ada of the Lake")},
        {"Ada of the Lakes", Json()},
        {"ñandú sí", Json("ñandú sí")},
        {"see www.x now", Json("see *** now")},
        {"WWWWWWWWWWWWWWW", Json("WWWWWWWWWWWWWWW")},
        {"tab\there", Json()},
    };
    for (const auto& [name, clean] : cases) {
        const Json reply = Function(ada, "check_user_name", Json::Object({{"user_name", name}}));
        // Status 1 is the good answer here and 0 the refusal, the reverse of create_profile just
        // below, where 0 means done.
        EXPECT_EQ(reply["status_code"], Json(clean.IsNull() ? 0 : 1)) << name;
        EXPECT_EQ(reply["payload"]["clean_word"], clean) << name;
    }
    const Json created =
        Function(ada, "create_profile", Json::Object({{"user_name", "www Ada"}, {"profile_image", 28}}));
    ASSERT_EQ(created["status_code"], Json(0));
    // The tag has to outlive a change of name, since others may already hold it to find this
    // player. The rename below is checked to give back the same one.
    const std::string tag = created["payload"]["tag"].AsString();
    EXPECT_EQ(tag.size(), 8u);
    const Json renamed = Function(ada, "update_account", Json::Object({{"user_name", "Ada"}, {"profile_image", 29}}));
    EXPECT_EQ(renamed["payload"]["tag"], Json(tag));
    const Json account = Json::Parse(Send("/game/account", Bearer(ada)).body)["user"];
    EXPECT_EQ(account["username"], Json("Ada"));
    // The account carries its metadata as a string of JSON, which needs a second parse. Replies of
    // find_random_suggestions hold it as an object.
    EXPECT_EQ(Json::Parse(account["metadata"].AsString())["profile_image"], Json(29));
}

TEST_F(SocialTest, APlayerWhoNeverSavedATownIsFoundByNobodyNorAskedToBeAFriend) {
    const Json ada = Player("Ada");
    // Nel signs in without Player, since Player would store a town for her. She gets a profile and
    // a tag all the same, which is the state the test is about.
    const Json nel = SignIn("Nel");
    const std::string tag =
        Function(nel, "create_profile", Json::Object({{"user_name", "Nel"}, {"profile_image", 3}}))["payload"]["tag"]
            .AsString();
    ASSERT_FALSE(tag.empty());
    // Asks anew at each call, so the same lambda shows the tag unknown, status 2, before the town
    // is saved and found, status 0, after it.
    const auto found = [&] { return Function(ada, "find_user_by_tag", Json::Object({{"tag", tag}}))["status_code"]; };
    EXPECT_EQ(found(), Json(2));
    EXPECT_TRUE(
        Operation(ada, "user/get", Json::Object({{"ids", Json::Array({UserOf(nel)})}}))["users"].Items().empty());
    // A player can be asked by id or, through "usernames", by tag. Both ways must refuse, or the
    // tag would be a way round the rule for ids.
    const Json asks[] = {Json::Object({{"ids", Json::Array({UserOf(nel)})}}),
                         Json::Object({{"usernames", Json::Array({tag})}})};
    for (const Json& ask : asks) {
        // Send is used in place of Operation because the HTTP status is what is checked here.
        EXPECT_EQ(Send("/game/friend/add", Bearer(ada), ask.Dump()).status, 400) << ask.Dump();
    }
    EXPECT_TRUE(States(ada).empty());
    EXPECT_TRUE(States(nel).empty());

    // Once her town is saved, she is found as anyone is.
    Store(nel, "Nel's town", 1);
    EXPECT_EQ(found(), Json(0));
    Operation(ada, "friend/add", asks[0]);
    EXPECT_EQ(States(ada), std::vector<int>{1});
}

TEST_F(SocialTest, ABannedPlayerIsAskedToBeAFriendByNobody) {
    const Json ada = Player("Ada"), bob = Player("Bob"), cid = Player("Cid");
    const std::string bobId = UserOf(bob);
    // Bob's request to Ada from before his ban stands; Cid has never asked him.
    Operation(bob, "friend/add", Json::Object({{"ids", Json::Array({UserOf(ada)})}}));
    ASSERT_EQ(States(ada), std::vector<int>{2});
    ASSERT_TRUE(server.GetAccounts().SetBanned(bobId, true));
    for (const Json* asker : {&ada, &cid}) {
        const HttpResponse refused =
            Send("/game/friend/add", Bearer(*asker), Json::Object({{"ids", Json::Array({bobId})}}).Dump());
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(Json::Parse(refused.body)["code"], Json(3)) << refused.body;
    }
    // The refusal changes nothing: Bob's request still waits on Ada's side, which is why a single
    // add after the ban is lifted makes them friends at once, state 0, without his asking again.
    EXPECT_EQ(States(ada), std::vector<int>{2});
    EXPECT_TRUE(States(cid).empty());

    // Lifted, the ban leaves him asked as anyone is.
    ASSERT_TRUE(server.GetAccounts().SetBanned(bobId, false));
    Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({bobId})}}));
    EXPECT_EQ(States(ada), std::vector<int>{0});
}

TEST_F(SocialTest, RequestsBecomeFriendshipsAndAnswersClearTheirNotices) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({UserOf(bob)})}}));
    EXPECT_EQ(States(ada), std::vector<int>{1});
    EXPECT_EQ(States(bob), std::vector<int>{2});
    ASSERT_EQ(Notifications(bob).Items().size(), 1u);
    // Code -2 is the notice of a request and -3, further down, that of its acceptance. The sender
    // is the player who caused the notice, not the one who reads it.
    EXPECT_EQ(Notifications(bob).Items()[0]["code"], Json(-2));
    EXPECT_EQ(Notifications(bob).Items()[0]["sender_id"], Json(UserOf(ada)));

    // Cancelled: the request and its notice are gone, so a new request starts over.
    Operation(ada, "friend/delete", Json::Object({{"ids", Json::Array({UserOf(bob)})}}));
    EXPECT_TRUE(States(bob).empty());
    EXPECT_TRUE(Notifications(bob).Items().empty());

    Befriend(ada, bob);
    EXPECT_EQ(States(ada), std::vector<int>{0});
    EXPECT_EQ(States(bob), std::vector<int>{0});
    // Bob's answer removes the notice of the request he answered, so that he is not asked again
    // about a friend he has. Ada's one notice is the acceptance.
    EXPECT_TRUE(Notifications(bob).Items().empty());
    ASSERT_EQ(Notifications(ada).Items().size(), 1u);
    EXPECT_EQ(Notifications(ada).Items()[0]["code"], Json(-3));

    // A block replaces the friendship by state 3 on Bob's side and takes the entry off Ada's. Her
    // next request leaves no trace on either side: no entry for her and no notice for him.
    Operation(bob, "friend/block", Json::Object({{"ids", Json::Array({UserOf(ada)})}}));
    EXPECT_EQ(States(bob), std::vector<int>{3});
    EXPECT_TRUE(States(ada).empty());
    Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({UserOf(bob)})}}));
    EXPECT_TRUE(States(ada).empty());
    EXPECT_EQ(Notifications(bob).Items().size(), 0u);
}

TEST_F(SocialTest, AFriendWhoseGameCallsOrKeepsItsChatOpenIsSeenNowThoughTheySavedLongAgo) {
    const Json ada = Player("Ada");
    const Json bob = Befriend(ada, Player("Bob"));
    // Reads Ada as Bob's friend list shows her, by the later of her last save and her last call.
    // Bob makes the request, so looking does not itself count as a sign of life from Ada. If she
    // is not in the list, 0 is returned, which fails the checks for a recent time as well.
    const auto seen = [&] {
        const Json list = Operation(bob, "friend/list");
        for (const Json& entry : list["friends"].Items()) {
            if (entry["user"]["username"] != Json("Ada")) continue;
            const Json& metadata = entry["user"]["metadata"];
            // The metadata may come as a string of JSON or as an object; both are read.
            const Json parsed = metadata.IsString() ? Json::Parse(metadata.AsString()) : metadata;
            return std::max(parsed["save_timestamp"].LongOr(), parsed["seen_timestamp"].LongOr());
        }
        ADD_FAILURE() << "Ada is not among Bob's friends";
        return int64_t(0);
    };
    // The stamp may lag behind by up to SeenStampSeconds, so right after Ada's calls only this
    // much is asked for. After the jumps of nine minutes below, a call has to write it anew, to
    // within a second.
    EXPECT_GE(seen(), UnixNow() - Backend::SeenStampSeconds);
    // Ada plays on without a save for a while: any call of her game says she is here.
    Calendar::Jump(TimeSpan::FromMinutes(9));
    // Nine minutes have passed and Ada counts as last seen more than eight minutes ago, which
    // shows that Bob's calls have not refreshed her.
    EXPECT_LT(seen(), UnixNow() - 8 * 60);
    Notifications(ada);
    EXPECT_GE(seen(), UnixNow() - 1);
    // So does her chat's connection, opened or answering the server's pings.
    Calendar::Jump(TimeSpan::FromMinutes(9));
    auto line = Connect(ada);
    EXPECT_GE(seen(), UnixNow() - 1);
    Calendar::Jump(TimeSpan::FromMinutes(9));
    // Heard is called directly in place of a ping's answer, so nothing has to travel over the
    // connection.
    server.Heard(UserOf(ada));
    EXPECT_GE(seen(), UnixNow() - 1);
    // A call that is refused keeps nothing of its work, the stamp neither: the next call that is answered writes it.
    Calendar::Jump(TimeSpan::FromMinutes(9));
    const auto refused =
        Send("/game/friend/add", Bearer(ada), Json::Object({{"ids", Json::Array({"not an id!"})}}).Dump());
    EXPECT_NE(refused.status, 200);
    // If the refused call had counted as having stamped Ada, this one would take the stamp for
    // fresh and skip the write, and she would still be seen nine minutes ago.
    Notifications(ada);
    EXPECT_GE(seen(), UnixNow() - 1);
}

TEST_F(SocialTest, OnePresentPerFriendAndDay) {
    const Json ada = Player("Ada");
    const Json bob = Befriend(ada, Player("Bob"));
    const Json eve = Player("Eve");
    // Eve is a player who can be found but no friend, so the present is refused with status 2.
    EXPECT_EQ(Gift(ada, eve)["status_code"], Json(2));

    const Json sent = Gift(ada, bob);
    ASSERT_EQ(sent["status_code"], Json(0));
    // The recipients are the friends who have had a present today. A second one to Bob is refused
    // with status 3, and get_metadata gives the same list, so a game that restarts still knows
    // whom it has served.
    EXPECT_EQ(sent["payload"]["recipients"], Json::Array({UserOf(bob)}));
    EXPECT_EQ(Gift(ada, bob)["status_code"], Json(3));
    const Json metadata = Function(ada, "get_metadata", Json::Object())["payload"]["gifts"];
    EXPECT_EQ(metadata["recipients"], Json::Array({UserOf(bob)}));
    // The reset time is the next midnight in milliseconds. The present's own time further down is
    // in microseconds, hence its division by 1,000,000 to reach seconds.
    EXPECT_EQ(metadata["reset_timestamp"].AsLong(),
              DateTimeOffset(DateTime::Today().AddDays(1)).ToUnixTimeMilliseconds());

    // Notices are listed oldest first, so the present is the last.
    const Json gift = Notifications(bob).Items().back();
    EXPECT_EQ(gift["code"], Json(10));
    const Json content = Json::Parse(gift["content"].AsString());
    EXPECT_EQ(content["gift_id"], Json("Present"));
    EXPECT_EQ(content["reg_timestamp"].AsLong() / 1'000'000, DateTimeOffset::UtcNow().ToUnixTimeSeconds());

    Calendar::Jump(TimeSpan::FromHours(13));  // past midnight, within the session
    EXPECT_EQ(Gift(ada, bob)["status_code"], Json(0));
}

TEST_F(SocialTest, FourInvitesOfADayEarnASocialReward) {
    const Json ada = Player("Ada");
    const auto invite = [&] { return Function(ada, "get_metadata", Json::Object())["payload"]["invite"]; };
    // Three invites are one short of the reward: the claim is refused with status 2 and leaves the
    // count at 3, so the fourth invite completes it.
    for (int i = 0; i < 3; ++i) Function(ada, "send_social_network_invite", Json::Object());
    EXPECT_EQ(Function(ada, "claim_social_reward", Json::Object())["status_code"], Json(2));
    EXPECT_EQ(invite()["invites_sent"], Json(3));
    // The timestamp in the reply is the time at which the day's count starts over, not the time of
    // the invite.
    EXPECT_EQ(Function(ada, "send_social_network_invite", Json::Object())["payload"]["timestamp"],
              invite()["reset_timestamp"]);
    EXPECT_EQ(Function(ada, "claim_social_reward", Json::Object())["status_code"], Json(0));
    EXPECT_EQ(invite()["rewards_claimed"], Json(1));
    // A claim uses up the invites it was paid with: the count goes from 4 to 0 while the rewards
    // claimed go to 1.
    EXPECT_EQ(invite()["invites_sent"], Json(0));
    // One more invite makes the count 1 before midnight, so the 0 after the jump comes from the
    // new day and not from the claim.
    Function(ada, "send_social_network_invite", Json::Object());
    Calendar::Jump(TimeSpan::FromHours(13));  // past midnight, within the session
    EXPECT_EQ(invite()["invites_sent"], Json(0));
}

TEST_F(SocialTest, NotificationsArePagedByCursor) {
    const Json ada = Player("Ada");
    // Three requests give Ada three notices, which pages of two split into 2 and 1. The cursor of
    // each page leads on to the next, and the one of the last page leads to an empty list, not
    // back to the start.
    for (const char* name : {"Bob", "Cy", "Dee"}) {
        Operation(Player(name), "friend/add", Json::Object({{"ids", Json::Array({UserOf(ada)})}}));
    }
    const Json first = Operation(ada, "notification/list", Json::Object({{"limit", 2}}));
    ASSERT_EQ(first["notifications"].Items().size(), 2u);
    const Json rest =
        Operation(ada, "notification/list", Json::Object({{"limit", 2}, {"cursor", first["cacheable_cursor"]}}));
    ASSERT_EQ(rest["notifications"].Items().size(), 1u);
    const Json after = Operation(ada, "notification/list", Json::Object({{"cursor", rest["cacheable_cursor"]}}));
    EXPECT_TRUE(after["notifications"].Items().empty());
    // A cursor that is not of the server's making is refused with code 3, rather than read as far
    // as it makes sense or ignored.
    EXPECT_EQ(Operation(ada, "notification/list", Json::Object({{"cursor", "1 OR 1"}}))["code"], Json(3));

    Operation(ada, "notification/delete",
              Json::Object({{"ids", Json::Array({first["notifications"].Items()[0]["id"]})}}));
    EXPECT_EQ(Notifications(ada).Items().size(), 2u);
}

TEST_F(SocialTest, AnotherPlayerCannotReadOrChangeWhatIsMine) {
    const Json ada = Player("Ada");
    const Json bob = Befriend(ada, Player("Bob"));
    // Together with the acceptance left by Befriend, this gives Ada two notices, so that Eve has
    // something to list or delete.
    Gift(bob, ada);
    const Json eve = Player("Eve");
    const std::string adaId = UserOf(ada);
    const Json notices = Notifications(ada);
    ASSERT_EQ(notices.Items().size(), 2u);
    Json noticeIds = Json::Array();
    for (const Json& notice : notices.Items()) noticeIds.Push(notice["id"]);

    // Eve names Ada everywhere a body could carry her.
    const Json asAda = Json::Object({{"user_id", adaId}, {"userId", adaId}, {"id", adaId}});
    EXPECT_TRUE(Operation(eve, "notification/list", asAda)["notifications"].Items().empty());
    // Json(asAda) makes a copy for Set to change, so asAda stays the same for the calls that
    // follow.
    Operation(eve, "notification/delete", Json(asAda).Set("ids", noticeIds));
    EXPECT_TRUE(Operation(eve, "friend/list", asAda)["friends"].Items().empty());
    Operation(eve, "friend/delete", Json(asAda).Set("ids", Json::Array({UserOf(bob)})));
    Operation(eve, "friend/block", Json(asAda).Set("ids", Json::Array({UserOf(bob)})));
    Function(eve, "update_account", Json(asAda).Set("user_name", "Not Ada").Set("profile_image", 3));
    Function(eve, "create_profile", Json(asAda).Set("user_name", "Not Ada").Set("profile_image", 3));
    EXPECT_TRUE(Function(eve, "get_metadata", asAda)["payload"]["gifts"]["recipients"].Items().empty());
    Function(eve, "update_user_stats", Json(asAda).Set("score", 99));
    // Four invites are what a reward costs. Had they been counted for Ada, the checks below would
    // find her invites or her claimed rewards above 0.
    for (int i = 0; i < 4; ++i) Function(eve, "send_social_network_invite", asAda);
    Function(eve, "claim_social_reward", asAda);
    EXPECT_EQ(Function(eve, "send_gift",
                       Json::Object({{"user_id", UserOf(bob)}, {"gift_id", "x"}, {"userId", adaId}}))["status_code"],
              Json(2));

    // The whole list is compared with the one read before Eve's calls, so a notice that was
    // deleted, added or changed would show.
    EXPECT_EQ(Notifications(ada), notices);
    const Json invite = Function(ada, "get_metadata", Json::Object())["payload"]["invite"];
    EXPECT_EQ(invite["invites_sent"], Json(0));
    EXPECT_EQ(invite["rewards_claimed"], Json(0));
    EXPECT_EQ(States(ada), std::vector<int>{0});
    EXPECT_EQ(States(bob), std::vector<int>{0});
    const Json shown = Json::Parse(Operation(bob, "user/get", Json::Object({{"ids", Json::Array({adaId})}}))["users"]
                                       .Items()[0]["metadata"]
                                       .AsString());
    EXPECT_EQ(shown["user_name"], Json("Ada"));
    EXPECT_EQ(shown["profile_image"], Json(2));
    // What Bob sees of Ada holds neither the score that Eve tried to set nor the two private
    // fields. Find gives null for a key that is absent, which tells it from one that is present
    // with an empty value.
    EXPECT_EQ(shown.Find("score"), nullptr);
    EXPECT_EQ(shown.Find("Vip_Point"), nullptr);
    EXPECT_EQ(shown.Find("Servoorvale_Id"), nullptr);
}

TEST_F(SocialTest, SuggestionsHideNewcomersAndTakeSearchesLiterally) {
    const Json ada = Player("Ada");
    Player("Bob_1");
    Player("Bobby");
    const Json newcomer = Player("Newcomer", 0);
    const auto names = [&](const std::string& search) { return Suggested(ada, search); };
    EXPECT_EQ(names("bob"), (std::vector<std::string>{"Bob_1", "Bobby"}));
    // An underscore and a percent sign are wildcards of SQL's LIKE. Taken as such, "b_" would find
    // "Bobby" as well and "%" everyone; taken literally, the first finds "Bob_1" alone and the
    // second nobody.
    EXPECT_EQ(names("b_"), (std::vector<std::string>{"Bob_1"}));
    EXPECT_TRUE(names("%").empty());
    EXPECT_TRUE(names("Newcomer").empty());
    // An empty search names nobody in particular and gets ten players, more than this test has
    // made, so the server's residents fill the list.
    EXPECT_EQ(names("").size(), 10u);

    // Nor does a list of the players, or a look at them by id, show the newcomer to anyone but themselves.
    const Json listed = Function(ada, "filter_users", Json::Object({{"limit", 100}, {"offset", 0}}))["payload"];
    // The list of players is an object keyed by user id, so a player is looked up by key.
    EXPECT_NE(listed.Find(UserOf(ada)), nullptr);
    EXPECT_EQ(listed.Find(UserOf(newcomer)), nullptr);
    const auto shown = [&](const Json& session) {
        const Json ids = Json::Array({UserOf(newcomer), UserOf(ada)});
        std::vector<std::string> found;
        for (const Json& user : Operation(session, "user/get", Json::Object({{"ids", ids}}))["users"].Items())
            found.push_back(user["username"].AsString());
        return found;
    };
    EXPECT_EQ(shown(ada), std::vector<std::string>{"Ada"});
    // The newcomer sees themselves, and the users come in the order of the ids asked for.
    EXPECT_EQ(shown(newcomer), (std::vector<std::string>{"Newcomer", "Ada"}));

    // Signing in again under the same name gives the same account, which is how Bobby's id is got
    // here. Of the three ids just his comes back: the caller's own and the one that belongs to
    // nobody are left out. Success is status 1 in this call.
    const Json check =
        Function(ada, "friend_check",
                 Json::Object({{"userIds", Json::Array({UserOf(SignIn("Bobby")), UserOf(ada), "nobody"})}}));
    EXPECT_EQ(check["status_code"], Json(1));
    EXPECT_EQ(check["payload"], Json::Array({UserOf(SignIn("Bobby"))}));
}

/// Ada on a server of her own: what it suggests to her on each of a few asks, and the tag it gave her.
std::vector<std::string> AdaMeets(Config config, const std::string& folder) {
    // The config is a copy, so the caller's folder stays as it was and each call can add its own.
    // With one folder shared, the second server would find the first one's file and Ada already in
    // it.
    config.dataFolder += folder;
    Backend server(config);
    const auto call = [&](const std::string& path, const std::string& authorization, const Json& body) {
        return Json::Parse(
            server.Handle({"POST", "http://test" + path, {{"authorization", authorization}}, body.Dump()}).body);
    };
    const Json session =
        call("/session/device", "Key " + config.serverKey, Json::Object({{"device_id", "device-of-Ada"}}));
    const std::string bearer = "Bearer " + session["token"].AsString();
    // The town is saved before the suggestions are asked for, as Store does in the fixture; this
    // server is not the fixture's, so its helpers cannot be used.
    call("/game/function/set_user_data", bearer,
         Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 5}}));
    std::vector<std::string> met = {call("/game/function/create_profile", bearer,
                                         Json::Object({{"user_name", "Ada"}, {"profile_image", 2}}))["payload"]["tag"]
                                        .AsString()};
    // Each ask is kept as one string of names, each closed by a semicolon. With the tag in front
    // the result has five entries, and comparing two results compares the order of the names too.
    for (int ask = 0; ask < 4; ++ask) {
        std::string names;
        const Json reply = call("/game/function/find_random_suggestions", bearer, Json::Object({{"search", ""}}));
        for (const Json& user : reply["payload"]["users"].Items()) names += user["username"].AsString() + ";";
        met.push_back(names);
    }
    return met;
}

TEST_F(SocialTest, ServersOfTheSameSeedSuggestTheSamePlayersAndGiveTheSameTags) {
    // The game's own server is seeded from the game's dice, so that the same game meets the same townsfolk.
    config.seed = 42;
    // The two servers share the seed and nothing else, since each has its own folder. What they
    // agree on must therefore come from the seed.
    const std::vector<std::string> once = AdaMeets(config, "/once"), again = AdaMeets(config, "/again");
    EXPECT_EQ(once, again);
    ASSERT_EQ(once.size(), 5u);
    EXPECT_FALSE(once[0].empty());
    EXPECT_EQ(std::ranges::count(once[1], ';'), 10);
    // Still a choice: the asks do not all meet the same players.
    EXPECT_TRUE(once[1] != once[2] || once[2] != once[3] || once[3] != once[4]);
    config.seed = 43;
    // With another seed, a difference in the tag or in any one of the four asks is enough.
    EXPECT_NE(AdaMeets(config, "/other"), once);
}

/// The townsfolk wear faces of their own, not those of the story's cast that the player's pictures show; a file that
/// an older server seeded with the cast's faces gives them theirs at the next start.
TEST_F(SocialTest, EachResidentWearsAFaceOfTheirOwnThatIsNoneOfThePlayersPictures) {
    {
        // The block ends this connection before the second Backend opens the file. Both spellings
        // of the key are set, so that neither is left with the newer face.
        Database file(config.dataFolder + "/orvale.db");
        for (const auto& [name, cast] : {std::pair{"Marta Reed", 1}, {"Pim Ferris", 3}, {"Bram Miller", 4}})
            file.Run(
                "UPDATE users SET metadata = json_set(metadata, '$.profile_image', ?1, '$.Profile_Image', ?1) "
                "WHERE username = ?2",
                {cast, name});
    }
    // Building it is the point, since the start puts the faces right. The calls below still go to
    // the fixture's server, which reads the same file.
    Backend again{config};
    std::set<int> players;
    for (const std::string& line :
         Strings::Split(Files::Read(Paths::Content("tables/profile_mail/ProfileImageDesign.tsv")).value_or(""), '\n'))
        if (const auto fields = Strings::Split(line, '\t');
            fields.size() > 1 && !fields[1].empty() && std::isdigit(static_cast<unsigned char>(fields[1][0])))
            players.insert(Strings::ParseInt(fields[1]));
    // A file that cannot be read gives an empty set, and then no face could clash with it. This
    // keeps the test from passing for that reason.
    ASSERT_TRUE(players.contains(1) && players.contains(30)) << "the player's pictures are read";

    const Json ada = Player("Ada");
    std::set<int> worn;
    for (const char* name : {"Marta Reed", "Tobin Alder", "Ilse Baker", "Pim Ferris", "Nell Willow", "Bram Miller",
                             "Greta Lantern", "Oskar Pike", "Tove Cattail"}) {
        const Json found = Function(ada, "find_random_suggestions", Json::Object({{"search", name}}));
        ASSERT_EQ(found["payload"]["users"].Items().size(), 1u) << name;
        const int picture = found["payload"]["users"].Items()[0]["metadata"]["profile_image"].AsInt();
        EXPECT_FALSE(players.contains(picture)) << name << " wears the player's picture " << picture;
        // insert reports false when the number is already in the set, which means that two
        // residents share a face.
        EXPECT_TRUE(worn.insert(picture).second) << name << " wears another's face";
    }
}

/// A player's name is searched as a guild's is, in every script's case, however short the text: before, a text of one
/// or two letters was matched by ASCII's case alone, so "\u00c9L" missed "\u00e9lodie".
TEST_F(SocialTest, PlayersAreFoundByTheirNamesInEveryCaseOfEveryScript) {
    const Json ada = Player("Ada");
    for (const char* name :
         {"\u00e9lodie", "\u03a9mega", "Zo\u00eb", "\u00c5sa", "Stra\u00dfe", "\u0130rem", "\u00d8yvind"})
        Player(name);
    const auto names = [&](const std::string& search) { return Suggested(ada, search); };
    // Each player and the texts that find them alone: short ones by a walk of the newest names, longer ones by the
    // index.
    const std::pair<std::string, std::vector<std::string>> foundBy[] = {
        {"\u00e9lodie", {"\u00c9", "\u00c9L", "\u00c9LODIE", "E\u0301L"}},
        {"\u03a9mega", {"\u03c9", "\u03c9M", "\u03c9MEGA"}},
        {"Zo\u00eb", {"\u00cb", "O\u00cb", "ZO\u00cb"}},
        {"\u00c5sa", {"\u00e5", "\u00c5S"}},
        // Folded beyond lower case, as a guild's name is: a letter that folds to two, or from a dotted capital.
        {"Stra\u00dfe", {"strasse", "STRASSE", "stra\u00df"}},
        {"\u0130rem", {"irem", "IREM"}},
        {"\u00d8yvind", {"\u00f8y", "\u00d8YVIND"}},
    };
    // The result has to be this one name. A search for a lone capital E with an acute finds Élodie
    // and not "Marta Reed" with her plain e: case is folded away, accents are not.
    for (const auto& [name, searches] : foundBy)
        for (const std::string& search : searches) EXPECT_EQ(names(search), std::vector{name}) << search;
}

TEST_F(SocialTest, AResidentRenamedSinceTheFileWasSeededTakesTheNewName) {
    const std::string path = config.dataFolder + "/orvale.db";
    {
        // Both the column and the copy in the metadata are changed, for a search goes by the first
        // and the game shows the second. Both have to return to "Pim Ferris".
        Database file(path);
        file.Run(
            "UPDATE users SET username = 'Pim the Ferry', metadata = json_set(metadata, '$.user_name', "
            "'Pim the Ferry') WHERE username = 'Pim Ferris'");
    }
    Backend again{config};
    const Json ada = Player("Ada");
    const Json found = Function(ada, "find_random_suggestions", Json::Object({{"search", "Pim"}}));
    ASSERT_EQ(found["payload"]["users"].Items().size(), 1u);
    EXPECT_EQ(found["payload"]["users"].Items()[0]["metadata"]["user_name"], Json("Pim Ferris"));
}

TEST_F(SocialTest, ResidentsAnswerRequestsAndSendPresentsTheNextDay) {
    const Json ada = Player("Ada");
    const Json found = Function(ada, "find_random_suggestions", Json::Object({{"search", "Tobin Alder"}}));
    ASSERT_EQ(found["payload"]["users"].Items().size(), 1u);
    // Residents are found and asked like players. Their ids come from the search, as there is no
    // session to take them from.
    const Json tobin = found["payload"]["users"].Items()[0];
    EXPECT_EQ(tobin["metadata"]["level"], Json(31));
    Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({tobin["id"]})}}));
    EXPECT_EQ(States(ada), std::vector<int>{1});
    // A resident's answer is not immediate: the request stays in state 1 until this delay has
    // passed, and then the friendship and its notice are there without any call on the resident's
    // side.
    Calendar::Jump(TimeSpan::FromSeconds(61));
    EXPECT_EQ(States(ada), std::vector<int>{0});
    EXPECT_EQ(Notifications(ada).Items()[0]["code"], Json(-3));

    EXPECT_EQ(
        Function(ada, "send_gift", Json::Object({{"user_id", tobin["id"]}, {"gift_id", "Present"}}))["status_code"],
        Json(0));
    // The thanks do not come at once: Ada still has just the notice of the acceptance. Past
    // midnight the resident's present is added as the second, with code 10.
    EXPECT_EQ(Notifications(ada).Items().size(), 1u);
    Calendar::Jump(TimeSpan::FromHours(13));  // past midnight, within the session
    const Json notices = Notifications(ada);
    ASSERT_EQ(notices.Items().size(), 2u);
    EXPECT_EQ(notices.Items()[1]["code"], Json(10));
    EXPECT_EQ(notices.Items()[1]["sender_id"], tobin["id"]);
    // Looking again on the same day brings no second present.
    EXPECT_EQ(Notifications(ada).Items().size(), 2u);
}

TEST_F(FriendCapTest, TheTablesCapsHoldForRequestsAndAnswersAndNothingIsHalfDone) {
    // Code 8 says that the caller's own list or requests are full, 9 that the other player's list
    // is.
    constexpr int Full = 8, TheirsFull = 9;
    const Json ada = Player("Ada");
    const Json tobin = Function(ada, "find_random_suggestions", Json::Object({{"search", "Tobin Alder"}}));
    const std::string tobinId = tobin["payload"]["users"].Items().at(0)["id"].AsString();
    Json bob = Player("Bob"), cy = Player("Cy"), dee = Player("Dee"), eve = Player("Eve"), gus = Player("Gus");

    // Three requests wait for an answer: a fourth is refused, and its player hears nothing of it.
    EXPECT_EQ(Add(ada, bob), 0);
    EXPECT_EQ(Add(ada, cy), 0);
    EXPECT_EQ(Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({tobinId})}}))["code"].IntOr(), 0);
    // Bob, Cy and Tobin are the three that wait. The refusal shares its code with that of a full
    // friend list, so the message is checked to tell which cap was met.
    const Json refused = Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({UserOf(dee)})}}));
    EXPECT_EQ(refused["code"], Json(Full));
    EXPECT_NE(refused["message"].StringOr().find("requests"), std::string::npos) << refused.Dump();
    EXPECT_TRUE(Notifications(dee).Items().empty());

    // Answers make room for requests; three friends fill the list.
    Add(bob, ada);
    EXPECT_EQ(Add(ada, gus), 0);
    Add(cy, ada);
    EXPECT_EQ(Add(ada, dee), 0);
    Add(dee, ada);
    EXPECT_EQ(CountOf(ada, Social::Friends), SmallFriendCaps::Cap);
    // Two requests wait, below their cap of 3, so this refusal can come from the friend list
    // alone.
    const Json full = Operation(ada, "friend/add", Json::Object({{"ids", Json::Array({UserOf(eve)})}}));
    EXPECT_EQ(full["code"], Json(Full));
    EXPECT_NE(full["message"].StringOr().find("friend list is full"), std::string::npos) << full.Dump();

    // A request sent while there was room cannot be accepted once the list is full, nor can Ada accept one.
    const Json theirs = Operation(gus, "friend/add", Json::Object({{"ids", Json::Array({UserOf(ada)})}}));
    EXPECT_EQ(theirs["code"], Json(TheirsFull)) << theirs.Dump();
    EXPECT_EQ(CountOf(gus, Social::Friends), 0);
    // A full list does not keep others from asking: Eve's request goes through. Accepting it is
    // what fails, with 8 on Ada's side, as Gus's acceptance failed with 9 on his.
    EXPECT_EQ(Add(eve, ada), 0);
    EXPECT_EQ(Add(ada, eve), Full);
    // Tobin's answer falls due while Ada's list is full. It must neither make a fourth friend nor
    // use up the request: Tobin and Gus are still the two sent.
    Calendar::Jump(TimeSpan::FromSeconds(Residents::AnswerDelaySeconds + 1));
    EXPECT_EQ(CountOf(ada, Social::Friends), SmallFriendCaps::Cap) << "the resident answered beyond the cap";
    EXPECT_EQ(CountOf(ada, Social::Sent), 2);

    // Once a friend goes, the resident's answer comes.
    Operation(ada, "friend/delete", Json::Object({{"ids", Json::Array({UserOf(bob)})}}));
    // Removing Bob leaves two friends, and the overdue answer takes the free place, so the count
    // is 3 again. The list below is narrowed to friends and must hold Tobin.
    Calendar::Jump(TimeSpan::FromSeconds(1));
    EXPECT_EQ(CountOf(ada, Social::Friends), SmallFriendCaps::Cap);
    const Json friends = Operation(ada, "friend/list", Json::Object({{"state", Social::Friends}}))["friends"];
    EXPECT_TRUE(
        std::ranges::any_of(friends.Items(), [&](const Json& entry) { return entry["user"]["id"] == Json(tobinId); }));

    // A call that names more players than there is room for is refused whole.
    const Json hal = Player("Hal");
    Json many = Json::Array();
    for (const Json* other : {&bob, &cy, &dee, &eve}) many.Push(UserOf(*other));
    // Four names against a cap of 3: the first three would fit, yet none of them is asked. Hal's
    // list stays empty and none of the four has a notice from him.
    EXPECT_EQ(Operation(hal, "friend/add", Json::Object({{"ids", many}}))["code"], Json(Full));
    EXPECT_TRUE(States(hal).empty());
    for (const Json* other : {&bob, &cy, &dee, &eve}) {
        for (const Json& notice : Notifications(*other).Items()) EXPECT_NE(notice["sender_id"], Json(UserOf(hal)));
    }
}

// Uses no fixture, because the server has to be gone while its file is altered and then be made
// again.
TEST(SocialUpgradeTest, AFileOfAnOlderServerGainsTheLevelColumnAndFindsItsPlayersAsBefore) {
    const Config config = Config::FromSettings();
    Files::CreateFolder(config.dataFolder);
    // The lambdas below capture this pointer by reference, so they reach whichever server it holds
    // at the time. They must not be called between the reset and the next make_unique.
    auto server = std::make_unique<Backend>(config);
    const auto call = [&](const Json& session, const std::string& path, const Json& body) {
        return Json::Parse(server
                               ->Handle({"POST",
                                         "http://test" + path,
                                         {{"authorization", "Bearer " + session["token"].StringOr()}},
                                         body.Dump()})
                               .body);
    };
    const auto signIn = [&](const std::string& name) {
        return Json::Parse(server
                               ->Handle({"POST",
                                         "http://test/session/device",
                                         {{"authorization", "Key " + config.serverKey}},
                                         Json::Object({{"device_id", "device-of-" + name}}).Dump()})
                               .body);
    };
    const auto tagOf = [&](const Json& session, const std::string& name) {
        return call(session, "/game/function/create_profile",
                    Json::Object({{"user_name", name}, {"profile_image", 2}}))["payload"]["tag"]
            .StringOr();
    };
    // Ada has saved her town at level 5; Nel has a profile and no town.
    Json ada = signIn("Ada"), nel = signIn("Nel");
    call(ada, "/game/function/set_user_data",
         Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 5}}));
    const std::string adaTag = tagOf(ada, "Ada"), nelTag = tagOf(nel, "Nel");
    server.reset();
    {
        // The players' table as an older server left it: the level is in the metadata alone, and the names are
        // searched as they are written.
        Database old(config.dataFolder + "/orvale.db");
        // The triggers go before the search table and the column search_name, since SQLite will
        // not drop a column that a trigger still names.
        old.Define(
            "ALTER TABLE users DROP COLUMN level; DROP TRIGGER user_search_added; DROP TRIGGER user_search_removed; "
            "DROP TRIGGER user_search_renamed; DROP TABLE user_search; ALTER TABLE users DROP COLUMN search_name");
        // Puts back the index over the names as written. The upgrade has to remove it again, which
        // is checked further down.
        old.DefineNameIndex<"user_names", "users", "username">();
    }
    server = std::make_unique<Backend>(config);
    const Json bea = signIn("Bea");
    const auto byTag = [&](const std::string& tag) {
        return call(bea, "/game/function/find_user_by_tag", Json::Object({{"tag", tag}}))["status_code"];
    };
    // The level column was dropped, so Ada can be found again only if the level is taken from her
    // metadata. Nel, who has no town, must not become visible by the same step.
    EXPECT_EQ(byTag(adaTag), Json(0));
    EXPECT_EQ(byTag(nelTag), Json(2));
    const Json named =
        call(bea, "/game/function/find_random_suggestions", Json::Object({{"search", "ADA"}}))["payload"]["users"];
    EXPECT_TRUE(std::ranges::any_of(named.Items(), [](const Json& user) { return user["username"] == Json("Ada"); }))
        << named.Dump();
    EXPECT_TRUE(Database(config.dataFolder + "/orvale.db")
                    .Row("SELECT name FROM sqlite_schema WHERE name = 'user_names'")
                    .IsNull());
    // Once Nel saves her town, she is found as anyone is.
    nel = signIn("Nel");
    call(nel, "/game/function/set_user_data",
         Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 1}}));
    EXPECT_EQ(byTag(nelTag), Json(0));
}

/// Two names that draw alike the same way are one name, for guilds and players alike: each is kept composed, with
/// plain spaces, and a search finds it however it is written; a name kept before, decomposed, is found as well.
TEST_F(SocialTest, NamesAreKeptAndSearchedComposedAndWithPlainSpaces) {
    const Json ada = Player("Ada"), bob = Player("Bob");
    const std::string composed = "Caf\u00e9 No\u00ebl", decomposed = "Cafe\u0301 Noe\u0308l";
    // Tells whether a guild of that name could be founded. One that was is deleted at once, so
    // that Ada is free to try the next name and the name itself does not stay taken. Otherwise the
    // server's message is returned, or the whole reply if it has none.
    const auto found = [&](const std::string& name) {
        const Json reply = Function(ada, "create_group", Json::Object({{"name", name}, {"open", true}}));
        if (const Json* made = reply.Find("payload")) {
            Operation(ada, "group/delete", Json::Object({{"group_id", (*made)["guild_id"]}}));
            return std::string("founded");
        }
        return reply["message"].StringOr(reply.Dump());
    };
    ASSERT_TRUE(Function(bob, "create_group", Json::Object({{"name", composed}, {"open", true}})).Find("payload"));
    // Before, each was founded beside Bob's guild or the residents' "Lakeside Lanterns".
    const std::pair<const char*, std::string> same[] = {
        {"decomposed", decomposed},
        {"a no-break space", "Lakeside\u00a0Lanterns"},
        {"a thin space", "Lakeside\u2009Lanterns"},
        {"a figure space", "Lakeside\u2007Lanterns"},
        {"an Ogham space mark", "Lakeside\u1680Lanterns"},
        {"a hair space at the end", "Lakeside Lanterns\u200a"},
        {"an ideographic space at the end", "Lakeside Lanterns\u3000"},
        {"a space at the start", "\u2003Lakeside Lanterns"},
        {"two spaces", "Lakeside \u00a0Lanterns"},
    };
    for (const auto& [what, name] : same) EXPECT_EQ(found(name), "group name in use") << what;
    // Letters of other scripts that look alike are letters of their own.
    EXPECT_EQ(found("L\u0430keside Lanterns"), "founded");
    EXPECT_EQ(found("The \u039fld Mill"), "founded");
    for (const std::string& search : {composed, decomposed, std::string("No\u00ebl"), std::string("Noe\u0308l")}) {
        // The percent signs are part of the request and ask for the text anywhere in the name.
        // Whichever form is searched, the name comes back composed, as it is kept.
        const Json list = Operation(ada, "group/list", Json::Object({{"name", "%" + search + "%"}}));
        ASSERT_EQ(list["groups"].Items().size(), 1u) << search;
        EXPECT_EQ(list["groups"].Items()[0]["name"], Json(composed));
    }

    // A player's name, as the game sends it decomposed, is kept composed.
    const Json zoe = Player("Zoe");
    const std::string zoeId = UserOf(zoe);
    ASSERT_EQ(
        Function(zoe, "create_profile",
                 Json::Object({{"user_name", "Zoe\u0308\u2009Bronte\u0308"}, {"profile_image", 2}}))["status_code"],
        Json(0));
    const auto searched = [&](const std::string& search) { return Suggested(ada, search); };
    for (const std::string& search : {"Zo\u00eb", "Zoe\u0308", "Zo\u00eb Bront\u00eb", "\u00eb"})
        EXPECT_EQ(searched(search), std::vector<std::string>{"Zo\u00eb Bront\u00eb"}) << search;

    // Names kept decomposed, as they were before, are composed at the next start: found, and compared, as they read.
    {
        Database file(config.dataFolder + "/orvale.db");
        // Written past the server, so nothing composes the names on the way in. ?1 stands in three
        // places and is bound once.
        file.Run(
            "UPDATE users SET username = ?1, search_name = ?1, metadata = json_set(metadata, '$.user_name', ?1) "
            "WHERE id = ?2",
            {"Zoe\u0308 Bronte\u0308", zoeId});
        file.Run("UPDATE groups SET name = ? WHERE name = ?", {decomposed, composed});
    }
    // Finding nothing shows that the file really holds the decomposed form; without this, the
    // success after the restart would prove little.
    ASSERT_EQ(searched("Zo\u00eb"), std::vector<std::string>{});
    Backend again{config};
    EXPECT_EQ(
        Database(config.dataFolder + "/orvale.db").Row("SELECT username FROM users WHERE id = ?", {zoeId})["username"],
        Json("Zo\u00eb Bront\u00eb"));
    EXPECT_EQ(searched("Zo\u00eb"), std::vector<std::string>{"Zo\u00eb Bront\u00eb"});
    const Json shown = Function(ada, "find_random_suggestions", Json::Object({{"search", "Zo\u00eb"}}));
    EXPECT_EQ(shown["payload"]["users"].Items().at(0)["metadata"]["user_name"], Json("Zo\u00eb Bront\u00eb"));
    EXPECT_EQ(found(composed), "group name in use");
    EXPECT_EQ(Operation(ada, "group/list", Json::Object({{"name", "%No\u00ebl%"}}))["groups"].Items().size(), 1u);
}

/// Guilds of a file of an older server, whose names were kept as they came and clash once composed, keep their own
/// forms, and a search finds each by its name as it is shown.
TEST_F(SocialTest, GuildsWhoseOldNamesClashOnceComposedAreEachFoundByTheirNameAsShown) {
    const Json leaders[] = {Player("Ada"), Player("Bob"), Player("Cy")};
    // Three spellings that are one name once composed and folded in case, which create_group would
    // refuse. The guilds are therefore founded under plain names and renamed in the file. One
    // leader founds each.
    const std::string stored[] = {"Caf\u00e9 No\u00ebl 57", "Cafe\u0301 No\u00ebl 57", "CAFe\u0301 NOe\u0308L 57"};
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        const Json made = Function(leaders[i], "create_group",
                                   Json::Object({{"name", "Guild " + std::to_string(i)}, {"open", true}}));
        ids.insert(made["payload"]["guild_id"].AsString());
    }
    ASSERT_EQ(ids.size(), 3u);
    {
        // As an older server left it: no column of composed names, and the index over the names as they were.
        Database file(config.dataFolder + "/orvale.db");
        file.Define(R"(
            DROP TRIGGER IF EXISTS group_search_added; DROP TRIGGER IF EXISTS group_search_removed;
            DROP TRIGGER IF EXISTS group_search_renamed; DROP TABLE IF EXISTS group_search)");
        if (!file.Row("SELECT name FROM pragma_table_info('groups') WHERE name = 'search_name'").IsNull())
            file.Define("DROP INDEX IF EXISTS groups_by_folded_name; ALTER TABLE groups DROP COLUMN search_name");
        file.DefineNameIndex<"group_names", "groups", "name">();
        int i = 0;
        // The set is walked in the order of the ids, so the spellings are not handed out in the
        // order of the leaders. The checks compare whole sets and do not depend on who got which.
        for (const std::string& id : ids) file.Run("UPDATE groups SET name = ? WHERE id = ?", {stored[i++], id});
    }
    Backend again{config};
    const auto found = [&](const std::string& search) {
        std::set<std::string> listed;
        const Json list = Operation(leaders[0], "group/list", Json::Object({{"name", "%" + search + "%"}}));
        for (const Json& group : list["groups"].Items()) listed.insert(group["id"].AsString());
        return listed;
    };
    // By the index (three letters or more) and by a walk of the names (fewer).
    for (const std::string& search : {stored[0], stored[1], stored[2], std::string("af\u00e9"), std::string("f\u00e9"),
                                      std::string("e\u0301 "), std::string("NO\u00cbL")})
        EXPECT_EQ(found(search), ids) << search;
    // Each keeps the form it was stored in.
    std::set<std::string> names;
    for (const Json& row : Database(config.dataFolder + "/orvale.db")
                               .Rows("SELECT name FROM groups WHERE id IN (?, ?, ?)",
                                     {*ids.begin(), *std::next(ids.begin()), *ids.rbegin()}))
        names.insert(row["name"].AsString());
    // Composing them would give guilds the same name, so the upgrade leaves the shown names alone
    // and only the search treats them as one.
    EXPECT_EQ(names, std::set<std::string>(std::begin(stored), std::end(stored)));
    // A guild founded since is found by the index as well.
    const Json dee = Player("Dee");
    Function(dee, "create_group", Json::Object({{"name", "Cafe\u0301 Noe\u0308l 58"}, {"open", true}}));
    EXPECT_EQ(found("Caf\u00e9 No\u00ebl 58").size(), 1u);
}

/// A name of one letter and thousands of combining marks of two classes in turn, each call's body within its bound,
/// is refused as too long at once: composing it took more than a second of the thread that answers everyone.
TEST_F(SocialTest, ANameOfThousandsOfCombiningMarksIsRefusedWithoutComposingIt) {
    const Json ada = Player("Ada");
    std::string marks = "A";
    // The two marks are of different combining classes in the wrong order, so normalizing has to
    // sort the whole run. 15,000 pairs of two bytes a mark make 60,001 bytes with the letter.
    for (int i = 0; i < 15'000; ++i) marks += "\u0301\u0316";
    const auto timed = [&](const char* function, const Json& body) {
        // steady_clock measures real time, which Calendar::Jump does not move.
        const auto start = std::chrono::steady_clock::now();
        const Json reply = Function(ada, function, body);
        // Success is a payload together with status 0. The status alone would not do, since
        // check_user_name gives 0 for a name it refuses.
        EXPECT_FALSE(reply.Find("payload") && reply["status_code"] == Json(0)) << function;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (const auto& [function, body] :
         {std::pair{"create_group", Json::Object({{"name", marks}, {"open", true}})},
          std::pair{"create_profile", Json::Object({{"user_name", marks}, {"profile_image", 2}})},
          std::pair{"check_user_name", Json::Object({{"user_name", marks}})}})
        EXPECT_LT(timed(function, body), 200.0) << function;
    // A text beyond the bound comes back as it came, not composed, which is what keeps the calls
    // above quick.
    EXPECT_EQ(NameText(marks), marks);
    // A name that composing shortens into its bounds is composed as ever.
    EXPECT_EQ(NameForm("Cafe\u0301"), "Caf\u00e9");
}

}  // namespace
}  // namespace orvale::backend
