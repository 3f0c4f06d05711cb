#pragma once

#include "engine/core/Object.h"
#include "game/quests/QuestPassRateDataLocal.h"

namespace orvale {

class UserData;

/// Records and reports when the quests of every family start and are cleared.
class QuestPassRateController final : public Object {
public:
    using Status = QuestPassRateDataLocal::Status;

    static inline Ref<QuestPassRateController> Instance;

    explicit QuestPassRateController(UserData& userData);
    void Initialize();

    void SetStatus(MergeBoardIdent ident, int qid, Status status);
    void IncCategoryCount(MergeBoardIdent ident) { _records.IncCategoryCount(ident); }

private:
    QuestPassRateDataLocal& _records;
};

}  // namespace orvale
