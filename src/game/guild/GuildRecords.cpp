/*
 * Builds the game's guild, member and help records from the response records, and works out the
 * names under which resident guilds are shown. A guild keeps its stored name and its name key, and
 * the shown name is derived from both on each request. Searches and name checks compare folded
 * text, so case and accents do not matter. A guild's member list is converted first and then
 * sorted by role and level.
 */
#include "game/guild/GuildRecords.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/NakamaGuildApi.h"

#include <algorithm>

namespace orvale {

DataGuild::DataGuild(const GuildData& data)
    : Name(data.name),
      NameKey(data.meta.name_key),
      UniqueID(data.guild_id),
      Logo(data.meta.logo),
      MemberCnt(data.user_count),
      MinimumLevel(data.meta.min_level),
      GuildScore(data.meta.guild_score),
      Comment(data.desc),
      Type(data.type),
      JoinStatus(data.join_status),
      MembersJoinLog(data.meta.member_logs) {}

std::string DataGuild::ShownName() const { return ResidentGuildNames::Shown(Name, NameKey); }

namespace ResidentGuildNames {
namespace {

// The terms that the server gives the townsfolk's guilds: no other term is taken for a guild's name.
constexpr std::string_view NameTerm = "GuildName_Resident_";

/// A name as it is searched and compared: its letters without their accents and in one case.
std::u16string Folded(std::string_view text) {
    std::u16string folded = Unicode::FoldToBaseLetters(Strings::ToUtf16(text));
    for (char16_t& unit : folded) unit = Unicode::ToLower(unit);
    return folded;
}

}  // namespace

std::string Shown(const std::string& name, const std::string& nameKey) {
    // Both tests must pass, the prefix and an existing text for the key; otherwise the stored name
    // is shown unchanged.
    if (!nameKey.starts_with(NameTerm) || !AppUtils::CheckLocKey(nameKey)) return name;
    return AppUtils::LocFormat(nameKey);
}

std::vector<std::string> StoredNamesShownAs(std::string_view searched) {
    std::vector<std::string> names;
    const std::u16string text = Folded(searched);
    // An empty text is found in every name, stored ones included, so the loop would add nothing;
    // this spares the walk.
    if (text.empty()) return names;
    for (const ResidentGuildDesign& guild : Design::All<ResidentGuildDesign>()) {
        const bool shown = Folded(Shown(guild.Name, guild.NameKey)).find(text) != std::u16string::npos;
        // Only guilds that a search of stored names would miss are added. With "Oak" shown as
        // "Chêne", searching "che" returns "Oak", while searching "oak" returns nothing.
        if (shown && Folded(guild.Name).find(text) == std::u16string::npos) names.push_back(guild.Name);
    }
    return names;
}

bool IsShownName(std::string_view name) {
    const std::u16string text = Folded(name);
    return std::ranges::any_of(Design::All<ResidentGuildDesign>(), [&](const ResidentGuildDesign& guild) {
        const std::u16string shown = Folded(Shown(guild.Name, guild.NameKey));
        // The whole name must match, not a part of it, and a guild shown under its stored name
        // does not count.
        return shown == text && shown != Folded(guild.Name);
    });
}

}  // namespace ResidentGuildNames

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
    // Stored before the callback runs, so a callback that sets the same value again returns at
    // once instead of looping.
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
    // Within one role the higher level comes first: 30 stands before 12.
    return a.Level > b.Level;
}

void GuildInfoData::Sort(std::vector<std::shared_ptr<GuildMemberData>>& members) {
    std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
        // Null entries go last and are never passed to Compare, which needs two records. Two nulls
        // give false, as a strict ordering requires, and the stable sort keeps equal members in
        // the order they arrived.
        if (!a || !b) return a && !b;
        return Compare(*a, *b);
    });
}

// The timestamp comes first: 1700 and "u2" give "1700:u2".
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
    // The iterator pair builds each element directly, which the explicit constructor of
    // GuildEnergyData allows; each result has Able set and Level left at 0.
    return {helps.begin(), helps.end()};
}

}  // namespace GameGuildUtils
}  // namespace orvale
