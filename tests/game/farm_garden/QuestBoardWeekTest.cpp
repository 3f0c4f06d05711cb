#include "QuestBoardRules.h"
#include "game/farm_garden/quest_board/BoardQuestWeek.h"

namespace orvale {
namespace {

using EventType = FarmBoardQuestLocal::EventType;
using BoardQuestWeek::EventState;

/// 2026-03-02 is a Monday.
DateTime Day(int day, int hour = 12, int minute = 0, int second = 0) {
    return DateTime(2026, 3, 2 + day, hour, minute, second);
}

struct QuestBoardWeek : QuestBoardRules {
    QuestBoardWeek() { Levels("\n1|0|Coin|1", 9, 3, 4, 9, 1); }

    EventType Derive(DateTime now, EventState event = {}) {
        BoardQuestWeek::ChangeOpenDateType(Board(), now, event);
        return static_cast<EventType>(Board().OpenType.Value());
    }
};

TEST_F(QuestBoardWeek, TheClockGivesTheStateAndItsEnd) {
    const EventState none, running{true, false}, pass{true, true};
    const struct {
        DateTime now;
        EventState event;
        EventType state;
        DateTime end;
    } cases[] = {
        {Day(0, 0), none, EventType::IsProgress, Day(2, 23, 59, 59)},
        {Day(2, 23, 59, 58), none, EventType::IsProgress, Day(2, 23, 59, 59)},
        {Day(2, 23, 59, 59), none, EventType::OnCoolTime, Day(7, 0)},
        {Day(3), none, EventType::OnCoolTime, Day(7, 0)},
        {Day(6), none, EventType::OnCoolTime, Day(7, 0)},
        {Day(3), pass, EventType::OnCoolTime, Day(4, 0)},
        {Day(3), running, EventType::OnCoolTime, Day(4, 0)},
        {Day(4), pass, EventType::IsPeriodical, Day(7, 0)},
        {Day(6, 23), pass, EventType::IsPeriodical, Day(7, 0)},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Derive(each.now, each.event), each.state) << each.now.ToString();
        EXPECT_EQ(Board().CompleteTime, each.end) << each.now.ToString();
    }
}

TEST_F(QuestBoardWeek, TheLastSecondOfWednesdayKeepsTheWeeksProgress) {
    Board().Level = 3;
    Board().SendCount = 7;
    Board().OpenType = static_cast<int>(EventType::IsProgress);
    Derive(Day(2, 23, 59, 59));
    EXPECT_EQ(Board().Level.Value(), 3);
    EXPECT_EQ(Board().SendCount.Value(), 7);
}

TEST_F(QuestBoardWeek, ANewBoardCountsUntilItsFirstEndWheneverItStarts) {
    BoardQuestWeek::SetCompleteTime(Board(), Day(5), {});
    EXPECT_EQ(Board().CompleteTime, Day(7, 0));
    EXPECT_EQ(Board().OpenType.Value(), static_cast<int>(EventType::IsProgress));

    BoardQuestWeek::SetCompleteTime(Board(), Day(5, 13), {});
    EXPECT_EQ(Board().OpenType.Value(), static_cast<int>(EventType::OnCoolTime)) << "an end that does not fit";
}

TEST_F(QuestBoardWeek, NextMondayBeginsAPeriodAtTheSecondLevel) {
    Levels("\n1|0|Coin|1\n2|5|Coin|1", 9, 3, 4, 9, 2);
    Board().Level = 4;
    Board().SendCount = 3;
    Board().OpenType = static_cast<int>(EventType::OnCoolTime);
    Board().CompleteTime = Day(7, 0);
    BoardQuestWeek::SetCompleteTime(Board(), Day(3), {});
    EXPECT_EQ(Board().SendCount.Value(), 3) << "Thursday only waits";

    BoardQuestWeek::SetCompleteTime(Board(), Day(7, 0, 0, 1), {});
    EXPECT_EQ(Board().OpenType.Value(), static_cast<int>(EventType::IsProgress));
    EXPECT_EQ(Board().Level.Value(), 2);
    EXPECT_EQ(Board().SendCount.Value(), 0);
    EXPECT_EQ(Board().CompleteTime, Day(9, 23, 59, 59));
}

TEST_F(QuestBoardWeek, SundayBelongsToTheWeekThatBeganSixDaysEarlier) {
    EXPECT_EQ(BoardQuestWeek::GetWeekStart(Day(6, 23)), Day(0, 0));
    EXPECT_NE(Derive(Day(6, 1), {true, true}), EventType::IsProgress);
}

}  // namespace
}  // namespace orvale
