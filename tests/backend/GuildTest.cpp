/*
 * Plays guild life through the server's own calls: players sign up, found guilds, join, leave, are
 * kicked, banned or promoted, and the tests read back statuses, rosters, notices and guild
 * records. Act sends a call raw, so that a refusal can be told by its HTTP status, while Function
 * and Operation hand back the parsed reply. Rosters show a rank as a number: 0 leads, 1 is a
 * sub-leader, 2 a member and 3 a join request still waiting. Time is moved with Calendar::Jump,
 * and since sessions end after a day, players sign in again after a jump.
 */
#include "backend/ServerFixture.h"
#include "engine/base/Calendar.h"
#include "engine/base/Crypto.h"

#include <chrono>
#include <ranges>

namespace orvale::backend {
namespace {

// Each helper takes the session it speaks for, so one test can act as several players in turn.
// Targets are given by name and turned into ids through the fixture's table, so a player must be
// signed up before being named as a target.
struct GuildTest : ServerFixture {
    // The description is fixed, and later tests compare against it to see that a guild was left
    // alone. The minimum level travels inside "meta" here, while update_group takes it at the top
    // level of its body.
    std::string Create(const Json& leader, const std::string& name, bool open = true, int minLevel = 0) {
        const Json reply = Function(leader, "create_group",
                                    Json::Object({{"name", name},
                                                  {"desc", "By the lake"},
                                                  {"open", open},
                                                  {"meta", Json::Object({{"logo", 4}, {"min_level", minLevel}})}}));
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a failure the test goes on with whatever id the reply held.
        EXPECT_EQ(reply["status_code"], Json(1)) << reply.Dump();
        return reply["payload"]["guild_id"].StringOr();
    }

    /// The names of the guilds that the player's list of them asked with that body gives, in its order.
    std::vector<std::string> Listed(const Json& session, const Json& body) {
        std::vector<std::string> names;
        const Json list = Operation(session, "group/list", body);
        for (const Json& group : list["groups"].Items()) names.push_back(group["name"].AsString());
        return names;
    }

    // Returns the whole response and checks nothing, so callers can expect a refusal as well as a
    // success. Without targets, as for join and leave, "user_ids" is sent as an empty array.
    HttpResponse Act(const Json& session, const std::string& operation, const std::string& group,
                     const std::vector<std::string>& targets = {}) {
        Json users = Json::Array();
        for (const std::string& target : targets) users.Push(ids[target]);
        const Json body = Json::Object({{"group_id", group}, {"user_ids", users}});
        return Send("/game/group/" + operation, Bearer(session), body.Dump());
    }

    /// The members' names with their states, members first.
    std::vector<std::pair<std::string, int>> RosterOf(const Json& session, const std::string& group) {
        // Pairs keep the order of the server's list, so comparing with a Roster checks order as
        // well as ranks. What is listed depends on the asker: a waiting request is seen by the
        // guild's leader but not by an outsider.
        std::vector<std::pair<std::string, int>> roster;
        const Json users = Operation(session, "group/users", Json::Object({{"group_id", group}}));
        for (const Json& entry : users["group_users"].Items()) {
            roster.emplace_back(entry["user"]["username"].AsString(), entry["state"].AsInt());
        }
        return roster;
    }
};

using Roster = std::vector<std::pair<std::string, int>>;

TEST_F(GuildTest, JoiningFollowsTheGuildsDoorAndItsRules) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    // Level 2 is below the 5 that the closed guild asks for further down, so Cy is turned away
    // there, while Eli, at the fixture's usual level, may ask.
    const Json cy = Player("Cy", 2);
    const std::string open = Create(ada, "Lantern Club");
    EXPECT_EQ(Send("/game/function/create_group", Bearer(bob), R"({"name":"lantern CLUB","open":true})").status, 409);
    // Sent a second time to read the error code from the body, as the line before looks at the
    // status alone.
    EXPECT_EQ(Json::Parse(Send("/game/function/create_group", Bearer(bob), R"({"name":"lantern CLUB"})").body)["code"],
              Json(13));
    // The name is free, so the refusal comes from Ada already having a guild.
    EXPECT_EQ(Function(ada, "create_group", Json::Object({{"name", "Second"}}))["code"], Json(9));

