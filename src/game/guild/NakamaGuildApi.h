#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/guild/GuildRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

/// What the server keeps on every guild, as JSON text.
struct GuildMetadata {
    int logo = 0;
    int min_level = 0;
    int guild_score = 0;
    std::vector<std::string> blk_v2;
    std::vector<std::string> ban_users;
    /// User id to the second at which that user last left, or was kicked, or joined.
    std::map<std::string, int> leave_users;
    std::map<std::string, int> kick_users;
    std::shared_ptr<std::map<std::string, int>> member_logs;
    /// The term of the name of a guild of the townsfolk (ResidentGuildNames); a player's guild has none.
    std::string name_key;
    ORVALE_FIELDS(logo, min_level, guild_score, OmitEmpty(blk_v2), OmitEmpty(ban_users), OmitEmpty(leave_users),
                  OmitEmpty(kick_users), member_logs, OmitEmpty(name_key))
};

/// A guild as the server describes it.
struct GuildData {
    std::string guild_id;
    std::string name;
    GuildType type = GuildType::Type_Public;
    int user_count = 0;
    std::string desc;
    GuildJoinStatus join_status = GuildJoinStatus::NONE;
    GuildMetadata meta;
    ORVALE_FIELDS(guild_id, name, type, user_count, desc, join_status, meta)
};

struct GuildInfoMemberListData {
    std::string nickname;
    int level = 0;
    int assist_count = 0;
    int helped_count = 0;
    std::string request_message_key;
    std::string uid;
    GuildMemberType type = GuildMemberType::Member;
    int user_pic = 0;
    ORVALE_FIELDS(nickname, level, assist_count, helped_count, request_message_key, uid, type, user_pic)
};

/// A request to join the guild, as the server keeps it for its leader and sub-leaders.
struct GuildNotificationData {
    std::string Id;
    int Code = 0;
    std::string Sender_Id;
    std::string Sender_Name;
    std::string Send_Time;
    std::string Content;
    int Sender_Profile_Image = 0;
    ORVALE_FIELDS(Id, Code, Sender_Id, Sender_Name, Send_Time, Content, Sender_Profile_Image)

    /// Send_Time in Unix milliseconds.
    int64_t Key() const;
};

/// The results of guild operations; the guild controller turns each into a toast.
ORVALE_ENUM(GuildErrorCode, NONE = 0, UNKNOWN = 1, SUCCESS = 200, NOT_EXIST_USER = 9001, NOT_EXIST_GUILD = 9002,
            NOT_GUILD_USER = 9003, UNAUTHORIZED_GUILD_ACTION = 9004, MAX_GUILD_USER_COUNT = 9005,
            MAX_FREE_LIFE_COUNT = 9006, REQUEST_LIFE_COOL_TIME = 9007, NOT_EXIST_MESSAGE = 9008,
            MAX_RECEIVE_COUNT = 9009, ALREADY_SEND_HELP = 9010, NOT_EXIST_MESSAGE_TYPE = 9011,
            ALREADY_REQUEST_MESSAGE = 9012, BAN_GUILD_USER = 9013, ALREADY_JOINED_GUILD_USER = 9014,
            GUILD_NAME_IN_USE = 9015);

/// A reply without error_code is a success.
struct AbstractResponse {
    GuildErrorCode error_code = GuildErrorCode::SUCCESS;
    std::string msg;
};

struct CreateGuildRequest {
    std::string name;
    std::string desc;
    bool open = true;
    GuildMetadata meta;
    ORVALE_FIELDS(name, desc, open, meta)
};
struct ModifyGuildRequest {
    std::string id;
    std::string desc;
    bool open = true;
    int logo = 0;
    int min_level = 0;
    ORVALE_FIELDS(id, desc, open, logo, min_level)
};
struct GuildInfoRequest {
    std::string guild_id;
    ORVALE_FIELDS(guild_id)
};
struct RejectJoinUserRequest {
    std::string guild_id;
    std::string uid;
    std::string target_uid;
    ORVALE_FIELDS(guild_id, uid, target_uid)
};

