// The guild controller's calls to the game server and the bingo's to the HTTP API.
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildMessages.h"
#include "game/guild/bingo/GuildBingoClaims.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NetWorkController.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Network.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr int ListLimit = 30;

NakamaGuildApi& Api() { return NakamaGuildApi::Instance(); }

void ToastTerm(const std::string& key) {
    // A join that the player was told had no answer yet is told so once, not again when the wait runs out.
    const std::string text = AppUtils::LocFormat(key);
    if (const auto& notices = BubbleupNoticeView::Instance; notices && std::ranges::count(notices->LiveTexts(), text))
        return;
    BubbleupNoticeView::Toast(text, GuildController::GUILD_NOTICE_POS);
}

/// What to tell of a call to the server that failed: with no network it never left; a server that said nothing may
/// still have it, and do it when it wakes; otherwise the server's own refusal.
std::string UnansweredTerm(const std::string& refused) {
    if (!Network::IsReachable()) return "UIGuild_NetworkError";
    return NetWorkController::IsNetworkAvailable() ? refused : "UIGuild_Unanswered";
}

}  // namespace

Task<bool> GuildController::ReqGuildList(bool hasRecommended) {
    const auto own = co_await Api().ListGuildAsync(ListLimit);
    bool read = own && own->data;
    if (own && own->data) {
        guildList = GameGuildUtils::ConvertData(*own->data);
    } else if (NetWorkController::IsNetworkAvailable() && NakamaSessionApi::Instance().IsAuthenticated()) {
        Log::Error("GuildListRes res == nul || res.data == null");
    }
    // Offline, or with the server down, there is no list to be had: no fault, and the network has said so once.
    // The player is then shown the guild that the save knows them in.
    if (own && own->error_code == GuildErrorCode::SUCCESS) {
        const auto joined = std::ranges::find_if(
            guildList, [](const DataGuild& guild) { return guild.JoinStatus == GuildJoinStatus::ACCEPT; });
        if (joined != guildList.end()) {
            const std::string id = joined->UniqueID;
            GuildIdController::Instance().SetId(id);
            JoinToGuild(id);
        } else if (!GuildIdController::Instance().EmptyId()) {
            // The server's own word: the guild that the save remembered is the player's no more.
            GuildIdController::Instance().SetId("");
            GuildIdController::Instance().SetLogo(0);
            InitGuildInfo();
        }
    } else if (!own) {
        ShowSavedGuild();
    }
    if (!hasRecommended) co_return read;
    const auto recommended = co_await Api().SearchGuildAsync("", ListLimit);
    if (!recommended || !recommended->data) co_return read;
    for (const auto& data : *recommended->data) {
        const bool listed =
            std::ranges::any_of(guildList, [&](const DataGuild& guild) { return guild.UniqueID == data.guild_id; });
        if (!listed) guildList.emplace_back(data);
    }
    co_return true;
}

Task<bool> GuildController::ReqGuildSearchList(std::string guildName) {
    const auto found = co_await Api().SearchGuildAsync(guildName, ListLimit);
    // A search that failed leaves the list on screen as it was.
    if (!found || !found->data) co_return false;
    guildList = GameGuildUtils::ConvertData(*found->data);
    // The townsfolk's guilds are searched by the name that the server keeps: one that the player reads under another
    // name in their language is looked for by its stored name too.
    for (const std::string& stored : ResidentGuildNames::StoredNamesShownAs(guildName)) {
        const auto also = co_await Api().SearchGuildAsync(stored, ListLimit);
        if (!also || !also->data) continue;
        for (const GuildData& data : *also->data) {
            const bool listed =
                std::ranges::any_of(guildList, [&](const DataGuild& guild) { return guild.UniqueID == data.guild_id; });
            if (!listed && !data.meta.name_key.empty()) guildList.emplace_back(data);
        }
    }
    co_return true;
}

