/*
 * Moves quest ids from Opened to Completed, and answers or streams questions about both lists and
 * the VIP time limits.
 */
#include "game/quests/QuestLocal.h"

#include "engine/core/MessageBus.h"
#include "game/foundation/TimeUtil.h"
#include "game/quests/QuestMessages.h"

namespace orvale {

// True for an empty list, so a quest without conditions passes its gate.
bool QuestLocal::AreComplete(const std::vector<int>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](int id) { return Completed.Contains(id); });
}

void QuestLocal::MarkComplete(int id) {
    Opened.Remove(id);
    if (!Completed.Contains(id)) Completed.Add(id);
}

Stream<> QuestLocal::ObserveCounts() const {
    return AnyOf(Opened.ObserveCountChanged(true), Completed.ObserveCountChanged(true));
}

// Signals when the number of completed quests changes, whichever quest it was, so the same value
// can come several times in a row.
Stream<bool> QuestLocal::ObserveComplete(int id) const {
    return Completed.ObserveCountChanged(true).Select([this, id] { return Completed.Contains(id); });
}

void QuestLocal::AddLimtVip(int questID, DateTime endTime) {
    if (LimtVipPoint.Add(questID, endTime)) MessageBus::Publish(LimitVipPointChange{});
}

bool QuestLocal::ContainLimtVip(int questID) const { return LimtVipPoint.GetOr(questID) > TimeUtil::Now(); }

// The cast drops the fraction: 59.9 seconds give 59, and during the last second this is 0 although
// ContainLimtVip still holds.
int QuestLocal::GetLimtVipTime(int questID) const {
    if (!ContainLimtVip(questID)) return 0;
    return static_cast<int>((LimtVipPoint.GetOr(questID) - TimeUtil::Now()).TotalSeconds());
}

}  // namespace orvale
