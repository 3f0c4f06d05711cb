/*
 * Stores a quest's new status first and then logs the updated record with its category's count, so
 * the event already carries the new attempt and start date.
 */
#include "game/quests/QuestPassRateController.h"

#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"

namespace orvale {

QuestPassRateController::QuestPassRateController(UserData& userData) : _records(*userData.QuestPassRateDataLocal) {}

void QuestPassRateController::Initialize() {
    Instance = this;
    _records.IncConnectCount();
}

void QuestPassRateController::SetStatus(MergeBoardIdent ident, int qid, Status status) {
    const auto& record = _records.SetStatus(ident, qid, status);
    AnalyticsController::LogEvent_QuestPassRate(_records.GetCategoryCount(ident), record);
}

}  // namespace orvale
