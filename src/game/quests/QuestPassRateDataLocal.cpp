/*
 * Keeps one record per pair of category and quest id, found by a linear search and made on first
 * use.
 */
#include "game/quests/QuestPassRateDataLocal.h"

#include "game/foundation/AppUtils.h"

namespace orvale {

const QuestPassRateDataLocal::Data& QuestPassRateDataLocal::SetStatus(MergeBoardIdent ident, int qid, Status status) {
    const auto known = std::find_if(Datas.begin(), Datas.end(),
                                    [&](const Data& data) { return data.Category == ident && data.Id == qid; });
    // A new record counts the game start in progress, so a quest still open after two more starts
    // shows 3.
    Data& data =
        known != Datas.end() ? *known : Datas.emplace_back(Data{.Id = qid, .Category = ident, .ConnectCount = 1});
    data.Status = status;
    // Clear leaves the attempt count and start date as the last Start set them.
    if (status == Status::Start) {
        ++data.RepeatCount;
        data.StartDate = AppUtils::GetGameTime();
    }
    // The reference points into Datas, so adding or erasing records can invalidate it.
    return data;
}

void QuestPassRateDataLocal::IncCategoryCount(MergeBoardIdent ident) {
    if (ident != MergeBoardIdent::LemonTree) return;
    ++CategoryRepeatCount[ident];
    std::erase_if(Datas, [ident](const Data& data) { return data.Category == ident; });
}

int QuestPassRateDataLocal::GetCategoryCount(MergeBoardIdent ident) const {
    return ident == MergeBoardIdent::LemonTree ? CategoryRepeatCount.GetOr(ident) : 1;
}

void QuestPassRateDataLocal::IncConnectCount() {
    for (Data& data : Datas)
        if (data.Status == Status::Start) ++data.ConnectCount;
}

}  // namespace orvale
