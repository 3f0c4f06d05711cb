/*
 * Collects candidate notifications under the moment they are due, then picks at most one for each
 * moment. Adding first shifts a time out of the night, so messages moved to the same morning meet
 * in one group and compete there. Choosing walks the groups in order of time and leaves them as
 * they are, so it sees only what was added before it.
 */
#include "game/app/notifications/NotificationSchedule.h"

#include <span>

namespace orvale {
namespace {

constexpr TimeSpan ShortestNotice = TimeSpan::FromSeconds(60);
constexpr TimeSpan ShortestGap = TimeSpan::FromMinutes(3);
constexpr TimeSpan Morning(8, 0, 0);
constexpr TimeSpan Night(23, 35, 0);
constexpr int ReminderDays = 15;

// Day 0 is today. Days 0 and 1 have eight times, days 2 to 7 five, and later days two, or three
// for DailyDeal. The arrays are static because the span only points at them.
std::span<const TimeSpan> ReminderTimes(NotificationType type, int day) {
    static constexpr TimeSpan firstDays[] = {{8, 30, 0},  {9, 43, 0},  {11, 59, 0}, {13, 43, 0},
                                             {16, 59, 0}, {18, 43, 0}, {20, 58, 0}, {22, 43, 0}};
    static constexpr TimeSpan firstWeek[] = {{9, 43, 0}, {12, 30, 0}, {17, 30, 0}, {19, 43, 0}, {21, 58, 0}};
    static constexpr TimeSpan laterDeals[] = {{8, 0, 0}, {20, 0, 0}, {22, 43, 0}};
    static constexpr TimeSpan later[] = {{20, 0, 0}, {22, 43, 0}};
    if (day <= 1) return firstDays;
    if (day <= 7) return firstWeek;
    if (type == NotificationType::DailyDeal) return laterDeals;
    return later;
}

/// The smaller wins. What happens only once, such as an event's end, comes before all that is repeated.
int BasePriority(NotificationType type) {
    using enum NotificationType;
    switch (type) {
        case Energy: return 10;
        case DailyDeal: return 20;
        case BingoReward: return 30;
        case Chest: return 40;
        case Spawner_ningmeng_shu: return 50;
        case ChangeObjectExpired: return 60;
        case Spawner_huayuan_gongjuxiang: return 70;
        case Spawner_bolirongqi: return 80;
        case Spawner_zhongzi_xiaodai: return 90;
        case Spawner_dasao_gongjuxiang: return 100;
        case Spawner_gongju_hezi: return 110;
        case Spawner_Tree: return 120;
        case FlashSale: return 130;
        // Types not listed, such as LobbyEventEnd or BingoQuest, go ahead of the listed ones.
        default: return 0;
    }
}

// Both limits are still allowed times: 23:35 stays, while 23:36 becomes 8:00 of the next day.
DateTime OutOfTheNight(DateTime time) {
    if (time.TimeOfDay() < Morning) return time.Date() + Morning;
    return time.TimeOfDay() > Night ? time.Date().AddDays(1) + Morning : time;
}

}  // namespace

DateTime NotificationSchedule::AddPendingNotification(NotificationType type, NotificationItem item) {
    const DateTime asked = DateTime::FromTicks(item.showTime);
    if (asked - _now < ShortestNotice) return asked;
    const DateTime due = OutOfTheNight(asked);
    item.showTime = due.Ticks();
    _groups[due].push_back({type, std::move(item)});
    return due;
}

void NotificationSchedule::AddWithReminders(NotificationType type, NotificationItem item) {
    const DateTime due = AddPendingNotification(type, item);
    for (int day = 0; day < ReminderDays; ++day) {
        for (const TimeSpan timeOfDay : ReminderTimes(type, day)) {
            const DateTime slot = _now.Date().AddDays(day) + timeOfDay;
            item.showTime = slot.Ticks();
            // Counted from the moved time: with the first due at 9:41, the 9:43 slot is passed
            // over and 11:59 is kept.
            if (slot - due >= ShortestGap) AddPendingNotification(type, item);
        }
    }
}

std::vector<NotificationItem> NotificationSchedule::Choose() const {
    std::vector<NotificationItem> chosen;
    std::map<NotificationType, int> sentThatDay;
    const auto rank = [&](const PendingNotification& one) {
        // The day's count is compared before the priority, so kinds alternate. If Energy and Chest
        // share every slot, Energy wins the first with (0, 10), then Chest with (0, 40) against
        // (1, 10).
        return std::pair(sentThatDay[one.Type], BasePriority(one.Type));
    };

    DateTime last;
    for (const auto& [time, group] : _groups) {
        // The gap runs from the last chosen time, not the last one seen: of 10:00, 10:02 and
        // 10:04, the middle one is dropped whole, whatever its priority.
        if (time - last < ShortestGap) continue;
        if (time.Date() > last.Date()) sentThatDay.clear();
        last = time;
        const PendingNotification& winner = *std::ranges::min_element(group, {}, rank);
        ++sentThatDay[winner.Type];
        chosen.push_back(winner.Item);
    }
    return chosen;
}

}  // namespace orvale
