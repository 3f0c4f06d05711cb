/*
 * Checks what the server's own guild members do as time passes: how their guilds answer a join,
 * what they say and at what hour, and how they come to a player's guild. The tests speak to a
 * Backend through requests and realtime frames, and move the clock with Calendar::Jump, so that
 * days pass in moments. After a jump they make a request or send a frame, and what was said
 * reaches the callback given to OpenRealtime. That callback fills a list or map, which the test
 * reads once its rounds are over.
 */
#include "backend/Database.h"
#include "backend/ServerFixture.h"
#include "engine/base/Calendar.h"
#include "engine/base/DateTime.h"

#include <map>

namespace orvale::backend {
namespace {

struct ResidentGuildTest : ServerFixture {
    // Stores a save at level 8 as well as signing in. SignIn alone is what the tests use later to
    // get a new session for the same player, without writing the save again.
    Json Player(const std::string& name) {
        Json session = SignIn(name);
        Store(session, "town", 8);
        return session;
    }

    // Expects exactly one match. With none, it records the failure and returns an empty id instead
    // of indexing an empty list; with several, it records the failure and returns the first.
    std::string GuildNamed(const Json& session, const std::string& name) {
        const Json found = Operation(session, "group/list", Json::Object({{"name", name}}));
        EXPECT_EQ(found["groups"].Items().size(), 1u) << name;
        return found["groups"].Items().empty() ? "" : found["groups"].Items()[0]["id"].AsString();
    }