    EXPECT_EQ(Act(bob, "join", open).status, 200);
    EXPECT_EQ(RosterOf(ada, open), (Roster{{"Ada", 0}, {"Bob", 2}}));
    // Founded closed, so a join that passes the level check becomes a request instead of a
    // membership.
    const std::string closed = Create(Player("Dee"), "Quiet Reeds", false, 5);
    EXPECT_EQ(Act(cy, "join", closed).status, 400);
    EXPECT_EQ(Act(Player("Eli"), "join", closed).status, 200);
    // Dee's first session was not kept, so she signs in again by name.
    EXPECT_EQ(RosterOf(SignIn("Dee"), closed), (Roster{{"Dee", 0}, {"Eli", 3}}));
    // Bob belongs to another guild and sees the members of this one, but not Eli's request.
    EXPECT_EQ(RosterOf(bob, closed), (Roster{{"Dee", 0}}));
    const Json requests = Function(SignIn("Dee"), "group_notifications", Json::Object())["payload"]["Data"];
    // ASSERT, because the lines below index the first item, which an empty list does not have.
    ASSERT_EQ(requests.Items().size(), 1u);
    EXPECT_EQ(requests.Items()[0]["Sender_Name"], Json("Eli"));
    EXPECT_EQ(requests.Items()[0]["Sender_Profile_Image"], Json(3));
    // Accepting turns Eli's 3 into a 2 and takes the notice of the request away with it.
    EXPECT_EQ(Act(SignIn("Dee"), "add", closed, {"Eli"}).status, 200);
    EXPECT_EQ(RosterOf(SignIn("Dee"), closed), (Roster{{"Dee", 0}, {"Eli", 2}}));
    EXPECT_TRUE(Function(SignIn("Dee"), "group_notifications", Json::Object())["payload"]["Data"].Items().empty());

    // Ada, Bob and 28 fans make 30, so Late would be the 31st and is refused as the guild is full.
    for (int i = 0; i < 28; ++i) Act(Player("Fan" + std::to_string(i)), "join", open);
    const HttpResponse full = Act(Player("Late"), "join", open);
    EXPECT_EQ(Json::Parse(full.body)["code"], Json(3));
}

TEST_F(GuildTest, LeavingAndKicksKeepPlayersOutForAWhile) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json cy = Player("Cy");
    const std::string guild = Create(ada, "Lantern Club");
    Act(bob, "join", guild);
    Act(cy, "join", guild);
    // A leader cannot walk out while others are still in the guild.
    EXPECT_EQ(Act(ada, "leave", guild).status, 400);
    EXPECT_EQ(Act(ada, "kick", guild, {"Cy"}).status, 200);
    EXPECT_EQ(Act(bob, "leave", guild).status, 200);
    // The guild's record keeps leavers and kicked players in separate lists keyed by player id,
    // and drops them from the members' log.
    const Json meta = Function(ada, "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"]["meta"];
    EXPECT_TRUE(meta["leave_users"].Find(ids["Bob"]));
    EXPECT_TRUE(meta["kick_users"].Find(ids["Cy"]));
    EXPECT_FALSE(meta["member_logs"].Find(ids["Bob"]));

