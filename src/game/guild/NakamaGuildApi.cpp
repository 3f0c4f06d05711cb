/*
 * Carries the guild screens' requests to the game server and turns its replies into guild records.
 * Requests take one of two routes: the game's own server functions go through CallFunction, which
 * unwraps the reply and throws on failure, while the built-in group endpoints are called on the
 * client directly. Listings, guild info and notifications sign in first if need be; creating,
 * changing, joining, leaving and the member actions use the session as it stands. Listed guilds
 * pass through ParseGuildData and then get a join status, from the player's own memberships or
 * else from the guild's metadata.
 */
#include "game/guild/NakamaGuildApi.h"

#include "engine/base/JsonMapping.h"
#include "engine/base/RunInstance.h"
#include "engine/core/Log.h"
#include "game/foundation/TimeUtil.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"

#include <algorithm>

namespace orvale {
namespace {

/// The guild functions answer 1 for success.
constexpr int FunctionSuccess = 1;
// The same number as DataGuild::GetMaxMember. The two have to change together, or one request no
// longer has room for a full guild.
constexpr int MemberListLimit = 30;
// Nakama lists those who asked to join among a group's users, with this state; 0, 1 and 2 are the
// states of real members.
constexpr int PendingState = 3;

NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }
GameServerClient& Client() { return Session().Client(); }

}  // namespace

// A false result makes the callers return an empty optional without sending their request.
Task<bool> NakamaGuildApi::Authenticated() {
    if (Session().IsAuthenticated()) co_return true;
    co_return co_await Session().Authenticate();
}

Task<Json> NakamaGuildApi::CallFunction(std::string function, Json payload, bool needsPayload) {
    const Json reply = co_await Client().RpcAsync(Session().Session(), function, std::move(payload));
    const auto envelope = FromJson<NakamaSessionApi::NakamaResponse>(reply.IsObject() ? reply : Json::Object());
    // The status counts only when the reply really carries the field. A reply that is no object,
    // or has no status_code, gives 0 and so fails the test below, whatever default the envelope
    // would have.
    const int status = reply.IsObject() && reply.Find("status_code") ? envelope.status_code : 0;
    // A null payload is an error only for callers that read it: reject_join_user passes with
    // status 1 alone, group_info does not.
    if (status != FunctionSuccess || (needsPayload && envelope.payload.IsNull())) {
        // This is no ApiResponseException, so in the callers that have two handlers it lands in
        // the general one and never reads as a refusal with a gRPC code.
        throw std::runtime_error(function + " returned error: " + reply.Dump());
    }
    co_return envelope.payload;
}

namespace {

// The leave and kick stamps are Unix seconds; they become local time here, for CheckJoinStatus to
// compare with ServerClock::Now.
DateTime FromUnixSeconds(int seconds) { return DateTimeOffset::FromUnixTimeSeconds(seconds).LocalDateTime(); }

}  // namespace

// A time that cannot be read gives 0, so such a request counts as older than any dated one, and
// several of them share the same key.
int64_t GuildNotificationData::Key() const {
    const auto time = DateTimeOffset::TryParse(Send_Time);
    return time ? time->ToUnixTimeMilliseconds() : 0;
}

NakamaGuildApi& NakamaGuildApi::Instance() { return RunInstance<NakamaGuildApi>(); }

