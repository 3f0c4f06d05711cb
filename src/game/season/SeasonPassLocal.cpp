/*
 * Empties the season's whole record, points, dates, VIP flag, claims and quests, before another
 * season fills it.
 */
#include "game/season/SeasonPassLocal.h"

namespace orvale {

void SeasonPassLocal::Clear() {
    Exp = 0;
    Name.clear();
    StartTime = DateTime();
    EndTime = DateTime();
    IsVip = false;
    UnlockStep = 0;
    GetRewardStep.Clear();
    GetRewardStepVip.Clear();
    QuestOpened.Clear();
    QuestCompleted.Clear();
}

}  // namespace orvale