struct CreateGuildResponse : AbstractResponse {
    std::string guild_id;
    ORVALE_FIELDS(error_code, msg, guild_id)
};
struct ModifyGuildResponse : AbstractResponse {
    GuildData data;
    ORVALE_FIELDS(error_code, msg, data)
};
struct GuildInfoResponse : AbstractResponse {
    GuildData data;
    std::vector<GuildInfoMemberListData> member_list;
    ORVALE_FIELDS(error_code, msg, data, member_list)
};
struct GuildNotificationsResponse : AbstractResponse {
    std::optional<std::vector<GuildNotificationData>> Data;
    ORVALE_FIELDS(error_code, msg, Data)
};
/// Made by the client from group listings.
struct ListGuildResponse : AbstractResponse {
    std::optional<std::vector<GuildData>> data;
};

/// The guild features' calls to the game server. Each turns every failure into a logged line and a failure result.
class NakamaGuildApi final : public Object {
public:
    static constexpr int LEAVE_DAYS = 7;
    static constexpr int KICK_DAYS = 14;

    using EnumErrorCode = GuildErrorCode;
    using AbstractResponse = orvale::AbstractResponse;
    using CreateGuildRequest = orvale::CreateGuildRequest;
    using ModifyGuildRequest = orvale::ModifyGuildRequest;
    using GuildInfoRequest = orvale::GuildInfoRequest;
    using RejectJoinUserRequest = orvale::RejectJoinUserRequest;
    using CreateGuildResponse = orvale::CreateGuildResponse;
    using ModifyGuildResponse = orvale::ModifyGuildResponse;
    using GuildInfoResponse = orvale::GuildInfoResponse;
    using GuildNotificationsResponse = orvale::GuildNotificationsResponse;
    using ListGuildResponse = orvale::ListGuildResponse;

    static NakamaGuildApi& Instance();

    Task<std::optional<CreateGuildResponse>> CreateGuildAsync(CreateGuildRequest req);
    Task<std::optional<ModifyGuildResponse>> ModifyGuildAsync(std::string guildId, std::string guildDesc,
                                                              GuildType guildType, int guildLevel, int logoIndex);
    /// A group of the server's built-in listings.
    static GuildData ParseGuildData(const Json& group);
    static GuildJoinStatus CheckJoinStatus(const GuildData& guildData);
    Task<std::optional<ListGuildResponse>> ListGuildAsync(int limit);
    Task<std::optional<ListGuildResponse>> ListUserGroupsAsync(std::string uid);
    /// Recommendations for an empty name; otherwise the guilds whose names hold it.
    Task<std::optional<ListGuildResponse>> SearchGuildAsync(std::string name, int limit);
    Task<std::optional<GuildInfoResponse>> GuildInfoAsync(GuildInfoRequest req);
    static GuildMemberType GetGuildMemberType(int guildState);
    /// Deletes the guild instead when the player is its last member.
    Task<EnumErrorCode> LeaveGuildAsync(std::string guildId, bool lastUser);
    /// NONE when the server took the join (a member of an open guild, a request to a closed one).
    Task<EnumErrorCode> JoinGuildAsync(std::string guildId);
    Task<bool> GuildAcceptJoinUserAsync(std::string guildId, std::string targetUid);
    Task<bool> GuildRejectJoinUserAsync(RejectJoinUserRequest req);
    Task<bool> GuildSetUserCoLeaderAsync(std::string guildId, std::string targetUid);
    Task<bool> GuildSetUserNormalAsync(std::string guildId, std::string targetUid);
    Task<bool> GuildBanUserAsync(std::string guildId, std::string targetUid);
    Task<bool> GuildKickUserAsync(std::string guildId, std::string targetUid);
    Task<std::optional<GuildNotificationsResponse>> GetGuildNotifications();

    /// The server's name pattern for a typed name: its own wildcards match only themselves.
    static std::string NamePattern(const std::string& name);

private:
    Task<bool> Authenticated();
    /// The payload of a function's reply, or an error that names the function and quotes the reply.
    Task<Json> CallFunction(std::string function, Json payload, bool needsPayload);
    Task<std::optional<ListGuildResponse>> ListGroupsOf(std::string uid, int limit);
    Task<bool> MemberOperation(std::string operation, std::string guildId, std::string targetUid);
};

}  // namespace orvale
