/*
 * Keeps the joined guild, its members and its chat entries in memory, and a copy of the guild's
 * card in the save for when the server cannot be reached. The server calls fill guildInfoData and
 * pass each card of the joined guild to KeepJoinedGuild; ShowSavedGuild reads the kept one back.
 * Member lookups go through FindMember over the current list. The chat list and the seen marks
 * share their keys, and CheckPendingShow works out the unseen count from both, so code that
 * changes either has to call it for the count to follow.
 */
#include "game/guild/GuildController.h"

#include "engine/base/JsonMapping.h"
#include "engine/core/Log.h"

#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestController.h"

#include <algorithm>
#include <array>

namespace orvale {
namespace {

// Both types are treated alike when a request is looked up or removed.
bool IsEnergyEntry(const IGuildChatData& entry) {
    return entry.Type == ChatType::Energy || entry.Type == ChatType::EnergyRequest;
}

/// Text lines of others and every energy request call for attention by themselves.
bool CountsAsUnseen(ChatType type) {
    switch (type) {
        case ChatType::Left:
        case ChatType::Energy:
        case ChatType::LeftLeader:
        case ChatType::EnergyRequest:
        case ChatType::LeftSubLeader: return true;
        default: return false;
    }
}

}  // namespace

// The bingo read begun at the end is not waited for, so the controller is ready before the card
// has come.
GuildController::GuildController(UserData& userData, IIndicator& indicator)
    : _userData(userData), _indicator(indicator) {
    Instance = this;
    for (int logo = 1; logo <= GUILD_LOG; ++logo) _guildLogoList.push_back(std::make_shared<GuildLogoData>(logo));
    auto& tutorial = _userData.Guild->CurrentTutorialIndex;
    // Only a stored step of 0 is moved on, so a player already further along keeps their place.
    if (tutorial.Value() == 0 && GuildIdController::Instance().IsGuildJoined) tutorial.SetValue(6);
    // A player who leaves, is sent away or finds their guild gone is in none: the save forgets its card.
    GuildIdController::Instance().ReactiveId.Skip(1).Subscribe(this, [this](const std::string& id) {
        // Skip(1) drops the first id delivered, so an id that is empty at the start does not wipe
        // the save. ShowSavedGuild relies on that when it fills an empty id from the saved card.
        if (id.empty()) ForgetJoinedGuild();
    });
    Init_Bingo();
}

// Gives up without changing anything when the save is empty, cannot be parsed, has no guild id or
// names another guild than the one already known.
bool GuildController::ShowSavedGuild() {
    const std::string& saved = _userData.Guild->JoinedGuild;
    if (saved.empty()) return false;
    GuildInfoResponse card;
    try {
        card = FromJson<GuildInfoResponse>(Json::Parse(saved));
    } catch (const std::exception& error) {
        Log::Warning(std::string("The saved guild cannot be read: ") + error.what());
        return false;
    }
    if (card.data.guild_id.empty()) return false;
    GuildIdController& joined = GuildIdController::Instance();
    // An id already set wins over the save; the saved one only fills a gap.
    if (joined.Id.empty()) joined.SetId(card.data.guild_id);
    else if (joined.Id != card.data.guild_id) return false;
    // Details of the same guild already in memory may be newer than the save, so they are left
    // alone.
    if (!guildInfoData.guild || guildInfoData.guild->UniqueID != card.data.guild_id)
        guildInfoData = GameGuildUtils::ConvertData(card);
    // The emblem comes from the details in memory, which may be newer than the saved card.
    if (guildInfoData.guild) joined.SetLogo(guildInfoData.guild->Logo);
    return true;
}

void GuildController::KeepJoinedGuild(const GuildInfoResponse& card) {
    // An empty member list counts as not holding the player, so such a card wipes the kept one and
    // the saved chat lines.
    const bool holdsMe = std::ranges::any_of(card.member_list, [](const auto& member) { return member.uid == MyId(); });
    if (!holdsMe) return ForgetJoinedGuild();
    _userData.Guild->JoinedGuild = ToJsonText(card);
}

void GuildController::KeepJoinedAsNewcomer(const GuildData& guild) {
    // A card of this guild already read back is the better one.
    if (const std::string& saved = _userData.Guild->JoinedGuild; !saved.empty()) {
        // A saved card that cannot be parsed is passed over here and replaced by the new one
        // below.
        try {
            if (FromJson<GuildInfoResponse>(Json::Parse(saved)).data.guild_id == guild.guild_id) return;
        } catch (const std::exception&) {
        }
    }
    GuildInfoResponse card;
    card.error_code = GuildErrorCode::SUCCESS;
    card.data = guild;
    GuildInfoMemberListData me;
    me.uid = MyId();
    me.level = _userData.Level.Value();
    // Without profile data the name and picture keep the record's defaults; the uid and level are
    // enough for the card.
    if (_userData.ProfileData) {
        me.nickname = _userData.ProfileData->NickName.Value();
        me.user_pic = _userData.ProfileData->Profile.Value();
    }
    // The player has to be in the list before KeepJoinedGuild is called, or it would forget the
    // guild instead of keeping it.
    card.member_list.push_back(me);
    KeepJoinedGuild(card);
    // A game quit or killed before the guild's details are read back still knows the guild it joined.
    if (UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
}

// The chat lines go with the card, so the next guild does not start with the last one's talk. This
// changes the save data in memory and does not itself call Save.
void GuildController::ForgetJoinedGuild() {
    _userData.Guild->JoinedGuild.clear();
    _userData.Guild->ChatLines.clear();
}

GuildController::~GuildController() { GuildBingoPopup::ForgetEvent(); }

std::string GuildController::MyId() { return UidController::Instance().Id(); }

namespace {

// Returns the first member with this uid, or null when there is none. Null entries in the list are
// skipped.
template <class Members>
std::shared_ptr<GuildMemberData> FindMember(const Members& members, const std::string& uid) {
    const auto found = std::ranges::find_if(members, [&](const auto& member) { return member && member->UID == uid; });
    return found == members.end() ? nullptr : *found;
}

}  // namespace

GuildMemberType GuildController::FindMemberType(const std::string& uid) const {
    const auto member = FindMember(GuildMemberList(), uid);
    // A uid that is not in the list reads as a plain Member, so the answer alone does not prove
    // membership; IsInMember does that.
    return member ? member->Type : GuildMemberType::Member;
}

// The player's own level and picture are those the player has now; the list holds what the server had when it came.
int GuildController::FindMemberLevel(const std::string& uid) const {
    const auto member = FindMember(GuildMemberList(), uid);
    // Being in the list comes first: even the player's own level reads 0 while the list lacks
    // them.
    if (!member) return 0;
    return uid == MyId() ? _userData.Level.Value() : member->Level;
}

int GuildController::FindMemberPic(const std::string& uid) const {
    const auto member = FindMember(GuildMemberList(), uid);
    if (!member) return 0;
    // While the profile data is missing, the player's own picture falls back to the list's.
    return uid == MyId() && _userData.ProfileData ? _userData.ProfileData->Profile.Value() : member->ProfileImage;
}

int GuildController::MemberPicture(const std::string& uid, int carried) const {
    // The test is for membership, not for a picture above 0, so a listed member with picture 0
    // gets 0 and not the carried one.
    return FindMember(GuildMemberList(), uid) ? FindMemberPic(uid) : carried;
}

// Say the list has a member with picture 5 and their line carries 7: the list is read again once
// under the key uid#7, and further lines with 7 ask nothing.
void GuildController::FollowSender(const GuildChatEntry& entry) {
    int carried = 0;
    if (const auto line = std::dynamic_pointer_cast<GuildChatData>(entry)) carried = line->SentImage;
    else if (const auto request = std::dynamic_pointer_cast<GuildChatEnergyData>(entry)) carried = request->SentImage;
    // A null entry gives an empty uid and ends at the next line, as do the player's own lines and
    // lines heard while in no guild.
    const std::string uid = entry ? entry->SenderUID : "";
    if (uid.empty() || uid == MyId() || GuildIdController::Instance().Id.empty()) return;
    // A newcomer is read in whatever their picture, even the first one, so that their level shows beside it.
    const auto member = FindMember(GuildMemberList(), uid);
    // A carried value of 0 or less says nothing about the picture, so it is no reason to read a
    // known member again.
    if (member && (carried <= 0 || member->ProfileImage == carried)) return;
    // Asked once for each picture a member is seen with: a list that still disagrees is the server's word.
    if (!_followedSenders.insert(uid + "#" + std::to_string(carried)).second) return;
    ReloadMembers();
}

int GuildController::FindMemberHelpedCount(const std::string& uid, const std::string& requestMessageKey) const {
    const auto member = FindMember(GuildMemberList(), uid);
    // The count belongs to one request. When the member's current key is another, it reads 0, so
    // help given to one request is not shown on the next.
    return member && member->RequestMessageKey == requestMessageKey ? member->HelpedCount : 0;
}

std::vector<std::shared_ptr<GuildMemberData>> GuildController::FindMembersByType(GuildMemberType type) const {
    std::vector<std::shared_ptr<GuildMemberData>> found;
    for (const auto& member : GuildMemberList()) {
        // The pointers are shared with the member list, so a change made through the result shows
        // there too.
        if (member && member->Type == type) found.push_back(member);
    }
    return found;
}

bool GuildController::IsInMember(const std::string& uid) const { return FindMember(GuildMemberList(), uid) != nullptr; }

void GuildController::InitGuildInfo() {
    // The guild record has to stay: ReqGuildLeave still hands it to the analytics after calling
    // this.
    guildInfoData.listGuildMember.clear();
    _dicGuildChatList.clear();
}

bool GuildController::AbleJoinRequestUser(const std::string& uid) const {
    // Entries are used without a null check here and in the other searches, so a null one must
    // never be put in the chat list.
    const bool requested = std::ranges::any_of(_dicGuildChatList, [&](const auto& item) {
        return item.second->Type == ChatType::JoinRequest && item.second->SenderUID == uid;
    });
    return requested || IsInMember(uid);
}

void GuildController::RemoveJoinReq(const std::string& uid) {
    const auto found = std::ranges::find_if(_dicGuildChatList, [&](const auto& item) {
        return item.second->Type == ChatType::JoinRequest && item.second->SenderUID == uid;
    });
    if (found == _dicGuildChatList.end()) return;
    // The mark goes first because its key is read from the entry that the next line destroys.
    _pendingShowDict.erase(found->first);
    _dicGuildChatList.erase(found);
    // Both counts are worked out from the lists, so they are refreshed after the erasing.
    CheckJoinRequestCnt();
    CheckPendingShow();
}

void GuildController::CheckJoinRequestCnt() {
    const auto count = std::ranges::count_if(
        _dicGuildChatList, [](const auto& item) { return item.second->Type == ChatType::JoinRequest; });
    JoinRequestCnt.SetValue(static_cast<int>(count));
}

void GuildController::RemoveEnergyReq(const std::string& uid) {
    const auto found = std::ranges::find_if(_dicGuildChatList, [&](const auto& item) {
        return IsEnergyEntry(*item.second) && item.second->SenderUID == uid;
    });
    // The seen mark may stay behind, since CheckPendingShow walks the chat list and a mark without
    // an entry adds nothing.
    if (found != _dicGuildChatList.end()) _dicGuildChatList.erase(found);
}

std::shared_ptr<GuildChatEnergyData> GuildController::FindEnergyRequestUser(const SendExtraArgs& args) const {
    for (const auto& [key, entry] : _dicGuildChatList) {
        // The request is found by its message key, not by a user. The result is null when no entry
        // has the key, or when the one found is not a GuildChatEnergyData.
        if (IsEnergyEntry(*entry) && entry->RequestMessageKey == args.requestMessageKey) {
            return std::dynamic_pointer_cast<GuildChatEnergyData>(entry);
        }
    }
    return nullptr;
}

std::shared_ptr<GuildChatPackageData> GuildController::FindPackage(const SendExtraArgs& args) const {
    for (const auto& [key, entry] : _dicGuildChatList) {
        // The type is tested along with the key, so another kind of entry with the same key is
        // passed over.
        if (entry->Type == ChatType::Package && entry->RequestMessageKey == args.requestMessageKey) {
            return std::dynamic_pointer_cast<GuildChatPackageData>(entry);
        }
    }
    return nullptr;
}

void GuildController::GuildChatRefresh() {
    const std::string me = MyId();
    // A player missing from the member list also reads as Member, so until the list has come a
    // leader's join requests are removed as well.
    if (FindMemberType(me) != GuildMemberType::Member) return;
    std::erase_if(_dicGuildChatList, [](const auto& item) { return item.second->Type == ChatType::JoinRequest; });
    const auto& guild = guildInfoData.guild;
    // Without a join log, or without the player in it, there is no time to compare with and the
    // packages stay.
    if (!guild || !guild->MembersJoinLog) return;
    const auto joined = guild->MembersJoinLog->find(me);
    if (joined == guild->MembersJoinLog->end()) return;
    const DateTime joinTime = DateTimeOffset::FromUnixTimeSeconds(joined->second).LocalDateTime();
    std::erase_if(_dicGuildChatList, [&](const auto& item) {
        // The comparison is strict: for a player who joined at 12:00:00, a package of 11:59:59
        // goes and one of 12:00:00 stays.
        return item.second->Type == ChatType::Package && item.second->CreateTime < joinTime;
    });
}

void GuildController::AddPendingShow(const IGuildChatData& entry) {
    // An existing mark is left as it is, so an entry that the player has seen does not become
    // unseen when it is added again.
    _pendingShowDict.try_emplace(entry.Key, false);
    CheckPendingShow();
}

void GuildController::CheckPendingShow() {
    // Each entry counts once, and only until the player has seen it: lines of others and energy requests by
    // themselves, the rest once registered.
    int unseen = 0;
    for (const auto& [key, entry] : _dicGuildChatList) {
        const auto registered = _pendingShowDict.find(key);
        const bool seen = registered != _pendingShowDict.end() && registered->second;
        // Take an unmarked Left line, a JoinRequest marked false, a JoinRequest with no mark and
        // an Energy entry marked true: the first two count and the result is 2.
        if (!seen && (CountsAsUnseen(entry->Type) || registered != _pendingShowDict.end())) ++unseen;
    }
    PendingShowCnt.SetValue(unseen);
}

void GuildController::ShownAllPendingShow() {
    // This also reaches marks whose entry is not in the chat list, which the next loop would miss.
    for (auto& [key, seen] : _pendingShowDict) seen = true;
    // Lines that count by themselves may have no mark yet. Without one they would be unseen again
    // at the next CheckPendingShow.
    for (const auto& [key, entry] : _dicGuildChatList) _pendingShowDict[key] = true;
    PendingShowCnt.SetValue(0);
}

bool GuildController::IsGuildOpened() const {
    // Until the quest controller exists, guilds read as closed.
    return QuestController::Instance && QuestController::Instance->IsQuestClear(OpenQuestId);
}

Stream<bool> GuildController::ObsGuildOpened() const {
    // The three sources only say when to look again; none of their values enters the answer. The
    // lambda holds this, so the stream must not be used after the controller is gone.
    return AnyOf(_userData.Level, _userData.Guild->CurrentTutorialIndex, GuildIdController::Instance().ReactiveId)
        .Select([this] { return IsGuildOpened(); });
}

bool GuildController::IsEmoticon(const std::string& text) {
    return text == "Emoticon_1" || text == "Emoticon_2" || text == "Emoticon_3" || text == "Emoticon_4";
}

std::string GuildController::ImageName(int index) {
    static std::map<int, std::string> cache;
    static const std::array<std::pair<const char*, std::vector<int>>, 6> backgrounds{{
        {"ui_badges_pale_blue", {1, 12, 27, 31, 37}},
        {"ui_badges_green", {2, 9, 17, 20, 26, 29, 32, 35, 36, 42}},
        {"ui_badges_deep_blue", {3, 6, 13, 18, 21, 30, 41}},
        {"ui_badges_red", {4, 7, 10, 22, 34, 38}},
        {"ui_badges_orange", {5, 8, 11, 16, 19, 24, 39}},
        {"ui_badges_purple", {14, 15, 23, 25, 28, 33, 40}},
    }};
    // The six lists together hold each logo from 1 to 42 once, so 9 gives ui_badges_green. Raising
    // GUILD_LOG means adding the new numbers to a list, or their name stays empty.
    if (!cache.contains(index) && index >= 1 && index <= GUILD_LOG) {
        for (const auto& [name, logos] : backgrounds) {
            if (std::ranges::find(logos, index) != logos.end()) cache[index] = name;
        }
    }
    const auto found = cache.find(index);
    // A number out of range gives an empty name and is not put in the cache.
    return found == cache.end() ? std::string() : found->second;
}

std::string GuildController::GetGuildToastMessageKey(GuildErrorCode code) {
    // ToastTerm passes these keys to LocFormat as they stand, odd spellings included, so a key and
    // its text have to change together.
    switch (code) {
        case GuildErrorCode::NOT_EXIST_USER: return "GuildErrorMessage_NoneUser";
        case GuildErrorCode::NOT_EXIST_GUILD: return "GuildJoinErrorLost";
        case GuildErrorCode::NOT_GUILD_USER: return "GuildErrorMessage_NotGuildUser";
        case GuildErrorCode::UNAUTHORIZED_GUILD_ACTION: return "GuildErrorMessage_NoPermission";
        case GuildErrorCode::MAX_GUILD_USER_COUNT: return "GuildErrorMessage_MaxUser";
        case GuildErrorCode::MAX_FREE_LIFE_COUNT: return "GuildErrorMessage_MaxEnergy";
        case GuildErrorCode::REQUEST_LIFE_COOL_TIME: return "GuildErrorMessage_EnergyCoolTime";
        case GuildErrorCode::NOT_EXIST_MESSAGE: return "GuildErrorMessage_NotExitMessage";
        case GuildErrorCode::MAX_RECEIVE_COUNT: return "GuildErrorMessage_MaxReceiveCount";
        case GuildErrorCode::ALREADY_SEND_HELP: return "GuildErrorMessage_AlreadySendHelp";
        case GuildErrorCode::NOT_EXIST_MESSAGE_TYPE: return "GuildErrorMessage_NotExitMessageType";
        case GuildErrorCode::ALREADY_REQUEST_MESSAGE: return "GuildErrorMessage_AlreadyRequestMessage";
        case GuildErrorCode::BAN_GUILD_USER: return "GuildErrorMessage_BanGuildUser";
        case GuildErrorCode::ALREADY_JOINED_GUILD_USER: return "GuildErrorMessage_AlreadyJoinedGuildUser";
        case GuildErrorCode::GUILD_NAME_IN_USE: return "group name in use";
        // UNKNOWN ends here too. ReqGuildJoin picks its own message for that code before asking
        // for a key.
        default: return "error";
    }
}

}  // namespace orvale