// Ends in one of three ways: the server's response, a response made here whose error_code tells of
// a refusal, or an empty optional.
Task<std::optional<CreateGuildResponse>> NakamaGuildApi::CreateGuildAsync(CreateGuildRequest req) {
    try {
        const Json payload = co_await CallFunction("create_group", ToJson(req), true);
        co_return FromJson<CreateGuildResponse>(payload);
    } catch (const ApiResponseException& error) {
        Log::Exception(error);
        // Code 13 is INTERNAL in gRPC; for this function it is reported as a name already in use.
        if (error.GrpcStatusCode == 13) {
            CreateGuildResponse taken;
            taken.error_code = GuildErrorCode::GUILD_NAME_IN_USE;
            co_return taken;
        }
        // A name or description that the server refused, or a player in a guild already: the server's message
        // says which, for the panel to tell the player.
        if (error.GrpcStatusCode == 3 || error.GrpcStatusCode == ApiResponseException::FailedPrecondition) {
            CreateGuildResponse refused;
            // Code 3 is gRPC's INVALID_ARGUMENT. It covers several causes, so the error code stays
            // UNKNOWN and only msg holds the reason.
            refused.error_code =
                error.GrpcStatusCode == 3 ? GuildErrorCode::UNKNOWN : GuildErrorCode::ALREADY_JOINED_GUILD_USER;
            refused.msg = error.what();
            co_return refused;
        }
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    // Whatever was not answered above ends here after it was logged: an empty optional means no
    // usable answer, not a refusal.
    co_return std::nullopt;
}

Task<std::optional<ModifyGuildResponse>> NakamaGuildApi::ModifyGuildAsync(std::string guildId, std::string guildDesc,
                                                                          GuildType guildType, int guildLevel,
                                                                          int logoIndex) {
    // The values go by position: id, desc, open, logo, min_level. The logo comes before the level,
    // the reverse of the parameters, and as both are int a swap would still compile. With
    // guildLevel 20 and logoIndex 5 the request holds logo 5 and min_level 20.
    const ModifyGuildRequest req{guildId, guildDesc, guildType == GuildType::Type_Public, logoIndex, guildLevel};
    try {
        const Json payload = co_await CallFunction("update_group", ToJson(req), true);
        co_return FromJson<ModifyGuildResponse>(payload);
    } catch (const ApiResponseException& error) {
        Log::Exception(error);
        // A description that the server refused: its message says why.
        if (error.GrpcStatusCode == 3) {
            ModifyGuildResponse refused;
            refused.error_code = GuildErrorCode::UNKNOWN;
            refused.msg = error.what();
            co_return refused;
        }
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return std::nullopt;
}

// Reads the guild alone, not the player's relation to it: join_status leaves here as NONE, and the
// listing methods overwrite it.
GuildData NakamaGuildApi::ParseGuildData(const Json& group) {
    GuildData data;
    data.guild_id = group["id"].StringOr();
    data.name = group["name"].StringOr();
    data.desc = group["description"].StringOr();
    // A group without the flag counts as closed, although a fresh GuildData starts as public.
    data.type = group["open"].BoolOr(false) ? GuildType::Type_Public : GuildType::Type_Private;
    data.user_count = group["edge_count"].IntOr(0);
    // The metadata is JSON inside a string and needs a second parse. Empty text keeps the
    // defaults: no bans, no stamps, logo 0.
    if (const std::string meta = group["metadata"].StringOr(); !meta.empty()) {
        data.meta = FromJsonText<GuildMetadata>(meta);
    }
    data.join_status = GuildJoinStatus::NONE;
    return data;
}

// The first match wins: a ban, which has no end here, then a recent leave, then a recent kick. An
// entry whose wait is over does not end the search: a player who left 8 days ago and was kicked 10
// days ago passes the leave test (7 days) but still gets KICK (14 days).
GuildJoinStatus NakamaGuildApi::CheckJoinStatus(const GuildData& guildData) {
    const std::string me = UidController::Instance().Id();
    // The server stamped the leaving or the kick and bars a join by its own clock, which may be days away from the
    // device's: the wait is counted on it, so that the game offers the join when the server takes it.
    const DateTime now = ServerClock::Now();
    const auto& meta = guildData.meta;
    if (std::ranges::find(meta.ban_users, me) != meta.ban_users.end()) return GuildJoinStatus::BAN;
    if (const auto left = meta.leave_users.find(me); left != meta.leave_users.end()) {
        // The wait ends at the exact moment: after leaving at noon on day 10, the player gets
        // LEAVE until just before noon on day 17, and no longer at noon.
        if (now < FromUnixSeconds(left->second).AddDays(LEAVE_DAYS)) return GuildJoinStatus::LEAVE;
    }
    if (const auto kicked = meta.kick_users.find(me); kicked != meta.kick_users.end()) {
        if (now < FromUnixSeconds(kicked->second).AddDays(KICK_DAYS)) return GuildJoinStatus::KICK;
    }
    return GuildJoinStatus::NONE;
}

Task<std::optional<ListGuildResponse>> NakamaGuildApi::ListGroupsOf(std::string uid, int limit) {
    if (!co_await Authenticated()) co_return std::nullopt;
    try {
        const Json reply = co_await Client().CallAsync(Session().Session(), "group/list_user",
                                                       Json::Object({{"user_id", uid}, {"limit", limit}}));
        ListGuildResponse response;
        // A user without guilds gets an empty list, not an absent one. SearchGuildAsync relies on
        // this when it reads own->data without a test.
        response.data.emplace();
        for (const Json& entry : reply["user_groups"].Items()) {
            GuildData data = ParseGuildData(entry["group"]);
            // Any state but the pending one counts as membership, so leaders, sub-leaders and
            // members all become ACCEPT.
            data.join_status =
                entry["state"].IntOr(0) == PendingState ? GuildJoinStatus::REQUEST : GuildJoinStatus::ACCEPT;
            response.data->push_back(std::move(data));
        }
        co_return response;
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return std::nullopt;
}

Task<std::optional<ListGuildResponse>> NakamaGuildApi::ListGuildAsync(int limit) {
    return ListGroupsOf(UidController::Instance().Id(), limit);
}

// Asks for one group at most. The join_status in the result is the relation of the given user to
// it, not the player's, and may be REQUEST.
Task<std::optional<ListGuildResponse>> NakamaGuildApi::ListUserGroupsAsync(std::string uid) {
    return ListGroupsOf(std::move(uid), 1);
}

// Puts a backslash before the wildcards % and _ and before the backslash itself, then wraps the
// text in % to match anywhere in a name: "a_1%" becomes "%a\_1\%%". Going byte by byte does not
// harm UTF-8 names, whose multi-byte characters hold no ASCII bytes.
std::string NakamaGuildApi::NamePattern(const std::string& name) {
    std::string escaped;
    for (const char c : name) {
        if (c == '%' || c == '_' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return "%" + escaped + "%";
}

Task<std::optional<ListGuildResponse>> NakamaGuildApi::SearchGuildAsync(std::string name, int limit) {
    // The player's own guilds come first, since their status has to replace what the metadata
    // says. Without them no status would be reliable, so the search gives up.
    const auto own = co_await ListGuildAsync(limit);
    if (!own) co_return std::nullopt;
    try {
        Json body = Json::Object({{"limit", limit}});
        if (name.empty()) {
            // The limit also sets the member filter: a limit of 30 sends 29, one below
            // DataGuild::GetMaxMember.
            body.Set("members", limit - 1);
        } else {
            body.Set("name", NamePattern(name));
        }
        const Json reply = co_await Client().CallAsync(Session().Session(), "group/list", body);
        ListGuildResponse response;
        response.data.emplace();
        for (const Json& group : reply["groups"].Items()) {
            GuildData data = ParseGuildData(group);
            const auto mine = std::ranges::find_if(
                *own->data, [&](const GuildData& ownGuild) { return ownGuild.guild_id == data.guild_id; });
            if (mine != own->data->end()) {
                // The record from the player's own listing is taken, with its REQUEST or ACCEPT.
                // An old leave or kick stamp in the metadata therefore cannot hide a membership or
                // a request.
                response.data->push_back(*mine);
            } else {
                data.join_status = CheckJoinStatus(data);
                response.data->push_back(std::move(data));
            }
        }
        co_return response;
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return std::nullopt;
}

// Joins two replies: group_info gives the guild, group/users its members. A failure of either one
// yields no partial result.
Task<std::optional<GuildInfoResponse>> NakamaGuildApi::GuildInfoAsync(GuildInfoRequest req) {
    if (!co_await Authenticated()) co_return std::nullopt;
    try {
        const Json payload = co_await CallFunction("group_info", ToJson(req), true);
        auto response = FromJson<GuildInfoResponse>(payload);
        const Json users = co_await Client().CallAsync(
            Session().Session(), "group/users", Json::Object({{"group_id", req.guild_id}, {"limit", MemberListLimit}}));
        // Drops any members that came with group_info, so that none appears twice beside those
        // read below.
        response.member_list.clear();
        for (const Json& entry : users["group_users"].Items()) {
            const int state = entry["state"].IntOr(0);
            // Applicants are not members yet and must not reach GetGuildMemberType, which would
            // call them Member.
            if (state == PendingState) continue;
            const auto user = FromJson<ApiUser>(entry["user"]);
            // A user whose metadata gives no value still appears in the list, with default
            // numbers.
            const auto meta =
                NakamaSessionApi::GetUserMetadata(user.Metadata).value_or(NakamaSessionApi::UserMetadata{});
            GuildInfoMemberListData member;
            member.uid = user.Id;
            member.nickname = user.Username;
            member.level = meta.Level;
            member.assist_count = meta.Assist_Count;
            member.helped_count = meta.Helped_Count;
            member.request_message_key = meta.Request_Message_Key;
            member.user_pic = meta.Profile_Image;
            member.type = GetGuildMemberType(state);
            response.member_list.push_back(std::move(member));
        }
        co_return response;
    } catch (const ApiResponseException& error) {
        if (error.IsSessionLost()) {
            // The request is not repeated here: the caller gets an empty optional and has to ask
            // again.
            Session().Reauthenticate();
        } else if (error.StatusCode >= 400 && error.StatusCode < 500 && !error.IsPaced()) {
            // The server itself answered, and has no such guild to show; a proxy's or a busy server's fault says
            // nothing of the guild.
            Log::Warning(error.what());
            GuildInfoResponse refused;
            refused.error_code = GuildErrorCode::NOT_EXIST_GUILD;
            co_return refused;
        }
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    // No answer about the guild itself, as opposed to NOT_EXIST_GUILD above: callers must not take
    // this for a guild that is gone.
    co_return std::nullopt;
}

// The enum's values are one above the server's states (state 0 is Leader = 1), so a cast would
// give wrong ranks.
GuildMemberType NakamaGuildApi::GetGuildMemberType(int guildState) {
    switch (guildState) {
        case 0: return GuildMemberType::Leader;
        case 1: return GuildMemberType::SubLeader;
        default: return GuildMemberType::Member;
    }
}

Task<GuildErrorCode> NakamaGuildApi::LeaveGuildAsync(std::string guildId, bool lastUser) {
    try {
        // The caller decides lastUser. True removes the whole guild, so it has to rest on a
        // current member count.
        co_await Client().CallAsync(Session().Session(), lastUser ? "group/delete" : "group/leave",
                                    Json::Object({{"group_id", guildId}}));
        // Success is SUCCESS (200) here but NONE (0) in JoinGuildAsync; a caller has to compare
        // with the value of the method it called.
        co_return GuildErrorCode::SUCCESS;
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return GuildErrorCode::UNKNOWN;
}

Task<GuildErrorCode> NakamaGuildApi::JoinGuildAsync(std::string guildId) {
    try {
        co_await Client().CallAsync(Session().Session(), "group/join", Json::Object({{"group_id", guildId}}));
        co_return GuildErrorCode::NONE;
    } catch (const ApiResponseException& error) {
        // The server's refusal is an answer, which the caller toasts, and no fault of the game.
        Log::Warning(error.what());
        // Code 3 on a join is reported as a full guild; every other refusal falls through to
        // UNKNOWN.
        if (error.GrpcStatusCode == 3) co_return GuildErrorCode::MAX_GUILD_USER_COUNT;
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return GuildErrorCode::UNKNOWN;
}

// The shared path of accepting, promoting, demoting, banning and kicking. The endpoints take a
// list of users, so the one id is wrapped in an array. False covers a refusal and a lost
// connection alike.
Task<bool> NakamaGuildApi::MemberOperation(std::string operation, std::string guildId, std::string targetUid) {
    try {
        Json ids = Json::Array();
        ids.Push(targetUid);
        co_await Client().CallAsync(Session().Session(), operation,
                                    Json::Object({{"group_id", guildId}, {"user_ids", ids}}));
        co_return true;
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return false;
}

Task<bool> NakamaGuildApi::GuildAcceptJoinUserAsync(std::string guildId, std::string targetUid) {
    return MemberOperation("group/add", std::move(guildId), std::move(targetUid));
}

Task<bool> NakamaGuildApi::GuildRejectJoinUserAsync(RejectJoinUserRequest req) {
    try {
        // Unlike the other member actions this is a server function, and its reply need not carry
        // a payload.
        co_await CallFunction("reject_join_user", ToJson(req), false);
        co_return true;
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return false;
}

Task<bool> NakamaGuildApi::GuildSetUserCoLeaderAsync(std::string guildId, std::string targetUid) {
    return MemberOperation("group/promote", std::move(guildId), std::move(targetUid));
}

Task<bool> NakamaGuildApi::GuildSetUserNormalAsync(std::string guildId, std::string targetUid) {
    return MemberOperation("group/demote", std::move(guildId), std::move(targetUid));
}

Task<bool> NakamaGuildApi::GuildBanUserAsync(std::string guildId, std::string targetUid) {
    return MemberOperation("group/ban", std::move(guildId), std::move(targetUid));
}

Task<bool> NakamaGuildApi::GuildKickUserAsync(std::string guildId, std::string targetUid) {
    return MemberOperation("group/kick", std::move(guildId), std::move(targetUid));
}

// Emptiness has two levels: no response when the sign-in or the call failed, and a response whose
// Data may itself be absent. Callers have to test both.
Task<std::optional<GuildNotificationsResponse>> NakamaGuildApi::GetGuildNotifications() {
    if (!co_await Authenticated()) co_return std::nullopt;
    try {
        const Json payload = co_await CallFunction("group_notifications", Json::Object(), true);
        co_return FromJson<GuildNotificationsResponse>(payload);
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return std::nullopt;
}

}  // namespace orvale
