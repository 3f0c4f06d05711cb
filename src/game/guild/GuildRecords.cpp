#include "game/guild/GuildRecords.h"

#include "engine/base/Format.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/NakamaGuildApi.h"

#include <algorithm>

namespace orvale {

DataGuild::DataGuild(const GuildData& data)
    : Name(data.name),
      UniqueID(data.guild_id),
      Logo(data.meta.logo),
      MemberCnt(data.user_count),
      MinimumLevel(data.meta.min_level),
      GuildScore(data.meta.guild_score),
      Comment(data.desc),
      Type(data.type),
      JoinStatus(data.join_status),
      MembersJoinLog(data.meta.member_logs) {}

GuildMemberData::GuildMemberData(const GuildInfoMemberListData& data)
    : Name(data.nickname),
      UID(data.uid),
      Level(data.level),
      ProfileImage(data.user_pic),
      Help(data.assist_count),
      HelpedCount(data.helped_count),
      RequestMessageKey(data.request_message_key),
      Type(data.type) {}

void SelectableRecord::SetSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    if (selectedChanged) selectedChanged(selected);
}

GuildInfoData::GuildInfoData(const GuildInfoResponse& response)
    : guild(std::make_shared<DataGuild>(response.data)),
      listGuildMember(GameGuildUtils::ConvertData(response.member_list)) {
    Sort(listGuildMember);
}

bool GuildInfoData::Compare(const GuildMemberData& a, const GuildMemberData& b) {
    // The role's number rises from the leader down.
    if (a.Type != b.Type) return static_cast<int>(a.Type) < static_cast<int>(b.Type);
    return a.Level > b.Level;
}

void GuildInfoData::Sort(std::vector<std::shared_ptr<GuildMemberData>>& members) {
    std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
        if (!a || !b) return a && !b;
        return Compare(*a, *b);
    });
}

std::string GetHelpInfoRequest::ToString() const { return Format("{0}:{1}", request_timestamp, sender_uid); }

namespace GameGuildUtils {

std::vector<DataGuild> ConvertData(const std::vector<GuildData>& guilds) { return {guilds.begin(), guilds.end()}; }

GuildInfoData ConvertData(const GuildInfoResponse& response) { return GuildInfoData(response); }

std::vector<std::shared_ptr<GuildMemberData>> ConvertData(const std::vector<GuildInfoMemberListData>& members) {
    std::vector<std::shared_ptr<GuildMemberData>> list;
    for (const auto& member : members) list.push_back(std::make_shared<GuildMemberData>(member));
    return list;
}

std::vector<GuildEnergyData> ConvertData(const std::vector<GetHelpMembers>& helps) {
    return {helps.begin(), helps.end()};
}

}  // namespace GameGuildUtils
}  // namespace orvale
