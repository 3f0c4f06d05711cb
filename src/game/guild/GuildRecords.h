#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// Open guilds take a joiner at once; closed ones file a request that a leader or sub-leader answers.
ORVALE_ENUM(GuildType, Type_Public = 0, Type_Private = 1);
/// The player's relation to one listed guild. Only NONE lets the player ask to join.
ORVALE_ENUM(GuildJoinStatus, NONE = 0, REQUEST = 1, ACCEPT = 2, REJECT = 3, BAN = 4, LEAVE = 5, KICK = 6);
ORVALE_ENUM(GuildMemberType, Leader = 1, SubLeader = 2, Member = 3);

struct GuildData;
struct GuildInfoMemberListData;
struct GuildInfoResponse;
struct GuildEnergyData;
struct GetHelpMembers;

/// Called with the new selection of a member or a logo. Cells hold it only while they show the record.
using SelectedChangedDelegate = std::function<void(bool)>;

/// A record that a list selects: a member or a logo.
struct SelectableRecord {
    SelectedChangedDelegate selectedChanged;

    bool Selected() const { return _selected; }
    /// Tells `selectedChanged` of a change.
    void SetSelected(bool selected);
    /// Clears the selection without a call back.
    void Init() { _selected = false; }

private:
    bool _selected = false;
};

/// A guild as a list shows it.
struct DataGuild {
    static constexpr int GetMaxMember = 30;

    std::string Name;
    /// The term of the name of a guild of the townsfolk, which each player reads in their own language; empty for a
    /// player's guild, whose name is shown as its founder wrote it.
    std::string NameKey;
    std::string UniqueID;
    int Logo = 0;
    int MaxMember = GetMaxMember;
    int MemberCnt = 0;
    int MinimumLevel = 0;
    int GuildScore = 0;
    std::string Comment;
    GuildType Type = GuildType::Type_Public;
    GuildJoinStatus JoinStatus = GuildJoinStatus::NONE;
    std::string Updatedat;
    std::string CreatedAt;
    /// Member id to the second at which that member joined; shared with the server record it came from.
    std::shared_ptr<std::map<std::string, int>> MembersJoinLog;

    DataGuild() = default;
    explicit DataGuild(const GuildData& data);

    /// The name as the player reads it.
    std::string ShownName() const;
};

/// A guild of the townsfolk, under the name that the server keeps and searches, and the term of the name that each
/// player reads: the "ResidentGuildDesign" table.
struct ResidentGuildDesign {
    std::string Key;
    std::string Name;
    std::string NameKey;
    ORVALE_FIELDS(Key, Name, NameKey)
};

/// The townsfolk's guilds keep one name on the server, which other games read whatever their language, and show it
/// in each player's: a name shown is looked up and told apart as the player reads it.
namespace ResidentGuildNames {

/// The name that a guild shows, from its stored name and the term that the server keeps beside it for the townsfolk's.
std::string Shown(const std::string& name, const std::string& nameKey);
/// The stored names of the townsfolk's guilds whose shown name holds the searched text, where the stored name does
/// not: a search for them by the name that the player reads.
std::vector<std::string> StoredNamesShownAs(std::string_view searched);
/// Whether a name is, as the player reads it, that of a guild of the townsfolk in another language than its stored
/// one, which a new guild may not take.
bool IsShownName(std::string_view name);

}  // namespace ResidentGuildNames

/// One member of the joined or looked-up guild.
struct GuildMemberData : SelectableRecord {
    std::string Name;
    std::string UID;
    int Level = 0;
    int ProfileImage = 0;
    /// Energy helps the member has given.
    int Help = 0;
    /// Helps that the member's latest energy request has received.
    int HelpedCount = 0;
    std::string RequestMessageKey;
    GuildMemberType Type = GuildMemberType::Member;

    GuildMemberData() = default;
    explicit GuildMemberData(const GuildInfoMemberListData& data);
};

/// One of the 42 logos a guild can wear.
struct GuildLogoData : SelectableRecord {
    int LogoIndex = 0;

    GuildLogoData() = default;
    explicit GuildLogoData(int logoIndex) : LogoIndex(logoIndex) {}
};

/// A guild with its members, leaders first. Members are shared so that a screen may keep one while the list is
/// replaced.
struct GuildInfoData {
    std::shared_ptr<DataGuild> guild;
    std::vector<std::shared_ptr<GuildMemberData>> listGuildMember;

    GuildInfoData() = default;
    explicit GuildInfoData(const GuildInfoResponse& response);

    /// The member order: leader, sub-leaders, members, each by level from the highest. True when a goes first.
    static bool Compare(const GuildMemberData& a, const GuildMemberData& b);
    /// A stable sort by Compare.
    static void Sort(std::vector<std::shared_ptr<GuildMemberData>>& members);
};

/// An energy help the player's request received and the player has not claimed. Kept in memory only.
struct GetHelpMembers {
    /// The chat key of the player's own request.
    std::string message_id;
    /// That request's creation time, Unix milliseconds.
    int64_t request_timestamp = 0;
    std::string sender_uid;
    std::string nickname;
    int user_pic = 0;
    /// The chat key of the help message itself.
    std::string message_key;
    ORVALE_FIELDS(message_id, request_timestamp, sender_uid, nickname, user_pic, message_key)

    GetHelpMembers() = default;
    GetHelpMembers(std::string key, int64_t timestamp, std::string uid, std::string name, int pic,
                   std::string messageKey)
        : message_id(std::move(key)),
          request_timestamp(timestamp),
          sender_uid(std::move(uid)),
          nickname(std::move(name)),
          user_pic(pic),
          message_key(std::move(messageKey)) {}
};

struct GetHelpInfoRequest {
    int64_t request_timestamp = 0;
    std::string sender_uid;
    GetHelpInfoRequest(int64_t timestamp, std::string uid) : request_timestamp(timestamp), sender_uid(std::move(uid)) {}
    /// "<timestamp>:<user id>".
    std::string ToString() const;
};

/// The conversions from what the server sends to the records above.
namespace GameGuildUtils {

std::vector<DataGuild> ConvertData(const std::vector<GuildData>& guilds);
GuildInfoData ConvertData(const GuildInfoResponse& response);
std::vector<std::shared_ptr<GuildMemberData>> ConvertData(const std::vector<GuildInfoMemberListData>& members);
std::vector<GuildEnergyData> ConvertData(const std::vector<GetHelpMembers>& helps);

}  // namespace GameGuildUtils

}  // namespace orvale