    // The check on the type comes before IntOr, so that a reply without a count fails with its
    // full text and not merely with a wrong number.
    int MemberCount(const Json& session, const std::string& guild) {
        const Json info = Function(session, "group_info", Json::Object({{"guild_id", guild}}));
        EXPECT_TRUE(info["payload"]["data"]["user_count"].IsNumber()) << info.Dump();
        return info["payload"]["data"]["user_count"].IntOr();
    }
};

// Three guilds stand for three answers to a player on their own; this test takes the full one and
// the closed one.
TEST_F(ResidentGuildTest, APlayerAloneFindsAnOpenAClosedAndAFullGuild) {
    Json ada = Player("Ada");
    const std::string full = GuildNamed(ada, "The Old Mill");
    EXPECT_EQ(MemberCount(ada, full), 30);
    EXPECT_EQ(
        Json::Parse(Send("/game/group/join", Bearer(ada), Json::Object({{"group_id", full}}).Dump()).body)["code"],
        Json(3));

    // A closed guild takes the join as a request. The state reads 3 at first and 2 once 61 seconds
    // have passed, with no other player acting in between.
    const std::string closed = GuildNamed(ada, "Reed and Rowan");
    Send("/game/group/join", Bearer(ada), Json::Object({{"group_id", closed}}).Dump());
    EXPECT_EQ(Operation(ada, "group/list_user")["user_groups"].Items()[0]["state"], Json(3));
    Calendar::Jump(TimeSpan::FromSeconds(61));
    EXPECT_EQ(Operation(ada, "group/list_user")["user_groups"].Items()[0]["state"], Json(2));
    EXPECT_EQ(MemberCount(ada, closed), 7);
}

TEST_F(ResidentGuildTest, EachResidentGuildKeepsItsNameAndTheTermThatEachGameReadsItBy) {
    Player("Ada");
    // Each resident guild, by the name that the server searches, and the term in its metadata.
    const auto nameKeys = [&](Backend& backend) {
        // Sends to the backend passed in, because the same questions go first to the fixture's
        // server and later to a second one started on the same folder.
        const auto send = [&](const std::string& path, const std::string& authorization, const Json& body) {
            return Json::Parse(
                backend.Handle({"POST", "http://test" + path, {{"authorization", authorization}}, body.Dump()}).body);
        };
        // Signs in anew on the backend it is asking, with the device id of the same player, so no
        // token is carried from one server to the other.
        const Json ada =
            send("/session/device", "Key " + config.serverKey, Json::Object({{"device_id", "device-of-Ada"}}));
        // A guild that is found without a term gets an entry with an empty string, and a guild
        // that is not found gets no entry. Comparing whole maps therefore tells the two apart, and
        // also notices a guild too many.
        std::map<std::string, std::string> keys;
        for (const char* name : {"Lakeside Lanterns", "Reed and Rowan", "The Old Mill"}) {
            const Json found = send("/game/group/list", Bearer(ada), Json::Object({{"name", name}}));
            for (const Json& group : found["groups"].Items())
                keys[group["name"].AsString()] = Json::Parse(group["metadata"].AsString())["name_key"].StringOr();
        }
        return keys;
    };
    const std::map<std::string, std::string> named = {{"Lakeside Lanterns", "GuildName_Resident_Lanterns"},
                                                      {"Reed and Rowan", "GuildName_Resident_ReedRowan"},
                                                      {"The Old Mill", "GuildName_Resident_OldMill"}};
    // The name stays the one that every game searches and other players read; the term goes beside it.
    EXPECT_EQ(nameKeys(server), named);

    // A file that an older server seeded has no terms: its next start gives them.
    {
        // Takes only the term out of the metadata and leaves the rest. The block closes this
        // connection before the next queries run.
        Database file(config.dataFolder + "/orvale.db");
        file.Run("UPDATE groups SET metadata = json_remove(metadata, '$.name_key')");
    }
    const std::map<std::string, std::string> older = {
        {"Lakeside Lanterns", ""}, {"Reed and Rowan", ""}, {"The Old Mill", ""}};
    // Shows that the terms are really gone, so that the last comparison can pass only if the new
    // start put them back. The running server does not restore them by itself.
    EXPECT_EQ(nameKeys(server), older);
    // Constructing a second Backend on the same config is the next start; the fixture's server
    // still exists beside it.
    Backend again{config};
    EXPECT_EQ(nameKeys(again), named);
}

TEST_F(ResidentGuildTest, TheResidentsChatHelpAndFillTheBingoOverTheDay) {
    Json ada = Player("Ada");
    const std::string guild = GuildNamed(ada, "Lakeside Lanterns");
    ASSERT_EQ(Send("/game/group/join", Bearer(ada), Json::Object({{"group_id", guild}}).Dump()).status, 200);
    // Declared before the line, since the callback writes to it by reference.
    std::vector<Json> heard;
    const auto line = server.OpenRealtime(ada["token"].AsString(),
                                          [&](const std::string& frame) { heard.push_back(Json::Parse(frame)); });
    server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
    const std::string key = "9f0c2b7e-0000-4000-8000-000000000001";
    // The message is wrapped twice: this object becomes a string inside the request, and the
    // request becomes the string in the frame's content. Whoever reads it has to parse once for
    // each layer.
    const Json ask = Json::Object({{"sender_uid", UserOf(ada)}, {"target_uid", ""}, {"requestMessageKey", key}});
    const Json request = Json::Object({{"MessageType", "REQ_ENERGY"}, {"MessageContent", ask.Dump()}});
    server.Receive(
        line, Json::Object({{"channel_message_send", Json::Object({{"group_id", guild}, {"content", request.Dump()}})}})
                  .Dump());

    // Twelve hours, with a look in every ten minutes.
    for (int round = 0; round < 72; ++round) {
        Calendar::Jump(TimeSpan::FromMinutes(10));
        // Signs in again after every four hours: rounds 23, 47 and 71 end the 24th, 48th and 72nd
        // jump. The line opened with the first token stays in use throughout.
        if (round % 24 == 23) ada = SignIn("Ada");
        // The id is not used here; the call itself is the look in.
        UserOf(ada);
    }
    int lines = 0;
    int helps = 0;
    std::vector<std::string> linesSaid;
    for (const Json& frame : heard) {
        // The line also carries frames of other kinds, which have no content to parse.
        if (!frame.Find("channel_message")) continue;
        const Json content = Json::Parse(frame["channel_message"]["content"].AsString());
        const std::string sender = frame["channel_message"]["sender_id"].AsString();
        // Chat counts only when a resident sent it. The answers to the energy request, below, are
        // counted whoever sent them.
        if (content["MessageType"] == Json("CHAT_MESSAGE") && sender.starts_with("resident-")) {
            ++lines;
            // Each player's game reads a term in its own language; a sentence would reach all in one.
            const std::string said = content["MessageContent"].AsString();
            EXPECT_TRUE(said.starts_with("GuildChat_Resident_") || said.starts_with("Emoticon_")) << said;
            linesSaid.push_back(said);
        }
        if (content["MessageType"] == Json("HELP_ENERGY")) ++helps;
    }
    // The talk has only a lower bound, while the helps further down must come to an exact number.
    EXPECT_GT(lines, 10);
    // Two residents do not say the same line one after the other: a line comes again only after six others.
    for (size_t i = 0; i < linesSaid.size(); ++i) {
        for (size_t j = i + 1; j < std::min(linesSaid.size(), i + 7); ++j)
            EXPECT_NE(linesSaid[i], linesSaid[j]) << "lines " << i << " and " << j;
    }
    // Twelve hours bring five helps and no sixth. The player's entry in the member list must agree
    // with the count of messages heard.
    EXPECT_EQ(helps, 5);
    const Json info = Function(ada, "group_info", Json::Object({{"guild_id", guild}}));
    // Stays empty if the player is not in the list, and then the search below fails and prints the
    // whole reply.
    std::string mine;
    for (const Json& member : info["payload"]["member_list"].Items()) {
        if (member["uid"] == Json(UserOf(ada))) mine = member.Dump();
    }
    EXPECT_TRUE(mine.find("\"helped_count\":5") != std::string::npos) << info.Dump();
}

/// Over two days, a resident's line about the time of day comes only at that time of the town's day: a morning's
/// greeting in the morning, a good night at night.
TEST_F(ResidentGuildTest, TheResidentsGreetTheTimeOfDayItIs) {
    // Hours on the local clock, with the first included and the last not: 5 to 12 allows 11 but
    // not 12, and 21 to 2 allows 21, 22, 23, 0 and 1.
    struct Hours {
        const char* term;
        int from, to;  // to before from: round midnight
    };
    const Hours timed[] = {
        {"GuildChat_Resident_01", 5, 12},  // "Morning, everyone!"
        {"GuildChat_Resident_02", 6, 11},  // "come by before noon"
        {"GuildChat_Resident_09", 8, 20},  // "Rain tonight"
        {"GuildChat_Resident_10", 7, 20},  // "I have time today"
        {"GuildChat_Resident_12", 21, 2},  // "Good night"
    };
    Json ada = Player("Ada");
    const std::string guild = GuildNamed(ada, "Lakeside Lanterns");
    ASSERT_EQ(Send("/game/group/join", Bearer(ada), Json::Object({{"group_id", guild}}).Dump()).status, 200);
    // The hours at which a term was heard, by term. The hour is read from the clock when the frame
    // arrives, not from the message.
    std::map<std::string, std::vector<int>> heardAt;
    const auto line = server.OpenRealtime(ada["token"].AsString(), [&](const std::string& frame) {
        const Json message = Json::Parse(frame);
        if (!message.Find("channel_message")) return;
        const Json content = Json::Parse(message["channel_message"]["content"].AsString());
        // No check of the sender is needed, as the player sends no chat in this test.
        if (content["MessageType"] == Json("CHAT_MESSAGE"))
            heardAt[content["MessageContent"].AsString()].push_back(DateTime::Now().ToLocalTime().Hour());
    });
    server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
    // 2 * 24 * 6 is 288 rounds of ten minutes, which makes 48 hours, so even the span round
    // midnight comes by in full.
    for (int round = 0; round < 2 * 24 * 6; ++round) {
        Calendar::Jump(TimeSpan::FromMinutes(10));
        if (round % 24 == 23) ada = SignIn("Ada");
        UserOf(ada);
    }
    int timedLines = 0;
    for (const Hours& hours : timed) {
        // A term that was never heard gives an empty list here and passes unseen; the count after
        // the loops keeps that from hiding a silent guild.
        for (const int hour : heardAt[hours.term]) {
            ++timedLines;
            // A span within one day needs both bounds, one round midnight needs either. For 21 to
            // 2, hour 23 passes by the first bound and hour 1 by the second, while 12 passes by
            // neither.
            const bool inHours =
                hours.from < hours.to ? hour >= hours.from && hour < hours.to : hour >= hours.from || hour < hours.to;
            EXPECT_TRUE(inHours) << hours.term << " at " << hour << ":00";
        }
    }
    EXPECT_GT(timedLines, 5) << "too few lines about the time of day to judge";
}

/// What the residents of "Lakeside Lanterns" say to a player who has joined it, on one server.
struct Listening {
    // Starts a server of its own from the config, apart from the fixture's, so that two can run
    // side by side.
    explicit Listening(const Config& config) : server(config) {}