    // Sessions last a day, so each player signs in again.
    Calendar::Jump(TimeSpan::FromDays(7) - TimeSpan::FromHours(1));
    // Six days and 23 hours after leaving, the bar still holds.
    EXPECT_EQ(Act(SignIn("Bob"), "join", guild).status, 400);
    Calendar::Jump(TimeSpan::FromHours(2));
    // Seven days and one hour after leaving, Bob is let in, so his bar ended between the two
    // tries. Cy was kicked at the same time and is still refused, so a kick bars for longer than a
    // leave.
    EXPECT_EQ(Act(SignIn("Bob"), "join", guild).status, 200);
    EXPECT_EQ(Act(SignIn("Cy"), "join", guild).status, 400);
    Calendar::Jump(TimeSpan::FromDays(7));
    // Now 14 days and one hour have passed since the kick, and Cy's bar is over too.
    EXPECT_EQ(Act(SignIn("Cy"), "join", guild).status, 200);
}

TEST_F(GuildTest, ABannedPlayerNeverComesBackNorAsksAgain) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json cy = Player("Cy");
    const std::string open = Create(ada, "Lantern Club");
    const std::string closed = Create(Player("Dee"), "Quiet Reeds", false);
    Act(bob, "join", open);
    Act(cy, "join", closed);
    EXPECT_EQ(Act(ada, "ban", open, {"Bob"}).status, 200);
    // Cy was never a member here, as his join to the closed guild is a waiting request. A ban
    // reaches requests as well as members.
    EXPECT_EQ(Act(SignIn("Dee"), "ban", closed, {"Cy"}).status, 200);
    EXPECT_EQ(RosterOf(ada, open), (Roster{{"Ada", 0}}));
    EXPECT_EQ(RosterOf(SignIn("Dee"), closed), (Roster{{"Dee", 0}}));

    // A month on (the townsfolk have come meanwhile), neither the open door nor a request lets them in.
    Calendar::Jump(TimeSpan::FromDays(30));
    // The refusal is a 403, unlike the 400 that a leaver or a kicked player gets while their bar
    // runs.
    EXPECT_EQ(Act(SignIn("Bob"), "join", open).status, 403);
    EXPECT_EQ(Act(SignIn("Cy"), "join", closed).status, 403);
    // Looks for one name instead of comparing the whole roster, since others may have joined
    // during the month. The leader signs in anew on each call because the earlier sessions have
    // run out.
    const auto holds = [&](const std::string& leader, const std::string& guild, const std::string& name) {
        return std::ranges::count(RosterOf(SignIn(leader), guild) | std::views::keys, name) > 0;
    };
    EXPECT_FALSE(holds("Ada", open, "Bob"));
    EXPECT_FALSE(holds("Dee", closed, "Cy"));
    for (const Json& request :
         Function(SignIn("Dee"), "group_notifications", Json::Object())["payload"]["Data"].Items())
        EXPECT_NE(request["Sender_Id"], Json(ids["Cy"]));
}