Task<bool> GuildController::ReqGuildInfo(std::string guildID) {
    const std::string id = guildID.empty() ? GuildIdController::Instance().Id : guildID;
    if (id.empty()) co_return false;
    const uint64_t asked = ++_infoAsked;
    _infoAskedId = id;
    const auto reply = co_await Api().GuildInfoAsync(GuildInfoRequest{id});
    // Two guilds' rows tapped while both waited: the card is the last one's, whichever answer comes first. The
    // other's answer neither takes the guild's details nor says anything.
    const bool overtaken = asked != _infoAsked && _infoAskedId != id;
    if (reply && reply->error_code == GuildErrorCode::SUCCESS) {
        if (id == GuildIdController::Instance().Id) KeepJoinedGuild(*reply);
        if (overtaken) co_return false;
        guildInfoData = GameGuildUtils::ConvertData(*reply);
        co_return true;
    }
    if (overtaken) co_return false;
    // A card that got no answer says so, however sure the game still is of the network: the guild may well be
    // there. Only the server's own answer tells that it is gone. The player's own guild, read before, stays on
    // screen as it was last read, its chat with it: that is what they are told.
    if (reply) ToastTerm("GuildJoinErrorLost");
    else if (id == GuildIdController::Instance().Id && guildInfoData.guild && guildInfoData.guild->UniqueID == id)
        ToastTerm("UIGuild_LastRead");
    else ToastTerm("UIGuild_NetworkError");
    co_return false;
}

Task<> GuildController::ReloadMembers() {
    // A join or leave heard while a read is on its way may have come after the server answered it: one more read.
    if (_reloadingMembers) {
        _reloadMembersAgain = true;
        co_return;
    }
    _reloadingMembers = true;
    const Finally done([this] { _reloadingMembers = false; });
    do {
        _reloadMembersAgain = false;
        const std::string id = GuildIdController::Instance().Id;
        const auto reply = co_await Api().GuildInfoAsync(GuildInfoRequest{id});
        // Another guild's card may have taken the list meanwhile; only the joined guild's answer replaces it.
        if (!reply || reply->error_code != GuildErrorCode::SUCCESS || id != GuildIdController::Instance().Id) continue;
        if (guildInfoData.guild && guildInfoData.guild->UniqueID != id) continue;
        guildInfoData = GameGuildUtils::ConvertData(*reply);
        KeepJoinedGuild(*reply);
        MessageBus::Publish(GuildChatChanged{true});
        MessageBus::Publish(GuildMembersChanged{});
    } while (_reloadMembersAgain);
}

void GuildController::FollowUnansweredJoin() {
    // The server may have got the join before it fell silent, and grants it once it wakes: as soon as it answers
    // again, an open guild page reads what it made of it, the player in the guild or a request that waits.
    NetWorkController::RetryAfterWaits(this, [this] { return ReadTheUnansweredJoin(); });
}

Task<bool> GuildController::ReadTheUnansweredJoin() {
    const auto own = co_await Api().ListGuildAsync(ListLimit);
    if (!own || !own->data) co_return false;
    if (!GuildIdController::Instance().Id.empty()) co_return true;
    const auto joined = std::ranges::find_if(
        *own->data, [](const GuildData& guild) { return guild.join_status == GuildJoinStatus::ACCEPT; });
    if (joined == own->data->end()) {
        // A request filed with a closed guild, or nothing: an open guild page shows it as the server has it.
        if (UIViewController::CheckView(ViewDB::Guild)) MessageBus::Publish(GuildViewRebuild{});
        co_return true;
    }
    // Taken in after the player heard that the server did not answer. They hear it now, wherever they are, and
    // nothing opens over what they do; the pages that showed the guild without them go, and a guild popup that is
    // open shows the guild they are in.
    GuildIdController::Instance().SetId(joined->guild_id);
    KeepJoinedAsNewcomer(*joined);
    JoinToGuild(joined->guild_id);
    if (guildInfoData.guild && guildInfoData.guild->UniqueID == joined->guild_id)
        AnalyticsController::LogEvent_GUILD_JOIN(guildInfoData.guild.get());
    BubbleupNoticeView::Toast(
        AppUtils::LocFormat("UIGuild_JoinedLater", ResidentGuildNames::Shown(joined->name, joined->meta.name_key)),
        GuildController::GUILD_NOTICE_POS);
    for (const auto view : {ViewDB::GuildJoinCheck, ViewDB::GuildInfo, ViewDB::GuildSearch}) {
        const auto popup = UIViewController::CheckView<BasePopup>(view);
        if (popup && UIViewController::CheckView(view)) popup->Hide(true);
    }
    if (UIViewController::CheckView(ViewDB::Guild)) MessageBus::Publish(GuildViewRebuild{});
    co_return true;
}

Task<> GuildController::GetGuildInfo(std::string guildID) { co_await ReqGuildInfo(std::move(guildID)); }

