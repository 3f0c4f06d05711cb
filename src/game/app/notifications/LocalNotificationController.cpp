/*
 * Plans the device notifications for the time the player is away. On pause or quit,
 * SetNotifications drops outdated saved entries, lets the Add methods put their candidates into
 * one NotificationSchedule, and hands what Choose returns to the platform as delays in seconds. On
 * resume the pending ones are cancelled, and the next pause builds the plan anew from the save as
 * it then stands. Chest and producer entries come from saved times; the others are worked out on
 * the spot from energy, shop, map, bingo and event state.
 */
#include "game/app/notifications/LocalNotificationController.h"

#include "engine/qt/Application.h"
#include "game/app/SettingsLocal.h"
#include "game/app/notifications/NotificationSchedule.h"
#include "game/city/MapDataLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/ShopSection.h"
#include "game/tutorial/GuideController.h"
#include "platform/Notifications.h"

namespace orvale {
namespace {

constexpr TimeSpan DailyDealTime(8, 30, 0);
/// A bingo line that waits for its reward is called for at the same hour.
constexpr TimeSpan BingoRewardTime(8, 30, 0);

template <class Entries>
void RemoveDueBefore(Entries& entries, DateTime time) {
    // An entry due at exactly the given time is kept; an earlier one goes.
    for (const auto key : entries.Keys()) {
        if (entries.Find(key)->showTime < time.Ticks()) entries.Remove(key);
    }
}

}  // namespace

LocalNotificationController::LocalNotificationController(UserData& userData, EnergyController& energy,
                                                         LobbyEventController& lobbyEvents)
    : _userData(userData), _energy(energy), _lobbyEventManager(lobbyEvents) {
    // Where notifications are unavailable, the pause and quit handlers are not attached at all.
    if (!Notifications::IsAvailable()) return;
    // Clears what an earlier run left pending, since the player is in the game now.
    Notifications::CancelAll();
    AnyOf(Application::OnPause().WhereTrue(), Application::OnQuit()).Subscribe(this, [this] { SetNotifications(); });
    Application::OnPause().WhereFalse().Subscribe(this, &Notifications::CancelAll);
}

void LocalNotificationController::SetNotifications() {
    // Runs before the option test, so the saved lists are pruned even for a player with
    // notifications off.
    RemovePastEntries();
    if (!_userData.Settings->OptionNotification.Value()) return Notifications::CancelAll();

    // One clock reading serves both the schedule and the delays, so that they agree.
    const DateTime now = DateTime::Now();
    NotificationSchedule schedule(now);
    AddChest(schedule);
    AddDailyDeal(schedule);
    AddEnergy(schedule);
    AddProducers(schedule);
    AddBingo(schedule);
    AddFlashSale(schedule);
    AddTimedDecorations(schedule);
    AddLemonTree(schedule);
    AddLobbyEvents(schedule);

    std::vector<LocalNotification> notifications;
    for (const NotificationItem& item : schedule.Choose()) {
        // The cast drops the fraction: 90.9 seconds ahead becomes 90.
        const auto delay = static_cast<int64_t>((DateTime::FromTicks(item.showTime) - now).TotalSeconds());
        notifications.push_back({item.titleText, item.viewText, delay, "default_icon", "Custom Data"});
    }
    Notifications::Schedule(notifications);
}

void LocalNotificationController::RemovePastEntries() {
    RemoveDueBefore(_userData.Notification->notifications, DateTime::Now());
    RemoveDueBefore(_userData.Notification->itemNotifications, DateTime::Now());
}

void LocalNotificationController::AddChest(NotificationSchedule& schedule) const {
    const NotificationItem* chest = _userData.Notification->notifications.Find(static_cast<int>(LocalPushType::Chest));
    if (chest && _userData.Settings->OptionNotification_Chest.Value())
        schedule.AddWithReminders(NotificationType::Chest, *chest);
}

void LocalNotificationController::AddDailyDeal(NotificationSchedule& schedule) const {
    if (!_userData.Settings->OptionNotification_DailyDeals.Value()) return;
    // Once the DailyDeals_0 offer has been bought, the call moves to tomorrow: the floored day,
    // plus one day, plus 8:30.
    const int daysAhead = _userData.Shop->GetPurchaseCount("DailyDeals_0") > 0 ? 1 : 0;
    const DateTime time = AppUtils::GetFlooredGameTime_Day().AddDays(daysAhead) + DailyDealTime;
    schedule.AddWithReminders(NotificationType::DailyDeal, {LocalPushType::DailyDeals, time});
}

void LocalNotificationController::AddEnergy(NotificationSchedule& schedule) const {
    if (!_userData.Settings->OptionNotification_Energy.Value()) return;
    schedule.AddWithReminders(NotificationType::Energy, {LocalPushType::Energy, _energy.FullChargeTime()});
}

void LocalNotificationController::AddProducers(NotificationSchedule& schedule) const {
    for (const auto& [id, item] : _userData.Notification->itemNotifications) {
        if (!_userData.Settings->OptionNotification_SpawnerList.GetOr(item.category)) continue;
        // The kind is found by name: Tree looks up "Spawner_Tree". A new producer category
        // therefore needs a NotificationType with the matching name, or it is logged and left out.
        const std::string category = EnumName(item.category);
        if (const auto type = EnumFromName<NotificationType>("Spawner_" + category))
            schedule.AddWithReminders(*type, item);
        else Log::Error("[Notification] : 未定义的充能物件通知类型 " + category);  // No kind for this producer.
    }
}

void LocalNotificationController::AddFlashSale(NotificationSchedule& schedule) const {
    if (!GuideController::Instance->PossibleShopSale()) return;
    const IShopCollectionEnd& sale = _userData.Shop->GetPeriod(DataShop::FlashSale);
    // For an expired sale the notice is set for the next refresh, for a running one at its end.
    const DateTime time = sale.CheckExpire() ? ShopSection::NextRefreshTime(DataShop::FlashSale) : sale.End;
    schedule.AddWithReminders(NotificationType::FlashSale, {LocalPushType::FlashSale, time});
}

void LocalNotificationController::AddTimedDecorations(NotificationSchedule& schedule) const {
    for (const auto& [areaKey, area] : _userData.MapData->MapSaveDatas) {
        for (const auto& [index, slot] : area->ChangeableObjDatas) {
            const auto* design = Design::Find<ChangeableObjectDesign>(slot.DataKey);
            // Guards the indexing below: a slot whose design is not found, or whose image index
            // has no duration, is skipped.
            if (!design || !AppCommonUtils::ContainsIndex(design->ItemDurations, slot.ImageIndex)) continue;
            const int minutes = design->ItemDurations[slot.ImageIndex];
            const DateTime end = slot.SaveTime.AddMinutes(minutes);
            // A slot saved at 10:00 with 90 minutes ends at 11:30, and from 11:30 on it gets no
            // notice. Zero minutes means that it does not expire.
            if (minutes == 0 || end <= AppUtils::GetGameTime()) continue;
            schedule.AddWithReminders(NotificationType::ChangeObjectExpired, {LocalPushType::ChangeObjectExpired, end});
        }
    }
}

void LocalNotificationController::AddLemonTree(NotificationSchedule& schedule) const {
    const EventDataLocal& event = *_userData.EventDataLocal;
    if (!event.CheckEventKey(LocalEvent::Lemon) || !event.IsProgress()) return;
    // The grove's end, a day, half a day and a quarter of a day ahead.
    for (const int hours : {24, 12, 6}) {
        // With ten hours left, the 24 and 12 hour marks have passed and are dropped; the 6 hour
        // mark falls four hours from now.
        const DateTime due = event.EndTime.Value().AddHours(-hours);
        if (due > AppUtils::GetGameTime())
            schedule.AddPendingNotification(NotificationType::LemonTree, {LocalPushType::LemonTree, due});
    }
}

void LocalNotificationController::AddBingo(NotificationSchedule& schedule) const {
    const auto& card = GuildBingoPopup::BingoData;
    // Needs a loaded card, an enabled bingo and a player of level 6 or higher.
    if (!card || !GuildBingoPopup::IsBingoEnabled() || _userData.Level.Value() <= 5) return;
    // The first cleared line that waits for its reward is called for this morning; lines after it are not looked at.
    bool allCleared = true;
    for (const auto& line : card->rewardInfo) {
        const bool cleared = GuildBingoPopup::IsBingoCleared(line.step);
        allCleared = allCleared && cleared;
        if (cleared && !GuildBingoPopup::IsRewardEarned(line.step)) {
            const DateTime morning = AppUtils::GetFlooredGameTime_Day() + BingoRewardTime;
            schedule.AddWithReminders(NotificationType::BingoReward, {LocalPushType::BingoReward, morning});
            break;
        }
    }
    if (allCleared) return;
    // A card with squares still to fill: a week, five days and three days before it ends.
    for (const int days : {7, 5, 3}) {
        schedule.AddPendingNotification(NotificationType::BingoQuest,
                                        {LocalPushType::BingoQuest, GuildBingoPopup::BingoEndTime.AddDays(-days)});
    }
}

void LocalNotificationController::AddLobbyEvents(NotificationSchedule& schedule) const {
    const DateTime today = AppUtils::GetGameTime().Date();
    for (const LobbyEventDesign& event : Design::All<LobbyEventDesign>()) {
        const DateTime start = event.GetPointStartDate();
        // all_of over an empty list is true, so an event that names no quests counts as announced.
        const bool announced = std::ranges::all_of(event.StartNoticeQuest,
                                                   [&](int id) { return _userData.Quest->Completed.Contains(id); });
        // Both bounds on the start are strict. If today is 1 June, a start on 30 June passes and
        // one at midnight on 1 July does not, which keeps far-off events out.
        if (announced && today < start && _lobbyEventManager.AfterFirstStartDate(event) && !event.NoticeName.empty() &&
            today >= event.GetNoticeStartDate() && start < today.AddDays(30))
            schedule.AddPendingNotification(NotificationType::LobbyEventNotic, {LocalPushType::LobbyEventNotic, start});
        // The end calls are tested apart from the start notice above: they go to events in which
        // points can be earned now, whatever the announced flag says.
        if (!_lobbyEventManager.CanEarnEventPoint(event)) continue;
        const DateTime end = _lobbyEventManager.GetEventEndTime(event.Key);
        // An end on the 20th gives calls on the 13th and the 17th.
        for (const int days : {7, 3})
            schedule.AddPendingNotification(NotificationType::LobbyEventEnd,
                                            {LocalPushType::LobbyEventEnd, end.AddDays(-days)});
    }
}

}  // namespace orvale