TEST_F(GuildTest, OnlyTheRightRanksManageAGuild) {
    const Json ada = Player("Ada");
    const Json bob = Player("Bob");
    const Json cy = Player("Cy");
    const Json eve = Player("Eve");
    const std::string guild = Create(ada, "Lantern Club", false);
    const std::string other = Create(eve, "Far Shore");
    for (const Json& member : {bob, cy}) Act(member, "join", guild);
    // The guild is closed, so the two joins above only asked. This one call makes both of them
    // members.
    Act(ada, "add", guild, {"Bob", "Cy"});
    const Json dee = Player("Dee");
    // Dee's request is left waiting on purpose, as the "add" calls below need someone to take in.
    Act(dee, "join", guild);
    // Kept to show after the refusals that none of them changed a rank or removed anyone.
    const Roster before = RosterOf(ada, guild);

    // A member, the leader of another guild, and Eve naming Ada's guild as if it were hers.
    for (const Json* actor : {&bob, &eve}) {
        for (const char* operation : {"kick", "ban", "promote", "demote", "add"}) {
            // "add" aims at Dee, who is waiting, and the other operations at Cy, who is a member.
            // The std::string makes this a comparison of text, as two plain literals would be
            // compared by address.
            EXPECT_EQ(Act(*actor, operation, guild, {operation == std::string("add") ? "Dee" : "Cy"}).status, 403)
                << operation;
        }
        EXPECT_EQ(Act(*actor, "delete", guild).status, 403);
        EXPECT_EQ(Send("/game/function/update_group", Bearer(*actor),
                       Json::Object({{"id", guild}, {"desc", "mine now"}, {"open", true}}).Dump())
                      .status,
                  403);
        // The body names Ada, the real leader, as "uid", but the call is still refused: the rights
        // come from the session and not from what the body claims.
        EXPECT_EQ(Send("/game/function/reject_join_user", Bearer(*actor),
                       Json::Object({{"guild_id", guild}, {"uid", ids["Ada"]}, {"target_uid", ids["Dee"]}}).Dump())
                      .status,
                  403);
    }
    EXPECT_EQ(RosterOf(ada, guild), before);
    EXPECT_EQ(Function(ada, "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"]["desc"],
              Json("By the lake"));

    // A sub-leader takes in and removes members, but never the leader or another sub-leader.
    EXPECT_EQ(Act(ada, "promote", guild, {"Bob"}).status, 200);
    // This is the same session that was refused above, so a rank takes effect without signing in
    // again.
    EXPECT_EQ(Act(bob, "add", guild, {"Dee"}).status, 200);
    EXPECT_EQ(Act(bob, "kick", guild, {"Ada"}).status, 403);
    EXPECT_EQ(Act(bob, "kick", guild, {"Dee"}).status, 200);
    // Bob and Cy are still in the guild, and even its leader is refused, with a 400 where the
    // others got a 403.
    EXPECT_EQ(Act(ada, "delete", guild).status, 400);

    // Handing over: the sub-leader becomes leader, and the old leader may go.
    EXPECT_EQ(Act(ada, "promote", guild, {"Bob"}).status, 200);
    EXPECT_EQ(Act(ada, "leave", guild).status, 200);
    // Ada is gone from the list, Bob has her 0, and Cy stays a plain member.
    EXPECT_EQ(RosterOf(bob, guild), (Roster{{"Bob", 0}, {"Cy", 2}}));
    Act(bob, "kick", guild, {"Cy"});
    EXPECT_EQ(Act(bob, "leave", guild).status, 200);
    // Bob was the last one in, so the guild ended when he left and its id is no longer known.
    EXPECT_EQ(Send("/game/function/group_info", Bearer(bob), Json::Object({{"guild_id", guild}}).Dump()).status, 400);
    EXPECT_EQ(RosterOf(eve, other).size(), 1u);
}

TEST_F(GuildTest, SearchesTakeThePatternAndTheMemberLimit) {
    const Json ada = Player("Ada");
    Create(ada, "Lantern_Club");
    Create(Player("Bob"), "Lantern Folk");
    const Json cy = Player("Cy");
    // Cy is in no guild, so the results do not depend on a membership of the asker.
    const auto names = [&](const Json& body) { return Listed(cy, body); };
    // The percent signs match any run of characters, and letter case is ignored. Lakeside Lanterns
    // is not founded in this test, so it is there beforehand. The names are expected in
    // alphabetical order.
    EXPECT_EQ(names(Json::Object({{"name", "%lantern%"}})),
              (std::vector<std::string>{"Lakeside Lanterns", "Lantern Folk", "Lantern_Club"}));
    // The doubled backslash sends a single one, which makes the underscore stand for itself
    // instead of for any one character.
    EXPECT_EQ(names(Json::Object({{"name", "%n\\_C%"}})), (std::vector<std::string>{"Lantern_Club"}));
    // "members" is an upper bound, and since a guild has at least its leader, 0 matches none.
    EXPECT_EQ(names(Json::Object({{"members", 0}})).size(), 0u);
    // With a bound of 29 several guilds fit, so the single result comes from "limit".
    EXPECT_EQ(names(Json::Object({{"members", 29}, {"limit", 1}})).size(), 1u);
    const Json mine = Operation(ada, "group/list_user")["user_groups"];
    ASSERT_EQ(mine.Items().size(), 1u);
    EXPECT_EQ(mine.Items()[0]["state"], Json(0));
}