    Json Call(const std::string& path, const std::string& authorization, const Json& body) {
        return Json::Parse(
            server.Handle({"POST", "http://test" + path, {{"authorization", authorization}}, body.Dump()}).body);
    }
    // Makes by hand the steps that the fixture offers for its own server only: sign in, save at
    // level 8, find the guild, join it, open the line, join the channel. The guild's id is kept
    // for Look.
    void Join(const std::string& serverKey) {
        const Json session =
            Call("/session/device", "Key " + serverKey, Json::Object({{"device_id", "device-of-Ada"}}));
        const std::string bearer = "Bearer " + session["token"].AsString();
        const Json save = Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 8}});
        Call("/game/function/set_user_data", bearer, save);
        const Json found = Call("/game/group/list", bearer, Json::Object({{"name", "Lakeside Lanterns"}}));
        guild = found["groups"].Items().empty() ? "" : found["groups"].Items().front()["id"].AsString();
        Call("/game/group/join", bearer, Json::Object({{"group_id", guild}}));
        // The callback holds this object's address, so the object must not be copied or moved
        // after Join. It keeps the sender and the content alone, so that other fields of the
        // message do not enter the comparison of two servers.
        line = server.OpenRealtime(session["token"].AsString(), [this](const std::string& frame) {
            const Json message = Json::Parse(frame)["channel_message"];
            if (message.IsObject())
                heard.push_back(message["sender_id"].AsString() + " " + message["content"].AsString());
        });
        server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
    }
    // Joins the channel again merely to send a frame, which gives the server an occasion to let
    // its residents act.
    void Look() { server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump()); }

    Backend server;
    std::string guild;
    std::shared_ptr<RealtimeSession> line;
    std::vector<std::string> heard;
};

