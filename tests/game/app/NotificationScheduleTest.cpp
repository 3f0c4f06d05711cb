/*
 * Checks which notifications a schedule built at 20:00 on the first of the month lets through, and
 * at what times. The tests add items, then compare what Choose returns as "day time title"
 * strings, so a wrong time, a wrong order or an extra entry shows up as one readable difference.
 */
#include "game/app/notifications/NotificationSchedule.h"

#include "support/Testing.h"

namespace orvale {
namespace {

using Lines = std::vector<std::string>;

class NotificationScheduleTest : public testing::Test {
protected:
    static DateTime At(int day, int hour, int minute) { return DateTime(2026, 3, day, hour, minute); }

    static NotificationItem Item(std::string title, DateTime time) {
        NotificationItem item;
        item.titleText = std::move(title);
        item.showTime = time.Ticks();
        return item;
    }

    Lines Chosen(size_t most = 1000) const {
        Lines lines;
        for (const auto& item : schedule.Choose())
            lines.push_back(DateTime::FromTicks(item.showTime).ToString("d HH:mm ") + item.titleText);
        // Takes the smaller size because a plain resize to 1000 would pad a short list with empty
        // strings.
        lines.resize(std::min(lines.size(), most));
        return lines;
    }

    NotificationSchedule schedule{At(1, 20, 0)};
};

// Counted from 20:00, 59 seconds is too soon and the item is dropped. 23:32 is two minutes after
// 23:30 and is dropped too, while 23:35 is far enough away. 23:36 and 00:30 move to the next 08:00
// instead of being lost.
TEST_F(NotificationScheduleTest, NothingComesAtNightAtOnceOrCloseTogether) {
    schedule.AddPendingNotification(NotificationType::Chest, Item("at once", At(1, 20, 0).AddSeconds(59)));
    schedule.AddPendingNotification(NotificationType::Chest, Item("first", At(1, 23, 30)));
    schedule.AddPendingNotification(NotificationType::Chest, Item("too close", At(1, 23, 32)));
    schedule.AddPendingNotification(NotificationType::Chest, Item("last", At(1, 23, 35)));
    schedule.AddPendingNotification(NotificationType::Chest, Item("late", At(1, 23, 36)));
    schedule.AddPendingNotification(NotificationType::Chest, Item("early", At(3, 0, 30)));
    EXPECT_EQ(Chosen(), (Lines{"1 23:30 first", "1 23:35 last", "2 08:00 late", "3 08:00 early"}));
}

TEST_F(NotificationScheduleTest, KindsTakeTurnsAndStartAgainEachDay) {
    schedule.AddWithReminders(NotificationType::FlashSale, Item("sale", At(1, 12, 0)));
    schedule.AddWithReminders(NotificationType::DailyDeal, Item("deal", At(1, 8, 30)));
    schedule.AddWithReminders(NotificationType::Energy, Item("energy", At(1, 20, 0)));
    // Day 1 ends with the deal, yet day 2 starts from energy again before the deal and the sale
    // get their turns.
    EXPECT_EQ(Chosen(6), (Lines{"1 20:58 energy", "1 22:43 deal", "2 08:30 energy", "2 09:43 deal", "2 11:59 sale",
                                "2 13:43 energy"}));
}

TEST_F(NotificationScheduleTest, RemindersFollowTheirNotificationAndThinOut) {
    schedule.AddWithReminders(NotificationType::Energy, Item("energy", At(2, 8, 29)));
    EXPECT_EQ(Chosen(2), (Lines{"2 08:29 energy", "2 09:43 energy"}));
    // The sum is 52, and the last entry falls on day 15, two weeks' worth counted from day 2.
    EXPECT_EQ(Chosen().size(), 1u + 7 + 6 * 5 + 7 * 2);
    EXPECT_EQ(Chosen().back(), "15 22:43 energy");
}

}  // namespace
}  // namespace orvale
