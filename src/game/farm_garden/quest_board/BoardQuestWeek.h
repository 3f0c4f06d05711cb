#pragma once

#include "engine/base/DateTime.h"

namespace orvale {

struct FarmBoardQuestLocal;

/// The week of a quest board: Monday to Wednesday count toward its level, then it waits, and while the
/// periodical event runs its weekly pass takes the rest of the week.
namespace BoardQuestWeek {

/// What the running periodical event says about the board's week.
struct EventState {
    bool eventEnabled = false;
    bool passEnabled = false;
};

/// Monday 00:00 of the week of `now`.
DateTime GetWeekStart(DateTime now);
/// Wednesday 23:59:59.
DateTime GetEventCompleteDate(DateTime now);
/// Thursday 23:59:59.
DateTime GetBreakDate(DateTime now);
/// Friday 00:00.
DateTime GetBreakFinishDate(DateTime now);
/// The next Monday 00:00.
DateTime GetNextOpenDate(DateTime now);

/// Moves the board to the state that the clock gives, beginning a new period unless it only waits.
void ChangeOpenDateType(FarmBoardQuestLocal& board, DateTime now, EventState event);
/// Derives the state again when the stored end has passed or does not fit the stored state.
void SetCompleteTime(FarmBoardQuestLocal& board, DateTime now, EventState event);

}  // namespace BoardQuestWeek

}  // namespace orvale