TEST_F(GuildTest, AGuildHasOneLeaderWhateverAPromoteNames) {
    const Json ada = Player("Ada");
    const std::string guild = Create(ada, "Lantern Club");
    for (const char* name : {"Bob", "Cy", "Dee"}) Act(Player(name), "join", guild);
    // Counts the entries ranked as leader, so both a second leader and a missing one would show.
    const auto leaders = [&] {
        const Roster roster = RosterOf(ada, guild);
        return std::ranges::count(roster | std::views::values, Guilds::Leader);
    };
    // Promotions in one call may share a moment, so the roster is compared by name.
    const auto ranks = [&] {
        Roster roster = RosterOf(ada, guild);
        std::ranges::sort(roster);
        return roster;
    };

    // Plain members may be promoted several at once. It is promoting a sub-leader that hands the
    // guild over, and that must name one player alone.
    EXPECT_EQ(Act(ada, "promote", guild, {"Bob", "Cy"}).status, 200);
    EXPECT_EQ(ranks(), (Roster{{"Ada", 0}, {"Bob", 1}, {"Cy", 1}, {"Dee", 2}}));
    // Two sub-leaders at once, or a sub-leader beside a member, or one player twice: all refused, nothing changed.
    for (const std::vector<std::string>& named :
         {std::vector<std::string>{"Bob", "Cy"}, {"Dee", "Bob"}, {"Bob", "Dee"}, {"Bob", "Bob"}}) {
        // Dee and Bob are tried in both orders, because a server that worked through the names one
        // by one could already have changed the first before refusing the second.
        EXPECT_EQ(Act(ada, "promote", guild, named).status, 400) << named[0] << ", " << named[1];
        EXPECT_EQ(leaders(), 1);
    }
    EXPECT_EQ(ranks(), (Roster{{"Ada", 0}, {"Bob", 1}, {"Cy", 1}, {"Dee", 2}}));

    // The hand-over: Bob leads, Ada steps down and has no leader's rights left.
    EXPECT_EQ(Act(ada, "promote", guild, {"Bob"}).status, 200);
    EXPECT_EQ(leaders(), 1);
    // Ada uses the session she led with, so her rights ended with her rank and not with the
    // session.
    EXPECT_EQ(Act(ada, "promote", guild, {"Cy"}).status, 403);
    // Bob now falls under the leader's rule and cannot leave while others remain.
    EXPECT_EQ(Act(SignIn("Bob"), "leave", guild).status, 400);
    EXPECT_EQ(Act(ada, "leave", guild).status, 200);
    EXPECT_EQ(leaders(), 1);
}

TEST_F(GuildTest, AWithdrawnRequestTakesItsNoticesWithIt) {
    const Json dee = Player("Dee");
    const std::string closed = Create(dee, "Quiet Reeds", false);
    const Json eli = Player("Eli");
    for (int i = 0; i < 300; ++i) {
        // ASSERT ends the test at the first failure instead of reporting it for every further
        // round.
        ASSERT_EQ(Act(eli, "join", closed).status, 200);
        ASSERT_EQ(Act(eli, "leave", closed).status, 200);
    }
    Act(eli, "join", closed);
    // Counts by the notice's code, since the list may hold notices of other kinds. The limit of
    // 100 is ample to show leftovers: had the 300 withdrawn requests kept theirs, far more than
    // one would be counted.
    const auto notices = [&] {
        const Json list = Operation(dee, "notification/list", Json::Object({{"limit", 100}}));
        return std::ranges::count_if(list["notifications"].Items(), [](const Json& notice) {
            return notice["code"] == Json(Social::GuildJoinRequest);
        });
    };
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(Function(dee, "group_notifications", Json::Object())["payload"]["Data"].Items().size(), 1u);

    // A refused and a banned request leave none either; a request to another guild keeps its own.
    const std::string other = Create(Player("Fay"), "Far Shore", false);
    // Eli now has requests at two guilds at once, and the refusal that follows names only the
    // first of them.
    Act(eli, "join", other);
    Send("/game/function/reject_join_user", Bearer(dee),
         Json::Object({{"guild_id", closed}, {"target_uid", ids["Eli"]}}).Dump());
    EXPECT_EQ(notices(), 0);
    Act(Player("Gus"), "join", closed);
    EXPECT_EQ(Act(dee, "ban", closed, {"Gus"}).status, 200);
    EXPECT_EQ(notices(), 0);
    // Eli's notice for Fay's guild outlasts his refusal at Dee's, so clearing goes by guild as
    // well as by sender.
    EXPECT_EQ(Function(SignIn("Fay"), "group_notifications", Json::Object())["payload"]["Data"].Items().size(), 1u);
}

