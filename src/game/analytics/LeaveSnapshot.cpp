/*
 * Builds the table of balances, quest progress, VIP state, nickname, time and camera size, and
 * hands it back unsent. Most values come from the save passed in; the live VIP state and the
 * camera size come from GameFacts and are left out when it has none. The table starts empty,
 * without the common entries.
 */
#include "game/analytics/LeaveSnapshot.h"

#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "platform/Device.h"

namespace orvale {
namespace {

// Gives "description (id); " for each open quest, with the separator after the last one too. An id
// that the design no longer has is skipped.
std::string TaskProgress(const QuestLocal& quests) {
    std::string text;
    for (const int id : quests.Opened) {
        if (const auto* quest = Design::Find<QuestDesign>(id)) text += Format("{0} ({1}); ", quest->Desc, id);
    }
    return text;
}

/// Every area group with an open or completed quest, those with open ones first.
std::string AreaProgress(const QuestLocal& quests) {
    struct Tally {
        int cleared = 0, total = 0;
    };
    OrderedMap<std::string, Tally> areas;
    for (const int id : quests.Opened) {
        if (const auto* quest = Design::Find<QuestDesign>(id)) areas.Add(quest->AreaGroupKey, {});
    }
    // Indexing creates the tally of an area that has only completed quests, so these areas follow
    // those with open ones.
    for (const int id : quests.Completed) {
        if (const auto* quest = Design::Find<QuestDesign>(id)) ++areas[quest->AreaGroupKey].cleared;
    }
    // This pass must come last: Find creates nothing, so it only counts quests of areas that the
    // two passes above have entered. An area with 5 designed quests, 2 of them completed, reads
    // "key: 2/5; ".
    for (const QuestDesign& quest : Design::All<QuestDesign>()) {
        if (Tally* tally = areas.Find(quest.AreaGroupKey)) ++tally->total;
    }
    std::string text;
    for (const auto& [key, tally] : areas) text += Format("{0}: {1}/{2}; ", key, tally.cleared, tally.total);
    return text;
}

// Reports the status saved in the cache beside the live one, so the two can be compared. The
// expiry is added only while VIP is active.
void AddVip(EventParameters& table, const GameFacts::Vip& vip, const SubscribeVIPDataLocal& saved) {
    table.Add("is_VIP", vip.Active).Add("current_VIPlevel", vip.Level).Add("vip_status", vip.Status);
    table.Add("cache_vip_status", saved.CacheVipStatus.Value());
    if (vip.Active) table.Add("subscription_expiration", vip.Expiry.ToString());
}

}  // namespace

EventParameters LeaveSnapshot(const UserData& save) {
    EventParameters table;
    table.Add("current_level", save.Level.Value()).Add("current_coin", save.Gold.Value());
    table.Add("current_gem", save.Jewel.Value()).Add("current_eventgem", save.EventCoin.Value());
    table.Add("taskprogress", TaskProgress(*save.Quest)).Add("areaprogress", AreaProgress(*save.Quest));
    table.Add("taskorder_progress", JoinTexts(save.QuestOrder->Opened, ", ")).Add("system", Device::PlatformName());
    if (const auto vip = GameFacts::VipState()) AddVip(table, *vip, *save.SubscribeVIP);
    table.Add("current_VIPpoint", save.VipPoint.Value()).Add("user_name", save.ProfileData->NickName.Value());
    table.Add("last_quit_time", DateTime::UtcNow().ToString());
    if (const auto size = GameFacts::CameraSize()) table.Add("camera_orthographicsize", *size);
    return table;
}

}  // namespace orvale