Task<bool> GuildController::ReqCheckUserCanJoin(std::string uid) {
    const auto groups = co_await Api().ListUserGroupsAsync(uid);
    if (!groups || !groups->data) co_return true;
    co_return std::ranges::none_of(*groups->data,
                                   [](const GuildData& guild) { return guild.join_status == GuildJoinStatus::ACCEPT; });
}

Task<> GuildController::ReqGuildJoin(std::string guildID) {
    const GuildErrorCode code = co_await Api().JoinGuildAsync(guildID);
    if (code != GuildErrorCode::NONE) {
        // A join is the server's to grant, so it cannot wait: the player hears that it did not answer.
        ToastTerm(code == GuildErrorCode::UNKNOWN ? UnansweredTerm("error") : GetGuildToastMessageKey(code));
        if (code == GuildErrorCode::UNKNOWN) FollowUnansweredJoin();
        co_return;
    }
    // An open guild takes the player in; a closed one only files the request. The server's own list says which.
    std::optional<GuildJoinStatus> status;
    std::optional<GuildData> joined;
    if (const auto own = co_await Api().ListGuildAsync(ListLimit); own && own->data) {
        const auto listed =
            std::ranges::find_if(*own->data, [&](const GuildData& guild) { return guild.guild_id == guildID; });
        if (listed != own->data->end()) {
            status = listed->join_status;
            joined = *listed;
        }
    }
    const auto inList =
        std::ranges::find_if(guildList, [&](const DataGuild& guild) { return guild.UniqueID == guildID; });
    if (!status && inList != guildList.end()) {
        status = inList->Type == GuildType::Type_Private ? GuildJoinStatus::REQUEST : GuildJoinStatus::ACCEPT;
    }
    if (status == GuildJoinStatus::ACCEPT) {
        GuildIdController::Instance().SetId(guildID);
        if (!joined && inList != guildList.end())
            joined = GuildData{.guild_id = guildID,
                               .name = inList->Name,
                               .type = inList->Type,
                               .user_count = inList->MemberCnt + 1,
                               .desc = inList->Comment,
                               .join_status = GuildJoinStatus::ACCEPT,
                               .meta = {.logo = inList->Logo, .min_level = inList->MinimumLevel}};
        if (joined) KeepJoinedAsNewcomer(*joined);
        JoinToGuild(guildID);
        AnalyticsController::LogEvent_GUILD_JOIN(guildInfoData.guild.get());
    } else if (inList != guildList.end() && inList->Type == GuildType::Type_Private) {
        inList->JoinStatus = GuildJoinStatus::REQUEST;
    }
}

Task<bool> GuildController::ReqGuildLeave() {
    const std::string id = GuildIdController::Instance().Id;
    if (id.empty()) co_return false;
    // Whether the player is the last member is read afresh: a cached list may be stale, or of another guild.
    if (!co_await ReqGuildInfo(id)) co_return false;
    if (!guildInfoData.guild || guildInfoData.guild->UniqueID != id) co_return false;
    const bool lastUser = guildInfoData.listGuildMember.size() == 1;
    const GuildErrorCode code = co_await Api().LeaveGuildAsync(id, lastUser);
    // The player is still in the guild, and hears why.
    if (code != GuildErrorCode::SUCCESS) {
        ToastTerm(UnansweredTerm(GetGuildToastMessageKey(code)));
        co_return false;
    }
    GuildIdController::Instance().SetId("");
    GuildIdController::Instance().SetLogo(0);
    InitGuildInfo();
    if (ChatController::Instance) ChatController::Instance->Disconnect();
    if (lastUser) AnalyticsController::LogEvent_GUILD_DELETE(guildInfoData.guild.get());
    else AnalyticsController::LogEvent_GUILD_EXIT(guildInfoData.guild.get());
    co_return true;
}

void GuildController::JoinToGuild(const std::string& id) {
    if (!id.empty()) TrySetBingoData();
}

Task<bool> GuildController::ReqAcceptJoinUser(std::string targetID, std::string notificationId) {
    if (!co_await Api().GuildAcceptJoinUserAsync(GuildIdController::Instance().Id, targetID)) co_return false;
    co_return co_await ConsumeNotifications({notificationId});
}

Task<bool> GuildController::ReqRejectJoinUser(RejectJoinUserRequest req, std::string notificationId) {
    if (!co_await Api().GuildRejectJoinUserAsync(req)) co_return false;
    co_return co_await ConsumeNotifications({notificationId});
}

