#pragma once

#include "backend/Realtime.h"

namespace orvale::backend {

/// Guilds: groups of up to 30 players with one leader, sub-leaders and members. Open guilds take whoever asks;
/// closed ones hold the request until a leader or sub-leader answers it. Every right is checked against the
/// caller's session: a body that names someone else changes nothing.
class Guilds {
public:
    // States in a guild, as the game server numbers them.
    static constexpr int Leader = 0;
    static constexpr int SubLeader = 1;
    static constexpr int Member = 2;
    static constexpr int Pending = 3;

    static constexpr int MaxMembers = 30;
    static constexpr size_t MaxNameBytes = 30;
    static constexpr size_t MaxDescriptionBytes = 100;
    static constexpr int MaxLogo = 42;
    static constexpr int64_t LeaveDays = 7;
    static constexpr int64_t KickDays = 14;
    /// Ids are the server's own: letters, digits, '-' and '_', at most this long.
    static constexpr size_t MaxIdBytes = 64;
    /// The most players that one guild keeps banned; a full list takes no new ban.
    static constexpr size_t MaxBans = 100;
    /// The most players that one guild remembers as having left, or been kicked, lately; the oldest go first.
    static constexpr size_t MaxAwayEntries = 200;
    /// A player's requests to join one guild reach its leaders' sockets once in this while; a request made again
    /// within it (after a withdrawal) is stored and listed as any other, but pushed to nobody.
    static constexpr int64_t JoinNoticeSeconds = 600;

    Guilds(Database& database, Accounts& accounts, Social& social, Realtime& realtime, Routes& routes);

    /// The guild the player is a member of; empty for none.
    std::string GuildOf(std::string_view userId) const;
    /// A member's state, or -1.
    int StateOf(std::string_view groupId, std::string_view userId) const;
    /// The members (not the requests), leader first.
    std::vector<Json> Members(std::string_view groupId) const;
    /// Creates a guild led by the player. Gives its id.
    std::string Create(std::string_view userId, const std::string& name, const std::string& description, bool open,
                       const Json& meta);
    void JoinGuild(std::string_view userId, std::string_view groupId);
    void Accept(std::string_view userId, std::string_view groupId, std::string_view targetId);
    /// Seats a player in a guild without a notice, for guilds that the server founds itself.
    void Seat(std::string_view groupId, std::string_view userId, int state) { SetState(groupId, userId, state); }
    /// Null when there is no such guild.
    Json FindByName(std::string_view name) const;

private:
    Json CreateGroup(const Call& call);
    Json UpdateGroup(const Call& call);
    Json GroupInfo(const Call& call) const;
    Json RejectJoinUser(const Call& call);
    Json GroupNotifications(const Call& call) const;

    Json ListUserGroups(const Call& call) const;
    Json ListGroups(const Call& call) const;
    Json ListGroupUsers(const Call& call) const;
    Json JoinGroup(const Call& call);
    Json LeaveGroup(const Call& call);
    Json DeleteGroup(const Call& call);
    Json AddUsers(const Call& call);
    Json PromoteUsers(const Call& call);
    Json DemoteUsers(const Call& call);
    Json KickUsers(const Call& call);
    Json BanUsers(const Call& call);

    Json Group(std::string_view groupId) const;
    /// The guild in the game's form.
    Json GuildData(std::string_view groupId) const;
    Json Meta(std::string_view groupId) const;
    void SetMeta(std::string_view groupId, const Json& meta);
    /// A leader or sub-leader whom the operator has banned can no longer act, and would hold the rank for good: a
    /// banned sub-leader becomes a member, and a banned leader's guild passes to the longest-standing sub-leader, or
    /// member, and the banned leader becomes a member.
    void DemoteBanned(std::string_view groupId);
    /// Throws unless the caller holds at least that rank, once the banned have lost theirs.
    int RequireRank(std::string_view groupId, std::string_view userId, int rank);
    std::vector<std::string> TargetsOf(const Call& call) const;
    /// A request to join is gone: it takes with it the notices that it sent to the guild's leaders.
    void ForgetRequest(std::string_view groupId, std::string_view userId);
    /// Whether the player's request to join may be pushed to the guild's leaders now; counts it as pushed if so.
    bool TakeJoinNotice(std::string_view groupId, std::string_view userId);
    void Remove(std::string_view groupId, std::string_view userId, std::string_view listName, int notice,
                std::string_view actorId);
    void SetState(std::string_view groupId, std::string_view userId, int state);
    /// Deletes the guild with its channel, requests, packages and bingo.
    void Dissolve(std::string_view groupId, std::string_view lastMember);
    std::string CheckedName(const std::string& name) const;
    std::string CheckedDescription(const std::string& description) const;
    /// The id that a request names, refused before the database is asked when it cannot be one.
    static std::string CheckedId(const Call& call, std::string_view name);

    Database& _database;
    Accounts& _accounts;
    Social& _social;
    Realtime& _realtime;
};

}  // namespace orvale::backend
