// What a hostile or careless client may send: other players' ids, ranks it does not hold, a ban it ignores, texts
// that no keyboard types, and frames that are no frames. Nothing it sends may read or change what its session does
// not own, and nothing it writes reaches another player other than as plain, valid and bounded text.

#include <QString>

#include "backend/ServerFixture.h"
#include "engine/base/Crypto.h"

namespace orvale::backend {
namespace {

/// The texts that a peer may try in a name, a guild's name or description, or a chat line.
struct HostileText {
    // Names the case in failure messages, where the text itself might be unreadable or ten
    // kilobytes long.
    const char* what;
    std::string text;
};

// Built at the first call and shared by the tests after that, which only read it.
const std::vector<HostileText>& HostileTexts() {
    // Some literals are split because a hex escape takes in the hex digits that follow it: "\x01a"
    // would be the one character 0x1a and not 0x01 and an "a".
    static const std::vector<HostileText> texts = {
        {"markup", "<b>Bea</b>"},
        {"colour markup", "<color=red>Bea</color>"},
        {"a remote image", R"(<img src="http://far.example/x.png">)"},
        {"control characters",
         "Be\x01"
         "a\x7f"},
        {"a terminal escape", "\x1b[31mBea"},
        {"a C1 control",
         "\xc2\x9b"
         "31mBea"},
        {"a line break", "Bea\nMarsh"},
        {"invalid UTF-8", "Bea\xff\xfe"},
        {"an overlong slash", "Bea\xc0\xaf"},
        {"a lone surrogate", "Bea\xed\xa0\x80"},
        {"a cut-off character", "Bea\xc3"},
        {"ten kilobytes", std::string(10240, 'a')},
        {"ten kilobytes of wide characters",
         [] {
             // 5120 characters of two bytes each make 10240 bytes, as many as the case before but
             // half the characters. A cut at an odd byte would split one and leave invalid UTF-8.
             std::string text;
             for (int i = 0; i < 5120; ++i) text += "\u00f1";
             return text;
         }()},
    };
    return texts;
}

// Decodes and encodes again. Qt puts U+FFFD in place of what it can't decode, which comes back as
// other bytes: "Bea" with a lone 0xc3 goes in as four bytes and returns as six.
bool IsValidUtf8(const std::string& text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Counts the Unicode category of control characters: those below 0x20, 0x7f, and the C1 range.
// Only a line feed can be excused, not a tab or a carriage return. Direction controls such as
// U+202E belong to another category and are not seen here.
bool HasControlCharacter(const std::string& text, bool linesAllowed = false) {
    return std::ranges::any_of(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), [&](QChar c) {
        return c.category() == QChar::Other_Control && !(linesAllowed && c == u'\n');
    });
}

/// Stored text that other games will show: valid UTF-8, no control character, and bounded.
void ExpectSound(const Json& stored, size_t maxBytes, const std::string& what, bool linesAllowed = false) {
    // Null passes, as it means that there is no text to judge: a refused call leaves the field
    // out.
    if (stored.IsNull()) return;
    // Leaves only this function when it fails, so the caller goes on to its next text.
    ASSERT_TRUE(stored.IsString()) << what;
    const std::string& text = stored.AsString();
    EXPECT_TRUE(IsValidUtf8(text)) << what;
    EXPECT_FALSE(HasControlCharacter(text, linesAllowed)) << what;
    // The bound is in bytes, so a name of 64 may hold only 32 characters of two bytes.
    EXPECT_LE(text.size(), maxBytes) << what;
}

struct SecurityTest : ServerFixture {
    // Returns an empty id when the server refuses the guild, which tests with unfit names have to
    // expect.
    std::string Guild(const Json& leader, const std::string& name, bool open = true) {
        return Function(leader, "create_group",
                        Json::Object({{"name", name}, {"desc", "By the lake"}, {"open", open}}))["payload"]["guild_id"]
            .StringOr();
    }

    // Targets are given by the names they signed in with and turned into ids here. The raw
    // response is returned, because most callers want the status of a refusal.
    HttpResponse Act(const Json& session, const std::string& operation, const std::string& group,
                     const std::vector<std::string>& targets = {}) {
        Json users = Json::Array();
        for (const std::string& target : targets) users.Push(ids[target]);
        return Send("/game/group/" + operation, Bearer(session),
                    Json::Object({{"group_id", group}, {"user_ids", users}}).Dump());
    }

    // User names in the order the server lists them, so that a test can compare the whole
    // membership at once.
    std::vector<std::string> Members(const Json& session, const std::string& group) {
        std::vector<std::string> names;
        const Json users = Operation(session, "group/users", Json::Object({{"group_id", group}}));
        for (const Json& entry : users["group_users"].Items()) names.push_back(entry["user"]["username"].AsString());
        return names;
    }

    // Drops what the listener had gathered, sends one frame, and returns the last frame that has
    // come back by then, or null if none has. Read earlier frames before calling this; those that
    // the call itself brings stay in the listener.
    Json Frame(Listener& listener, const std::string& kind, Json body) {
        listener.frames.clear();
        server.Receive(listener.session, Json::Object({{"cid", "7"}, {kind, std::move(body)}}).Dump());
        return listener.frames.empty() ? Json() : listener.frames.back();
    }

    // Goes through Frame, so it too empties the speaker's list first. The chat envelope travels as
    // a string within the frame.
    Json Say(Listener& listener, const std::string& group, const std::string& text) {
        const Json content = Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", text}});
        return Frame(listener, "channel_message_send",
                     Json::Object({{"group_id", group}, {"content", content.Dump()}}));
    }

    /// A command of the HTTP API, enciphered, from the device that signed in as `device`.
    Json Command(const std::string& path, const std::string& device, Json body) {
        // The device id is the only credential that goes along: the authorization below is left
        // empty.
        body.Set("device_id", "device-of-" + device);
        const std::string& key = config.networkKey;
        const HttpResponse reply =
            Send("/api/" + path, "", Base64::Encode(Crypto::EncryptAes128(body.Dump(), key, key)));
        // A failed request has no enciphered body to open. It comes back as an object with only
        // the status, so a test that wants anything but code 200 passes on this kind of refusal as
        // well.
        if (!reply.Ok()) return Json::Object({{"status", reply.status}});
        return Json::Parse(Crypto::DecryptAes128(Base64::Decode(reply.body), key, key));
    }
};

// Bea writes and Ada reads, because what matters is the text that another player is shown.
TEST_F(SecurityTest, HostileNamesAreRefusedOrStoredAsSoundText) {
    const Json bea = Player("Bea");
    const Json ada = Player("Ada");
    for (const auto& [what, text] : HostileTexts()) {
        // One body serves the three calls. Each may refuse the text or store an altered form of
        // it.
        for (const char* call : {"create_profile", "update_account", "check_user_name"}) {
            const HttpResponse reply = Send("/game/function/" + std::string(call), Bearer(bea),
                                            Json::Object({{"user_name", text}, {"profile_image", 3}}).Dump());
            // A refusal is as good as an acceptance here; only a server error is not.
            EXPECT_LT(reply.status, 500) << what << " " << call;
            if (const auto parsed = Json::TryParse(reply.body))
                ExpectSound((*parsed)["payload"]["clean_word"], 64, what);
        }
        const Json seen = Operation(ada, "user/get", Json::Object({{"ids", Json::Array({ids["Bea"]})}}));
        const Json user = seen["users"].Items().at(0);
        ExpectSound(user["username"], 64, what);
        // The name is kept in two places, the user name and the metadata, and both reach other
        // players.
        ExpectSound(Json::Parse(user["metadata"].AsString())["user_name"], 64, what);
    }
}

TEST_F(SecurityTest, HostileGuildTextsAreRefusedOrStoredAsSoundText) {
    const Json ada = Player("Ada");
    const Json bea = Player("Bea");
    const std::string mine = Guild(ada, "Lantern Club");
    for (const auto& [what, text] : HostileTexts()) {
        // Tries the text as a guild's name; the description of Ada's existing guild gets it next.
        const std::string other = Guild(bea, text);
        const Json update = Json::Object({{"guild_id", mine}, {"id", mine}, {"desc", text}, {"open", true}});
        EXPECT_LT(Send("/game/function/update_group", Bearer(ada), update.Dump()).status, 500) << what;

        const Json info = Function(bea, "group_info", Json::Object({{"guild_id", mine}}))["payload"]["data"];
        // Descriptions may hold line feeds, hence the last argument. Names, checked below, may
        // not.
        ExpectSound(info["desc"], 1024, what, true);
        // The empty search lists without a filter, "Bea" looks for guilds named with the texts,
        // and "Lantern" for the one whose description was changed.
        for (const char* search : {"", "Bea", "Lantern"}) {
            const Json listed = Operation(bea, "group/list", Json::Object({{"name", search}, {"limit", 30}}));
            for (const Json& group : listed["groups"].Items()) {
                ExpectSound(group["name"], 64, what);
                ExpectSound(group["description"], 1024, what, true);
            }
        }
        // Takes Bea out of a guild that was accepted, so that the next text meets her without one.
        if (!other.empty()) Act(bea, "leave", other);
    }
}

TEST_F(SecurityTest, HostileChatLinesReachTheGuildAsPlainSoundText) {
    const Json ada = Player("Ada");
    const Json bea = Player("Bea");
    const std::string guild = Guild(ada, "Lantern Club");
    Act(bea, "join", guild);
    auto speaker = Connect(bea);
    // The check is made on what the second player's line receives, not on the speaker's own copy.
    auto hearer = Connect(ada);
    Frame(*speaker, "channel_join", Json::Object({{"group_id", guild}}));
    Frame(*hearer, "channel_join", Json::Object({{"group_id", guild}}));
    for (const auto& [what, text] : HostileTexts()) {
        // Empties the list so that a failure names the text that caused it.
        hearer->frames.clear();
        Say(*speaker, guild, text);
        // A refused line brings no message, and the loop then has nothing to check.
        for (const Json& message : hearer->Messages()) {
            const Json envelope = Json::Parse(message["content"].AsString());
            const Json line = envelope["MessageContent"];
            ExpectSound(line, 100, what);
            // Stricter than for names and descriptions above: not one angle bracket may be left in
            // a chat line.
            EXPECT_EQ(line.StringOr().find_first_of("<>"), std::string::npos) << what;
            ExpectSound(message["username"], 64, what);
        }
    }
    // Reads the stored lines back, as a member who comes later would, and holds them to the same
    // bound.
    const Json history = Frame(*hearer, "channel_history", Json::Object({{"group_id", guild}, {"limit", 100}}));
    for (const Json& message : history["channel_messages"].Items())
        ExpectSound(Json::Parse(message["content"].AsString())["MessageContent"], 100, "the history");
}

TEST_F(SecurityTest, NamesWithMarkupOrDirectionControlsAndInvisibleTextsAreRefused) {
    const Json ada = Player("Ada");
    // Besides markup, the list has U+202E, which turns the reading order so that "aeB" shows as
    // "Bea", an isolate pair, a right-to-left mark, and names made only of a filler or of
    // zero-width spaces, which show as nothing.
    const std::string unfit[] = {"<b>Bea</b>", "Bea<",         "\u202eaeB",         "Lake\u2066side\u2069",
                                 "\u200fBea",  "\u3164\u3164", "\u200b\u200b\u200b"};
    for (const std::string& name : unfit) {
        // The refusal has another number at each call: 0 from the name check, 2 from the account
        // update and code 3 from the guild's creation.
        EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", name}}))["status_code"], Json(0))
            << name;
        EXPECT_EQ(
            Function(ada, "update_account", Json::Object({{"user_name", name}, {"profile_image", 3}}))["status_code"],
            Json(2))
            << name;
        const Json created =
            Function(ada, "create_group", Json::Object({{"name", name}, {"desc", ""}, {"open", true}}));
        EXPECT_EQ(created["code"], Json(3)) << name << " " << created.Dump();
    }
    // After the refused updates the account still has the name it began with.
    EXPECT_EQ(Json::Parse(Send("/game/account", Bearer(ada)).body)["user"]["username"], Json("Ada"));

    // A banned word in look-alike letters is still one, in a guild's name and description.
    const Json folded =
        Function(ada, "create_group", Json::Object({{"name", "\uff57\uff57\uff57\uff0elake Club"}, {"desc", ""}}));
    EXPECT_EQ(folded["code"], Json(3)) << folded.Dump();
    // Here a zero-width space splits the word and a Cyrillic letter stands for the "p"; without
    // these tricks it reads "http".
    const Json described =
        Function(ada, "create_group", Json::Object({{"name", "Lantern Club"}, {"desc", "see h\u200btt\u0440 now"}}));
    EXPECT_EQ(described["code"], Json(3)) << described.Dump();

    // The same name is accepted with an ordinary description, which shows that the description
    // caused the refusal above.
    const std::string guild = Guild(ada, "Lantern Club");
    auto line = OnChannel(ada, guild);
    // A chat line with nothing visible in it is refused. The next one mixes a filler, a space and
    // a blank Braille pattern, to the same end.
    EXPECT_TRUE(Say(*line, guild, "\u200b\u2060\u200b").Find("error"));
    EXPECT_TRUE(Say(*line, guild, "\u3164 \u2800").Find("error"));
    // The Cyrillic letter does not hide the word. Unlike a name, the line is not refused but sent
    // with the word masked.
    Say(*line, guild, "oh sh\u0456t");
    ASSERT_EQ(line->Messages().size(), 1u);
    EXPECT_EQ(Json::Parse(line->Messages()[0]["content"].AsString())["MessageContent"], Json("oh ***"));
}

TEST_F(SecurityTest, ABannedPlayerStaysOutOfTheGuildItsChannelAndItsBingo) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const std::string guild = Guild(ada, "Lantern Club");
    Act(bob, "join", guild);
    // Bob's line is on the channel before the ban, so the ban has to reach a connection that is
    // already open, and not only later joins.
    auto line = OnChannel(bob, guild);
    ASSERT_EQ(Act(ada, "ban", guild, {"Bob"}).status, 200);

    EXPECT_GE(Act(bob, "join", guild).status, 400);
    EXPECT_EQ(Members(ada, guild), std::vector<std::string>{"Ada"});
    for (const char* kind : {"channel_join", "channel_history"})
        EXPECT_TRUE(Frame(*line, kind, Json::Object({{"group_id", guild}})).Find("error")) << kind;
    // Ada listens, so that the test sees not only Bob's error but also that his line went to
    // nobody on the channel.
    auto hearer = OnChannel(ada, guild);
    hearer->frames.clear();
    EXPECT_TRUE(Say(*line, guild, "still here").Find("error"));
    EXPECT_TRUE(hearer->Messages().empty());
    for (const char* kind : {"add", "kick", "promote"}) EXPECT_EQ(Act(bob, kind, guild, {"Ada"}).status, 403) << kind;

    // The bingo calls know Bob by his device and not by his session, so the ban must hold by that
    // way too.
    for (const auto& [path, body] : std::vector<std::pair<std::string, Json>>{
             {"guildBingo/info", Json::Object({{"groupId", guild}})},
             {"guildBingo/submit", Json::Object({{"groupId", guild}, {"mid", 0}, {"items", Json::Array()}})},
             {"guildBingo/rewardBingo", Json::Object({{"groupId", guild}, {"step", 0}})},
             {"guildBingo/rank", Json::Object({{"groupId", guild}})},
         }) {
        const Json reply = Command(path, "Bob", body);
        // Accepts a refusal in an enciphered reply as well as a bare HTTP status; neither has code
        // 200.
        EXPECT_NE(reply["code"], Json(200)) << path << " " << reply.Dump();
        EXPECT_FALSE(reply["data"].IsObject() && reply["data"].Find("missionInfo")) << path;
    }
}

TEST_F(SecurityTest, ADeviceThatMovesToAnotherAccountLeavesItsSessionsThereBehind) {
    const auto account = [&](const std::string& name) {
        return Json::Parse(Send("/sign-in", "", Json::Object({{"provider", "google"}, {"name", name}}).Dump()).body);
    };
    // Shows the server the Google id together with its token. The calls that link or move name the
    // id alone, so both helpers below run this first.
    const auto prove = [&](const Json& session, const Json& google) {
        return Function(session, "sync_data_with_auth",
                        Json::Object({{"provider", "googlesign"},
                                      {"userId", google["id"]},
                                      {"token", google["token"]},
                                      {"keys", Json::Array({"save_player_data"})}}));
    };
    const auto link = [&](const Json& session, const Json& google) {
        prove(session, google);
        ASSERT_EQ(Function(session, "hijack_google_link", Json::Object({{"google_id", google["id"]}}))["status_code"],
                  Json(0));
    };
    // The device is fixed: this always moves Eve's, whichever session makes the call.
    const auto moveTo = [&](const Json& session, const Json& google) {
        prove(session, google);
        const Json body = Json::Object({{"device_id", "device-of-Eve"}, {"google_user_id", google["id"]}});
        EXPECT_EQ(Function(session, "set_as_secondary_device", body)["status_code"], Json(0));
    };
    // Returns the status alone: 200 for a refresh token that still works, 401 for one that has
    // ended.
    const auto refresh = [&](const Json& session) {
        const Json body = Json::Object({{"refresh_token", session["refresh_token"]}});
        return Send("/session/refresh", "Key " + config.serverKey, body.Dump()).status;
    };
    const Json ada = Player("Ada");
    const Json adaAccount = account("ada"), eveAccount = account("eve");
    // Ada's account must be linked before Eve's device can move to it, and Eve's before the device
    // can move back.
    link(ada, adaAccount);
    const Json eve = Player("Eve");
    link(eve, eveAccount);
    // A second session from the same device. The move is made with this one, and the first has to
    // end as well.
    const Json eveAgain = SignIn("Eve");
    const std::string guild = Guild(eve, "Far Shore");
    auto line = OnChannel(eve, guild);

    moveTo(eveAgain, adaAccount);
    for (const Json* session : {&eve, &eveAgain}) {
        // The session token and the refresh token must both stop working, or the device could
        // renew its way back into Eve's account.
        EXPECT_EQ(Send("/game/account", Bearer(*session)).status, 401);
        EXPECT_EQ(refresh(*session), 401);
    }
    // The open line ends with its session, and a frame sent on it gets an error instead of the
    // guild's history.
    EXPECT_TRUE(line->session->ended);
    EXPECT_EQ(Frame(*line, "channel_history", Json::Object({{"group_id", guild}}))["error"]["code"], Json(16));
    // The sessions that end are those on the account the device left. Ada's own, on the account it
    // moves to, go on.
    EXPECT_EQ(Send("/game/account", Bearer(ada)).status, 200);
    EXPECT_EQ(refresh(ada), 200);

    // The device now opens Ada's account. Moved back, it does not bring Eve's old sessions back to life.
    const Json asAda = SignIn("Eve");
    EXPECT_EQ(UserOf(asAda), ids["Ada"]);
    EXPECT_EQ(refresh(asAda), 200);
    // The way back ends the session on Ada's account in the same manner.
    moveTo(asAda, eveAccount);
    EXPECT_EQ(Send("/game/account", Bearer(asAda)).status, 401);
    EXPECT_EQ(UserOf(SignIn("Eve")), ids["Eve"]);
    for (const Json* session : {&eve, &eveAgain}) EXPECT_EQ(Send("/game/account", Bearer(*session)).status, 401);
}

TEST_F(SecurityTest, NoSaveOrGuildCallReachesAnotherPlayersRecords) {
    const Json ada = Player("Ada");
    const Json eve = Player("Eve");
    const std::string guild = Guild(ada, "Lantern Club");
    const std::string adaId = ids["Ada"];
    // Eve names Ada, and Ada's guild, wherever a body could carry them.
    const Json asAda = Json::Object({{"user_id", adaId},
                                     {"userId", adaId},
                                     {"nkUserId", adaId},
                                     {"uid", adaId},
                                     {"id", adaId},
                                     {"groupId", guild},
                                     {"group_id", guild},
                                     {"guild_id", guild}});
    // Adds only the fields that the body lacks, so its own values stay. The body is taken by
    // value, and the shared list is left as it was.
    const auto as = [&](Json body) {
        for (const auto& [name, value] : asAda.Members())
            if (!body.Find(name)) body.Set(name, value);
        return body;
    };
    const std::vector<std::pair<std::string, Json>> calls = {
        {"set_user_data", as(Json::Object({{"data", Json::Object({{"save_player_data", "Eve was here"}})}}))},
        {"save_upload", as(Json::Object({{"data", Json::Object({{"save_player_data", "Eve was here"}})}}))},
        {"set_servoorvale_id", as(Json::Object({{"servoorvale_id", "eve"}}))},
        {"update_group", as(Json::Object({{"desc", "Eve's now"}, {"open", false}}))},
        {"reject_join_user", as(Json::Object())},
    };
    // The replies are not looked at: a call may be refused or may act on Eve's own records, and
    // the checks below on Ada's records decide.
    for (const auto& [name, body] : calls) Send("/game/function/" + name, Bearer(eve), body.Dump());
    for (const char* operation : {"group/delete", "group/kick", "group/ban", "group/promote", "group/leave"})
        Send("/game/" + std::string(operation), Bearer(eve),
             as(Json::Object({{"user_ids", Json::Array({adaId})}})).Dump());

    const Json downloaded =
        Function(eve, "save_download", as(Json::Object({{"keys", Json::Array({"save_player_data"})}})));
    // Eve named Ada here too and gets her own save back, so her writes and her read both went by
    // her session.
    EXPECT_EQ(downloaded["payload"]["save_player_data"], Json("Eve was here"));
    const Json own = Function(ada, "save_download", Json::Object({{"keys", Json::Array({"save_player_data"})}}));
    EXPECT_EQ(own["payload"]["save_player_data"], Json("Ada's town"));
    EXPECT_EQ(Members(ada, guild), std::vector<std::string>{"Ada"});
    const Json info = Function(ada, "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"];
    // Still the description that the Guild helper gave at the start, so neither the update nor the
    // delete took effect.
    EXPECT_EQ(info["desc"], Json("By the lake"));

    // The bingo and the mail take the device as the credential, and never a named player or guild.
    const Json card = Command("guildBingo/info", "Eve", as(Json::Object()));
    EXPECT_NE(card["code"], Json(200)) << card.Dump();
    const Json mails = Command("redeem/mail", "Eve", as(Json::Object()));
    // Either is fine: no mails, or a list that belongs to the device.
    EXPECT_TRUE(mails["Mails"].IsNull() || mails["Mails"].IsArray());
}

TEST_F(SecurityTest, MalformedAndOversizedFramesAreRefusedAndTheLineStaysUp) {
    const Json ada = Player("Ada");
    const Json eve = Player("Eve");
    const std::string guild = Guild(ada, "Lantern Club");
    const std::string far = Guild(eve, "Far Shore");
    auto line = Connect(ada);
    auto other = Connect(eve);
    Frame(*line, "channel_join", Json::Object({{"group_id", guild}}));
    Frame(*other, "channel_join", Json::Object({{"group_id", far}}));
    // Empties what Eve's own join brought, so that a frame found here later can only come from
    // what Ada's line sent.
    other->frames.clear();

    // In order: what is not a JSON object, nesting 5000 deep, two megabytes of blanks before an
    // empty object, fields of the wrong type, absurd limits, a guild that the sender is not in,
    // and content that is too long or no string.
    const std::string frames[] = {
        "",
        "{",
        "[]",
        "null",
        "\xff\xfe",
        std::string(5000, '['),
        std::string(2 << 20, ' ') + "{}",
        R"({"cid":{"x":1},"channel_join":{"group_id":")" + guild + R"("}})",
        R"({"cid":"1"})",
        R"({"cid":"1","channel_join":"x"})",
        R"({"cid":"1","channel_history":{"group_id":")" + guild + R"(","limit":-5}})",
        R"({"cid":"1","channel_history":{"group_id":")" + guild + R"(","limit":1e308}})",
        R"({"cid":"1","channel_join":{"group_id":")" + far + R"("}})",
        R"({"cid":"1","channel_history":{"group_id":")" + far + R"("}})",
        R"({"cid":"1","channel_message_send":{"group_id":")" + far + R"(","content":"{}"}})",
        R"({"cid":"1","channel_message_send":{"group_id":")" + guild + R"(","content":")" + std::string(100000, 'a') +
            R"("}})",
        R"({"cid":"1","channel_message_send":{"group_id":")" + guild + R"(","content":7}})",
    };
    for (const std::string& frame : frames) {
        line->frames.clear();
        // An exception would escape to the caller, so bad frames must be dealt with inside
        // Receive. Only 80 characters go into the failure message, as some frames are huge.
        EXPECT_NO_THROW(server.Receive(line->session, frame)) << frame.substr(0, 80);
        for (const Json& reply : line->frames) EXPECT_FALSE(reply.Find("channel_message")) << frame.substr(0, 80);
    }
    // The message after the check is built only on failure, when the list has a front element.
    EXPECT_TRUE(other->frames.empty()) << other->frames.front().Dump();

    // The same session still gets an answer, so none of the frames has ended it or taken it off
    // the channel.
    const Json history = Frame(*line, "channel_history", Json::Object({{"group_id", guild}}));
    EXPECT_FALSE(history.Find("error")) << history.Dump();
    auto hearer = OnChannel(ada, guild);
    hearer->frames.clear();
    Say(*line, guild, "still talking");
    EXPECT_EQ(hearer->Messages().size(), 1u);
}