Task<bool> GuildController::ReqSubLeader(std::string guildID, std::string targetUserID) {
    if (!co_await Api().GuildSetUserCoLeaderAsync(guildID, targetUserID)) co_return false;
    AnalyticsController::LogEvent_GUILD_SELECT_SUB_LEADER(guildInfoData.guild.get(), targetUserID, 0);
    co_return true;
}

Task<bool> GuildController::ReqSubLeaderCancle(std::string guildID, std::string targetUserID) {
    if (!co_await Api().GuildSetUserNormalAsync(guildID, targetUserID)) co_return false;
    AnalyticsController::LogEvent_GUILD_CANCEL_SUB_LEADER(guildInfoData.guild.get(), targetUserID, 0);
    co_return true;
}

Task<bool> GuildController::ReqKick(std::string guildID, std::string targetUserID) {
    if (!co_await Api().GuildKickUserAsync(guildID, targetUserID)) co_return false;
    AnalyticsController::LogEvent_GUILD_FORCED_OUT(guildInfoData.guild.get(), targetUserID, 0);
    co_return true;
}

Task<bool> GuildController::ReqBan(std::string guildID, std::string targetUserID) {
    if (!co_await Api().GuildBanUserAsync(guildID, targetUserID)) co_return false;
    AnalyticsController::LogEvent_GUILD_FORCED_OUT(guildInfoData.guild.get(), targetUserID, 0);
    co_return true;
}

Task<bool> GuildController::ConsumeNotifications(std::vector<std::string> ids) {
    try {
        auto& session = NakamaSessionApi::Instance();
        co_await session.Client().DeleteNotificationsAsync(session.Session(), ids);
        co_return true;
    } catch (const std::exception& error) {
        LogCallFailure("consuming the guild notifications failed: ", error);
    }
    co_return false;
}

void GuildController::Init_Bingo() {
    const auto& guild = GuildIdController::Instance();
    if (guild.IsGuildJoined && !guild.EmptyId()) TrySetBingoData();
}

Task<> GuildController::TrySetBingoData() {
    GuildBingoPopup::SetGuildBingoData(co_await PostGuildBingoInfo());
    // Reward claims and deliveries whose answer never arrived are asked after again, with the card at hand.
    co_await GuildBingoClaims::Resume(this);
    co_await GuildBingoClaims::ResumeDeliveries(this);
}

bool GuildController::IsBingoEmpty() const { return GuildBingoPopup::BingoData == nullptr; }

Task<std::optional<GuildBingoPreviewData>> GuildController::PostGuildBingoPreviewInfo() {
    if (!Network::IsReachable()) co_return std::nullopt;
    const auto reply =
        co_await NetWorkController::AsyncPost<GuildBingoPreviewInfoResponse>(GuildBingoPreviewInfoRequest());
    co_return reply.data;
}

Task<std::shared_ptr<GuildBingoData>> GuildController::PostGuildBingoInfo() {
    if (!Network::IsReachable()) co_return nullptr;
    const auto reply = co_await NetWorkController::AsyncPost<GuildBingoInfoResponse>(GuildBingoInfoRequest());
    if (!reply.data || !reply.data->missionInfo) co_return nullptr;
    co_return reply.data;
}

Task<std::shared_ptr<GuildBingoRankData>> GuildController::PostGuildBingoRank() {
    if (!Network::IsReachable()) co_return nullptr;
    const auto reply = co_await NetWorkController::AsyncPost<GuildBingoRankResponse>(GuildBingoRankRequest());
    if (!reply.data || reply.code != 200) co_return nullptr;
    std::map<std::string, GuildBingoRankData::RankInfo> byUid;
    for (const auto& entry : reply.data->rankInfo) byUid[entry.uid] = entry;
    std::vector<GuildBingoRankData::RankInfo> ranking;
    for (const auto& member : GuildMemberList()) {
        GuildBingoRankData::RankInfo info;
        if (const auto found = byUid.find(member->UID); found != byUid.end()) {
            info = found->second;
        } else {
            info.uid = member->UID;
        }
        info.nickname = member->Name;
        info.level = member->Level;
        info.user_level = static_cast<int>(member->Type);
        info.user_pic = member->ProfileImage;
        ranking.push_back(std::move(info));
    }
    std::ranges::stable_sort(ranking, [](const auto& a, const auto& b) {
        if (a.my_point != b.my_point) return a.my_point > b.my_point;
        return a.level > b.level;
    });
    reply.data->rankInfo = std::move(ranking);
    co_return reply.data;
}

}  // namespace orvale