TEST_F(GuildTest, AnUpdateKeepsTheFieldsThatItLeavesOut) {
    const Json dee = Player("Dee");
    const std::string closed = Create(dee, "Quiet Reeds", false, 5);
    // Reads the guild afresh on each call, so the checks see what was stored and not what the
    // update replied.
    const auto guild = [&] {
        return Function(dee, "group_info", Json::Object({{"guild_id", closed}}))["payload"]["data"];
    };
    // Only the logo is sent. The type stays 1, which is closed, and the description and minimum
    // level stay as founded.
    EXPECT_EQ(Function(dee, "update_group", Json::Object({{"id", closed}, {"logo", 9}}))["status_code"], Json(1));
    Json data = guild();
    EXPECT_EQ(data["type"], Json(1));
    EXPECT_EQ(data["desc"], Json("By the lake"));
    EXPECT_EQ(data["meta"]["min_level"], Json(5));
    EXPECT_EQ(data["meta"]["logo"], Json(9));

    // False-like values that are present still count: the empty description and the level 0 are
    // stored, not taken as left out. The logo, absent this time, keeps its 9.
    Function(dee, "update_group", Json::Object({{"id", closed}, {"open", true}, {"desc", ""}, {"min_level", 0}}));
    data = guild();
    EXPECT_EQ(data["type"], Json(0));
    EXPECT_EQ(data["desc"], Json(""));
    EXPECT_EQ(data["meta"]["min_level"], Json(0));
    EXPECT_EQ(data["meta"]["logo"], Json(9));
}

TEST_F(GuildTest, MadeUpIdsAreRefusedAtOnceAndStoreNothing) {
    const Json ada = Player("Ada");
    const std::string guild = Create(ada, "Lantern Club");
    // Bob exists but never joins, so banning him below tests a real id that is no member's.
    Player("Bob");
    // 30 made-up ids and a made-up guild id, in bodies just below the size that the server takes for these calls.
    const size_t most = CallBodyLimit - 1024;
    Json madeUp = Json::Array();
    // Each id is 8 characters short of a thirtieth of the budget, which covers its quotes and
    // comma. The letters start over after 26, so the last four ids repeat the first four.
    for (int i = 0; i < 30; ++i) madeUp.Push(std::string(most / 30 - 8, static_cast<char>('a' + i % 26)));
    const std::vector<std::pair<std::string, Json>> calls = {
        {"/game/group/ban", Json::Object({{"group_id", guild}, {"user_ids", madeUp}})},
        {"/game/group/kick", Json::Object({{"group_id", guild}, {"user_ids", madeUp}})},
        {"/game/group/join", Json::Object({{"group_id", std::string(most, 'g')}})},
        {"/game/function/group_info", Json::Object({{"guild_id", std::string(most, 'g')}})},
        {"/game/group/ban", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({"no-such-player"})}})},
        {"/game/group/ban", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({ids["Bob"]})}})},
        {"/game/group/ban", Json::Object({{"group_id", guild}, {"user_ids", Json::Array({"<b>bob</b>"})}})},
    };
    for (const auto& [path, body] : calls) {
        // The body is turned into text before the clock starts, so the time measured is that of
        // the call.
        const std::string text = body.Dump();
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse reply = Send(path, Bearer(ada), text);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(reply.status, 400) << path << " " << text.substr(0, 80);
        EXPECT_LT(took, std::chrono::milliseconds(500)) << path;
    }
    const Json meta = Function(ada, "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"]["meta"];
    // Several of the calls were bans, and a refused one must leave no id behind in the record.
    EXPECT_TRUE(meta["ban_users"].Items().empty());
}