TEST_F(ResidentGuildTest, TheSameMorningOnAnotherServerHearsTheSameResidents) {
    // The guild's id is drawn anew on every server; what its residents say and do follows its name.
    Config one = config, other = config;
    // Separate folders give the servers separate databases. They share the process's clock, so one
    // jump moves both.
    one.dataFolder += "/one";
    other.dataFolder += "/other";
    Listening here(one), there(other);
    here.Join(config.serverKey);
    there.Join(config.serverKey);
    // The premise of the test: with equal ids, equal talk would prove nothing. It also stops the
    // test if neither server found the guild, as both ids would be empty.
    ASSERT_NE(here.guild, there.guild);
    for (int round = 0; round < 36; ++round) {
        Calendar::Jump(TimeSpan::FromMinutes(10));
        here.Look();
        there.Look();
    }
    // Two silent servers would compare equal, so there must be something to compare.
    EXPECT_GT(here.heard.size(), 5u);
    EXPECT_EQ(here.heard, there.heard);
}

/// The ids of a guild's members, leader first.
std::vector<std::string> MemberIds(const Json& info) {
    std::vector<std::string> ids;
    for (const Json& member : info["payload"]["member_list"].Items()) ids.push_back(member["uid"].AsString());
    return ids;
}

TEST_F(ResidentGuildTest, AnOpenGuildOfAPlayersGetsANewcomerADayAndTheyTakePartThere) {
    Json ada = Player("Ada");
    const Json created = Function(ada, "create_group", Json::Object({{"name", "Pier Crew"}, {"open", true}}));
    const std::string guild = created["payload"]["guild_id"].AsString();
    ASSERT_FALSE(guild.empty()) << created.Dump();
    // The player alone. Nobody has come after 20 hours; the next jump makes it 25 and so passes
    // the first day.
    EXPECT_EQ(MemberCount(ada, guild), 1);
    Calendar::Jump(TimeSpan::FromHours(20));
    EXPECT_EQ(MemberCount(ada, guild), 1);

    Calendar::Jump(TimeSpan::FromHours(5));
    ada = SignIn("Ada");
    const std::vector<std::string> members =
        MemberIds(Function(ada, "group_info", Json::Object({{"guild_id", guild}})));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], UserOf(ada));
    EXPECT_TRUE(members[1].starts_with("resident-"));

    // A week away brings two at most, and the newcomers talk in the guild's channel.
    std::vector<Json> heard;
    const auto line = server.OpenRealtime(ada["token"].AsString(),
                                          [&](const std::string& frame) { heard.push_back(Json::Parse(frame)); });
    server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
    Calendar::Jump(TimeSpan::FromDays(7));
    ada = SignIn("Ada");
    // The player, the first newcomer and two more. One for each of the seven days away would have
    // made nine.
    EXPECT_EQ(MemberCount(ada, guild), 4);
    // Six hours in steps of ten minutes, in which the newcomers have time to speak.
    for (int round = 0; round < 36; ++round) {
        Calendar::Jump(TimeSpan::FromMinutes(10));
        UserOf(ada);
    }
    const auto said = std::ranges::count_if(heard, [](const Json& frame) {
        return frame.Find("channel_message") && frame["channel_message"]["code"] == Json(0) &&
               frame["channel_message"]["sender_id"].AsString().starts_with("resident-");
    });
    EXPECT_GT(said, 3);
}

