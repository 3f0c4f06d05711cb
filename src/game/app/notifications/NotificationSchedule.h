#pragma once

#include <map>

#include "game/app/NotificaltionLocal.h"

namespace orvale {

// clang-format off
ORVALE_ENUM(NotificationType,
    Energy = 0, DailyDeal, Chest, BingoReward, BingoQuest, FlashSale, ChangeObjectExpired, LemonTree, LobbyEventNotic,
    LobbyEventEnd, Spawner_huayuan_gongjuxiang, Spawner_bolirongqi, Spawner_zhongzi_xiaodai, Spawner_dasao_gongjuxiang,
    Spawner_gongju_hezi, Spawner_ningmeng_shu, Spawner_Tree, ETC);
// clang-format on

/// Thins out everything that the game could tell an absent player: nothing at night, one message at a time,
/// minutes apart, and each kind in turn.
class NotificationSchedule {
public:
    explicit NotificationSchedule(DateTime now) : _now(now) {}

    /// Moves it out of the night, and gives the time that it then has. One that is about to be due is dropped.
    DateTime AddPendingNotification(NotificationType type, NotificationItem item);
    /// Also repeats it at set times of day for two weeks, ever less often.
    void AddWithReminders(NotificationType type, NotificationItem item);

    /// In order of time.
    std::vector<NotificationItem> Choose() const;

private:
    struct PendingNotification {
        NotificationType Type;
        NotificationItem Item;
    };

    DateTime _now;
    std::map<DateTime, std::vector<PendingNotification>> _groups;
};

}  // namespace orvale
