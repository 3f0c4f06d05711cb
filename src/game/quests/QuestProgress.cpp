/*
 * Turns the state of rows and groups into ranks and sorts the quest list by them, highest first.
 */
#include "game/quests/QuestProgress.h"

#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

/// Below the events and passes, above every quest.
constexpr int BookmarkRank = 80;

}  // namespace

void SortByRank(std::vector<QuestProgressPtr>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // The ids are swapped between the pairs, so ranks fall while ids rise: at equal rank, id 7
        // comes before id 9.
        return std::pair(b->SortOrder(), a->Id) < std::pair(a->SortOrder(), b->Id);
    });
}

void SortByRank(std::vector<QuestGroupPtr>& groups) {
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a->SortOrder() > b->SortOrder(); });
}

int QuestProgressItem::MetCount() const {
    return static_cast<int>(std::count_if(Items.begin(), Items.end(), std::mem_fn(&QuestItem::IsComplete)));
}

int QuestProgressItem::SortOrder() const {
    return UserData::Instance->Quest->ContainLimtVip(Id) ? VipLimitRank : RankByNeeds();
}

int QuestProgressLevel::SortOrder() const {
    // Without a VIP limit a level quest ranks 1, or 11 in the story, whether or not its level is
    // reached.
    return UserData::Instance->Quest->ContainLimtVip(Id) ? VipLimitRank : 1 + MainBonus();
}

int QuestOrderProgressItem::SortOrder() const {
    return UserData::Instance->QuestOrder->ContainLimtVip(Id) ? VipLimitRank : RankByNeeds();
}

int QuestGroup::SortOrder() const {
    if (IsBookmarked) return BookmarkRank;
    int best = 0;
    // A group stands as high as its best row: rows of 4 and 24 give 24.
    for (const auto& row : dataList) best = std::max(best, row->SortOrder());
    return best;
}

bool QuestGroup::IsActivity() const {
    return First().As<PeriodicalEventProgressVisible>() || First().Type == "EventOpen" || First().Type == "OpenedEvent";
}

void QuestGroup::Add(QuestProgressPtr row) {
    // Sorting again can change First(), which IsLocked and IsActivity read.
    dataList.push_back(std::move(row));
    SortByRank(dataList);
}

}  // namespace orvale
