#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "game/foundation/Enums.h"

#include <vector>

namespace orvale {

/// How many attempts and game starts each quest took, for analytics.
struct QuestPassRateDataLocal {
    ORVALE_NESTED_ENUM(Status, Start = 1, Clear = 2);

    struct Data {
        int Id = 0;
        QuestPassRateDataLocal::Status Status{};
        MergeBoardIdent Category{};
        int RepeatCount = 0;
        int ConnectCount = 0;
        DateTime StartDate;
        ORVALE_FIELDS(Id, Status, Category, RepeatCount, ConnectCount, StartDate)
    };

    OrderedMap<MergeBoardIdent, int> CategoryRepeatCount;
    std::vector<Data> Datas;
    ORVALE_FIELDS(CategoryRepeatCount, Datas)

    /// Gives the quest's record, which is made on first use.
    const Data& SetStatus(MergeBoardIdent ident, int qid, Status status);
    /// Only the lemon event is counted. Each of its runs starts its records afresh.
    void IncCategoryCount(MergeBoardIdent ident);
    int GetCategoryCount(MergeBoardIdent ident) const;
    /// Counts a game start for every quest that is still open.
    void IncConnectCount();
};

}  // namespace orvale