TEST_F(GuildTest, TheGuildsListsOfPlayersHaveTheirBounds) {
    const Json ada = Player("Ada");
    const std::string guild = Create(ada, "Lantern Club");
    // Five more than the list holds, so the entries of Away0 to Away4 are pushed out. Everyone
    // leaves before the next one joins, so the guild never fills up.
    for (size_t i = 0; i < Guilds::MaxAwayEntries + 5; ++i) {
        const Json player = Player("Away" + std::to_string(i));
        Act(player, "join", guild);
        Act(player, "leave", guild);
    }
    for (size_t i = 0; i < Guilds::MaxBans; ++i) {
        Act(Player("Ban" + std::to_string(i)), "join", guild);
        // The index in the message tells which ban failed if the limit is reached too early.
        ASSERT_EQ(Act(ada, "ban", guild, {"Ban" + std::to_string(i)}).status, 200) << i;
    }
    Act(Player("Last"), "join", guild);
    // One ban past the limit is refused instead of pushing out an older one, and Last stays a
    // member.
    EXPECT_EQ(Act(ada, "ban", guild, {"Last"}).status, 400);
    EXPECT_EQ(RosterOf(ada, guild), (Roster{{"Ada", 0}, {"Last", 2}}));

    const Json meta = Function(ada, "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"]["meta"];
    EXPECT_EQ(meta["ban_users"].Items().size(), Guilds::MaxBans);
    EXPECT_EQ(meta["leave_users"].Members().size(), Guilds::MaxAwayEntries);
    EXPECT_FALSE(meta["leave_users"].Find(ids["Away0"]));
    // Players are numbered from 0, so the last of MaxAwayEntries + 5 carries the number
    // MaxAwayEntries + 4.
    EXPECT_TRUE(meta["leave_users"].Find(ids["Away" + std::to_string(Guilds::MaxAwayEntries + 4)]));
    // The two are Ada and Last, as those who left or were banned no longer have a log.
    EXPECT_EQ(meta["member_logs"].Members().size(), 2u);
    // The guild's record shows the latest of those who left, but each bar holds for its week: the first to leave, no
    // longer in the record, is kept out as well.
    EXPECT_EQ(Act(SignIn("Away0"), "join", guild).status, 400);
    // Those who left a week ago no longer count against the list.
    Calendar::Jump(TimeSpan::FromDays(8));
    const Json cy = Player("Cy");
    Act(cy, "join", guild);
    Act(cy, "leave", guild);
    const Json after = Function(SignIn("Ada"), "group_info", Json::Object({{"guild_id", guild}}))["payload"]["data"];
    // Cy's is the one entry left, as those from eight days ago were dropped.
    EXPECT_EQ(after["meta"]["leave_users"].Members().size(), 1u);
    EXPECT_EQ(Act(SignIn("Away0"), "join", guild).status, 200);
}

