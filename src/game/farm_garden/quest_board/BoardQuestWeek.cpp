/*
 * Works out where a quest board stands in its week and stores that as a state with an end time.
 * The dates are all offsets from the start of the week that holds the given time. SetCompleteTime
 * tests the stored pair and hands over to ChangeOpenDateType when the pair has to be derived
 * again.
 */
#include "game/farm_garden/quest_board/BoardQuestWeek.h"

#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/foundation/AppUtils.h"

namespace orvale::BoardQuestWeek {
namespace {

using EventType = FarmBoardQuestLocal::EventType;

constexpr int ProgressDays = 3;
constexpr int BreakDays = 4;
constexpr int WeekDays = 7;

void Set(FarmBoardQuestLocal& board, EventType type, DateTime end) {
    board.CompleteTime = end;
    board.SetOpenType(static_cast<int>(type));
}

}  // namespace

DateTime GetWeekStart(DateTime now) { return AppUtils::GetFlooredTime_Week(now); }
DateTime GetEventCompleteDate(DateTime now) { return GetWeekStart(now).AddDays(ProgressDays).AddSeconds(-1); }
DateTime GetBreakDate(DateTime now) { return GetWeekStart(now).AddDays(BreakDays).AddSeconds(-1); }
// The added second undoes the one taken off in GetEventCompleteDate: Wednesday 23:59:59 becomes
// Thursday 23:59:59, then Friday 00:00.
DateTime GetBreakFinishDate(DateTime now) { return GetEventCompleteDate(now).AddDays(1).AddSeconds(1); }
DateTime GetNextOpenDate(DateTime now) { return GetWeekStart(now).AddDays(WeekDays); }

void ChangeOpenDateType(FarmBoardQuestLocal& board, DateTime now, EventState event) {
    const DateTime progressEnd = GetEventCompleteDate(now);
    const DateTime nextOpen = GetNextOpenDate(now);
    const DateTime breakEnd = event.eventEnabled ? GetBreakFinishDate(now) : nextOpen;
    if (now < progressEnd) return Set(board, EventType::IsProgress, progressEnd);
    // On Thursday noon with event and pass on, breakEnd is Friday 00:00, so the board waits until
    // then. From Friday on this test fails and the last line sets the periodical state until
    // Monday. Without the event breakEnd equals nextOpen, which rules this branch out.
    if (now < breakEnd && event.passEnabled && breakEnd < nextOpen) return Set(board, EventType::OnCoolTime, breakEnd);
    // From the last second of Wednesday on, not after it: at that very second the week is over, not begun anew.
    if (now < breakEnd && !event.passEnabled && progressEnd <= now) return Set(board, EventType::OnCoolTime, breakEnd);
    Set(board, EventType::IsPeriodical, nextOpen);
}

void SetCompleteTime(FarmBoardQuestLocal& board, DateTime now, EventState event) {
    const DateTime progressEnd = GetEventCompleteDate(now);
    const DateTime end = board.CompleteTime;
    // A record without an end only receives one; its stored state stays as it is.
    if (!end.IsSet()) {
        board.CompleteTime = now < progressEnd ? progressEnd : GetNextOpenDate(now);
        return;
    }
    if (end < now) return ChangeOpenDateType(board, now, event);

    bool unfit = false;
    switch (static_cast<EventType>(board.OpenType.Value())) {
        // An end up to one day after Wednesday 23:59:59 is still accepted, both limits included.
        case EventType::IsProgress: unfit = end < progressEnd || end > progressEnd.AddDays(1); break;
        case EventType::OnCoolTime:
            unfit = end != GetNextOpenDate(now) || (event.eventEnabled && end != progressEnd.AddDays(1));
            break;
        case EventType::IsPeriodical: unfit = !event.passEnabled; break;
    }
    if (unfit) ChangeOpenDateType(board, now, event);
}

}  // namespace orvale::BoardQuestWeek