TEST_F(ResidentGuildTest, AClosedGuildsLeaderIsToldOfANewcomersRequestOnTheSocketAndLetsThemIn) {
    Json ada = Player("Ada");
    const Json created = Function(ada, "create_group", Json::Object({{"name", "Pier Crew"}, {"open", false}}));
    const std::string guild = created["payload"]["guild_id"].AsString();
    EXPECT_EQ(MemberCount(ada, guild), 1);
    std::vector<Json> heard;
    // Opened before the day passes, so that the notice has a line to arrive on.
    const auto line = server.OpenRealtime(ada["token"].AsString(),
                                          [&](const std::string& frame) { heard.push_back(Json::Parse(frame)); });

    Calendar::Jump(TimeSpan::FromHours(25));
    ada = SignIn("Ada");
    // Any frame of the player's lets the day's townsfolk act; the push comes without asking for the list.
    server.Receive(line, Json::Object({{"channel_join", Json::Object({{"group_id", guild}})}}).Dump());
    const auto pushed = std::ranges::find_if(heard, [](const Json& frame) { return frame.Find("notification"); });
    // Must stop the test here, since the iterator is read next.
    ASSERT_NE(pushed, heard.end());
    EXPECT_EQ((*pushed)["notification"]["code"], Json(-5));
    // Copied out of the frame at once: a later frame may make the vector grow, which would leave
    // the iterator dangling.
    const std::string newcomer = (*pushed)["notification"]["sender_id"].AsString();
    EXPECT_TRUE(newcomer.starts_with("resident-"));
    // The request alone adds nobody; the count rises only after the leader's group/add below.
    EXPECT_EQ(MemberCount(ada, guild), 1);

    const Json requests = Function(ada, "group_notifications", Json::Object());
    ASSERT_EQ(requests["payload"]["Data"].Items().size(), 1u) << requests.Dump();
    EXPECT_EQ(requests["payload"]["Data"].Items()[0]["Sender_Id"], Json(newcomer));
    Operation(ada, "group/add", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({Json(newcomer)})}}));
    // Compares the whole list, so the newcomer must be in, behind the leader, and nobody else with
    // them.
    EXPECT_EQ(MemberIds(Function(ada, "group_info", Json::Object({{"guild_id", guild}}))),
              (std::vector<std::string>{UserOf(ada), newcomer}));
}

}  // namespace
}  // namespace orvale::backend
