#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/GuildRecords.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/guild/bingo/GuildBingoRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvale {

class UserData;
class IIndicator;

/// The guild feature's state for one game scene: the last guild list, the joined guild and its members, the logos,
/// everything that arrived in the guild's chat, and the counts behind the red badges. It checks no roles: the
/// screens offer what the player's role allows, and the server refuses the rest.
class GuildController final : public Object {
public:
    static inline const Vec2 GUILD_NOTICE_POS{0, 0};
    static constexpr int GUILD_LOG = 42;
    /// The main quest that opens guilds.
    static constexpr int OpenQuestId = 200004;
    static inline Ref<GuildController> Instance;

    GuildController(UserData& userData, IIndicator& indicator);
    /// The bingo card belongs to the game scene: a return to the title forgets it.
    ~GuildController() override;

    // State.
    std::vector<DataGuild> guildList;
    GuildInfoData guildInfoData;
    ReactiveProperty<int> JoinRequestCnt{0};
    ReactiveProperty<int> PendingShowCnt{0};

    const std::vector<std::shared_ptr<GuildLogoData>>& GuildLogoList() const { return _guildLogoList; }
    const std::vector<std::shared_ptr<GuildMemberData>>& GuildMemberList() const {
        return guildInfoData.listGuildMember;
    }
    /// Keyed by chat message id, or by notification id for join requests; not in time order.
    std::map<std::string, GuildChatEntry>& DicGuildChatList() { return _dicGuildChatList; }

    // Members.
    GuildMemberType FindMemberType(const std::string& uid) const;
    int FindMemberLevel(const std::string& uid) const;
    int FindMemberPic(const std::string& uid) const;
    /// A sender's picture: the member list's, or the one their line carried when they are not in it.
    int MemberPicture(const std::string& uid, int carried) const;
    /// Another member's line came with this picture: a sender the list lacks, or whose picture has changed, has the
    /// member list read again, and the chat redrawn with it.
    void FollowSender(const GuildChatEntry& entry);
    int FindMemberHelpedCount(const std::string& uid, const std::string& requestMessageKey) const;
    std::vector<std::shared_ptr<GuildMemberData>> FindMembersByType(GuildMemberType type) const;
    bool IsInMember(const std::string& uid) const;
    /// Empties the member and chat lists; the guild record stays.
    void InitGuildInfo();

    // The chat list.
    /// Whether the user already has a join request in the chat, or is a member.
    bool AbleJoinRequestUser(const std::string& uid) const;
    void RemoveJoinReq(const std::string& uid);
    void CheckJoinRequestCnt();
    void RemoveEnergyReq(const std::string& uid);
    std::shared_ptr<GuildChatEnergyData> FindEnergyRequestUser(const SendExtraArgs& args) const;
    std::shared_ptr<GuildChatPackageData> FindPackage(const SendExtraArgs& args) const;
    /// Members see no join requests, nor packages bought before they joined.
    void GuildChatRefresh();

    // What asks for the player's attention.
    void AddPendingShow(const IGuildChatData& entry);
    void CheckPendingShow();
    void ShownAllPendingShow();

    // The gate.
    bool IsGuildOpened() const;
    Stream<bool> ObsGuildOpened() const;

    static bool IsEmoticon(const std::string& text);
    /// The background sprite of a logo, 1 to 42.
    static std::string ImageName(int index);
    static std::string GetGuildToastMessageKey(GuildErrorCode code);

    // Server operations. Each may be started and forgotten.
    /// False when no list could be read: `guildList` then stays as it was.
    Task<bool> ReqGuildList(bool hasRecommended);
    /// False when the search could not be made: the list stays as it was.
    Task<bool> ReqGuildSearchList(std::string guildName);
    /// Without an id, the joined guild. True when the guild came; otherwise the toast was shown.
    Task<bool> ReqGuildInfo(std::string guildID);
    Task<> GetGuildInfo(std::string guildID);
    Task<bool> ReqCheckUserCanJoin(std::string uid);
    Task<> ReqGuildJoin(std::string guildID);
    /// True when the player has left (or, as the last member, deleted) the guild.
    Task<bool> ReqGuildLeave();
    void JoinToGuild(const std::string& id);
    Task<bool> ReqAcceptJoinUser(std::string targetID, std::string notificationId);
    Task<bool> ReqRejectJoinUser(RejectJoinUserRequest req, std::string notificationId);
    Task<bool> ReqSubLeader(std::string guildID, std::string targetUserID);
    Task<bool> ReqSubLeaderCancle(std::string guildID, std::string targetUserID);
    Task<bool> ReqKick(std::string guildID, std::string targetUserID);
    Task<bool> ReqBan(std::string guildID, std::string targetUserID);
    Task<bool> ConsumeNotifications(std::vector<std::string> ids);

    // The guild bingo.
    void Init_Bingo();
    Task<> TrySetBingoData();
    bool IsBingoEmpty() const;
    Task<std::optional<GuildBingoPreviewData>> PostGuildBingoPreviewInfo();
    Task<std::shared_ptr<GuildBingoData>> PostGuildBingoInfo();
    Task<std::shared_ptr<GuildBingoRankData>> PostGuildBingoRank();

    /// Reads the joined guild's members again, for a join or leave heard in the chat or a sender it does not know.
    Task<> ReloadMembers();

    /// The player's guild as the save keeps it, for while the server is away: the id, the emblem, and the card
    /// unless one has been read in this scene. False when the save knows of no guild.
    bool ShowSavedGuild();

private:
    /// Keeps a card of the joined guild that holds the player, or forgets the one kept when it does not.
    void KeepJoinedGuild(const GuildInfoResponse& card);
    /// The guild that the server has just taken the player into, kept in the save at once with the player as its
    /// one known member, until its details are read back.
    void KeepJoinedAsNewcomer(const GuildData& guild);
    void ForgetJoinedGuild();
    /// After a join that the server did not answer: reads the guild's pages again once it answers.
    void FollowUnansweredJoin();
    Task<bool> ReadTheUnansweredJoin();

public:
private:
    static std::string MyId();

    UserData& _userData;
    IIndicator& _indicator;
    std::vector<std::shared_ptr<GuildLogoData>> _guildLogoList;
    std::map<std::string, GuildChatEntry> _dicGuildChatList;
    /// False while the player has not seen the entry.
    std::map<std::string, bool> _pendingShowDict;
    /// "<uid>#<picture>" of the senders the member list was read again for.
    std::set<std::string> _followedSenders;
    bool _reloadingMembers = false;
    /// The guild whose card was asked last, and how many have been asked: an answer overtaken by a later question of
    /// another guild's is that of a card no longer on its way.
    std::string _infoAskedId;
    uint64_t _infoAsked = 0;
    bool _reloadMembersAgain = false;
};

/// Holds nothing; kept for the start-up hook.
class GuildConfigController {
public:
    GuildConfigController() = default;
    static void CleanUp() {}
};

}  // namespace orvale