/// A guild's name is one name in whatever case its letters come, in every script, as it is one in any case of ASCII's:
/// founding it again is refused, and a search of any length finds it in any case; a file of an older server, whose
/// names were told apart by ASCII's case alone, has its guilds found and compared so at the next start.
TEST_F(GuildTest, NamesAreOneAndFoundInEveryCaseOfEveryScript) {
    // Gives "founded" or the server's message, so one comparison covers both outcomes. A player
    // who already has a guild is refused for that reason instead, so each successful founding
    // needs a founder without one.
    const auto founded = [&](const std::string& player, const std::string& name) {
        const Json reply = Function(Player(player), "create_group", Json::Object({{"name", name}, {"open", true}}));
        return reply.Find("payload") ? std::string("founded") : reply["message"].StringOr(reply.Dump());
    };
    // Compared without case, the sharp s equals "ss", the dotted capital and the dotless small i
    // both equal "i", and wide letters equal plain ones. So "STRASSE CLUB" and "Amelie club" below
    // are names in use.
    for (const auto& [player, name] : {std::pair{"Ada", "Caf\u00e9 q571"}, std::pair{"Bob", "\u0130stanbul Lions"},
                                       std::pair{"Cy", "\u03a9mega Folk"}, std::pair{"Dee", "Stra\u00dfe Club"},
                                       std::pair{"Fred", "\uff21\uff2d\uff25\uff2c\uff29\uff25 Club"}})
        ASSERT_EQ(founded(player, name), "founded") << name;
    // Before, each of the first three was founded beside its guild.
    for (const std::string& name :
         {"CAF\u00c9 q571", "caf\u00e9 Q571", "CAF\u00c9 Q571", "\u0130STANBUL LIONS", "istanbul lions",
          "\u0131stanbul lions", "\u03c9MEGA FOLK", "STRASSE CLUB", "Amelie club"})
        EXPECT_EQ(founded("Eve", name), "group name in use") << name;
    // An accent is not a matter of case, so "Cafe" is a different name from the accented one. Eve
    // has a guild from here on, so the next tries need other players.
    EXPECT_EQ(founded("Eve", "Cafe q571"), "founded");
    // Its width forms are the same letters.
    EXPECT_EQ(founded("Gus", "\uff23\uff41\uff46\uff45 q571"), "group name in use");

    const Json cy = Player("Cy");
    const auto names = [&](const std::string& search) {
        return Listed(cy, Json::Object({{"name", "%" + search + "%"}}));
    };
    // Each guild and the texts that find it alone, by the index (three letters or more) and by a walk of the names
    // (fewer), each as the guild was named.
    const std::pair<std::string, std::vector<std::string>> foundBy[] = {
        {"Caf\u00e9 q571", {"\u00c9", "F\u00c9", "CAF\u00c9", "\u00e9 Q57"}},
        {"\u03a9mega Folk", {"\u03c9", "\u03a9M", "\u03c9MEGA"}},
        {"\u0130stanbul Lions", {"istanbul", "\u0130st", "ISTANBUL L"}},
        {"Stra\u00dfe Club", {"strasse", "STRA\u00dfE"}},
        {"\uff21\uff2d\uff25\uff2c\uff29\uff25 Club",
         {"AME", "ameli", "\uff21\uff2d\uff25\uff2c\uff29\uff25 \uff43", "amelie c"}},
    };
    // Each search must give exactly its one guild, so a match too wide fails as well as a miss. It
    // runs before and after the restart with the same expectations.
    const auto expectFound = [&] {
        for (const auto& [name, searches] : foundBy)
            for (const std::string& search : searches) EXPECT_EQ(names(search), std::vector{name}) << search;
    };
    expectFound();

    // As an older server left the file: each name folded as ASCII's letters alone.
    {
        // Opened in a block of its own, so that this connection is gone before the file is read
        // again.
        Database file(config.dataFolder + "/orvale.db");
        file.Run("UPDATE groups SET search_name = name");
    }
    // Shows that the old state is really in place. If the search still found the guild here, the
    // checks after the restart would prove nothing.
    ASSERT_NE(names("istanbul"), std::vector<std::string>{"\u0130stanbul Lions"});
    // Starts on the same configuration and so on the same file. This start has to fold the stored
    // names again, which the searches and the refused founding then confirm.
    Backend again{config};
    expectFound();
    EXPECT_EQ(founded("Fay", "CAF\u00c9 Q571"), "group name in use");
}

}  // namespace
}  // namespace orvale::backend