TEST_F(SecurityTest, OversizedAndMalformedRequestsAreRefusedOnEveryDoor) {
    const Json ada = Player("Ada");
    // One byte over the limit, the smallest body that is too large.
    const std::string huge(Backend::MaxRequestSize + 1, 'a');
    const std::string deep = std::string(100000, '[');
    const std::vector<std::string> paths = {"/game/function/create_group",
                                            "/game/group/join",
                                            "/game/friend/add",
                                            "/game/account",
                                            "/session/device",
                                            "/session/refresh",
                                            "/sign-in",
                                            "/api/redeem/mail",
                                            "/api/guildBingo/info",
                                            "/game/function/send_gift",
                                            "/game/user/get"};
    for (const std::string& path : paths) {
        // Four ways to be unfit: too long, nested 100000 deep, not valid UTF-8, and well-formed
        // but for an escape that names half a surrogate pair.
        for (const std::string& body : {huge, deep, std::string("\xff\xfe{"), std::string("{\"a\":\"\\ud800\"}")}) {
            const HttpResponse reply = Send(path, Bearer(ada), body);
            // With the next line, this allows 400 to 499 only: the fault must be put on the
            // request, never answered as a server error. The bearer token is a valid one.
            EXPECT_GE(reply.status, 400) << path << " " << body.substr(0, 20);
            EXPECT_LT(reply.status, 500) << path << " " << body.substr(0, 20);
        }
    }
    // After 44 refused requests the session still works.
    EXPECT_EQ(Send("/game/account", Bearer(ada)).status, 200);
}

}  // namespace
}  // namespace orvale::backend
