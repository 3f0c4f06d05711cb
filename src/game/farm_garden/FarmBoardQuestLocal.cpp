/*
 * Keeps the saved state of a quest board. A slot stores its quest id and a random `Rate`, and its
 * amounts are worked out from the quest's design row on each read. `SetOpenedQuest` fills a slot,
 * `CompleteQuest` starts its cool-down and counts the delivery toward the level, and `SetOpenType`
 * resets that progress for a new period. A separate time and counter limit how many ads may be
 * seen. The farm and flower boards share all of this and differ only in `Kind`.
 */
#include "game/farm_garden/FarmBoardQuestLocal.h"

#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/ItemDataUtils.h"
#include "game/farm_garden/quest_board/BoardQuestDesign.h"
#include "game/farm_garden/quest_board/BoardTaskDataUtils.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"

#include <cmath>

namespace orvale {
namespace {

constexpr int SlotsPerRow = 3;
constexpr int RowCount = 3;
/// What a row that already holds its share of ad slots counts as, so that no cap lets another in.
constexpr int FullRowMeasure = 100;

// The member pointer picks the column, so the amount getters share one rule: a quest without a
// design row gives 0.
int ValueOf(const DataFarmBoard& slot, const QuestBoardKind& kind, std::vector<int> BoardQuestDesign::* list) {
    const BoardQuestDesign* row = slot.GetData(kind);
    return row ? slot.GetValue(row->*list) : 0;
}

int PointsOrZero(int points) { return std::max(points, 0); }

}  // namespace

const BoardQuestDesign* DataFarmBoard::GetData(const QuestBoardKind& kind) const { return kind.Quest(QuestID); }

ItemType DataFarmBoard::NeedItemType(const QuestBoardKind& kind) const {
    const BoardQuestDesign* row = GetData(kind);
    return row ? AppCommonUtils::ToEnumString<ItemType>(row->NeedItem) : ItemType::None;
}

int DataFarmBoard::NeedItemCount(const QuestBoardKind& kind) const {
    return ValueOf(*this, kind, &BoardQuestDesign::NeedItemCount);
}
int DataFarmBoard::RewardXP(const QuestBoardKind& kind) const {
    return ValueOf(*this, kind, &BoardQuestDesign::RewardXP);
}
int DataFarmBoard::RewardCoin(const QuestBoardKind& kind) const {
    return ValueOf(*this, kind, &BoardQuestDesign::RewardCoin);
}
int DataFarmBoard::RewardSeed(const QuestBoardKind& kind) const {
    return ValueOf(*this, kind, &BoardQuestDesign::RewardSeed);
}
int DataFarmBoard::Cooltime(const QuestBoardKind& kind) const {
    return ValueOf(*this, kind, &BoardQuestDesign::Cooltime);
}
int DataFarmBoard::RefreshCost(const QuestBoardKind& kind) const {
    return ValueOf(*this, kind, &BoardQuestDesign::RefreshCost);
}

int DataFarmBoard::GetValue(const std::vector<int>& list) const {
    if (list.empty()) return 0;
    if (list.size() == 1) return list[0];
    // The share of the difference is what is rounded, in single precision and halves to even, and only then added
    // to the first entry: rounding the sum would give another figure whenever the first entry is odd.
    const float share = Rate * static_cast<float>(list[1] - list[0]);
    // With {5, 10} and a `Rate` of 0.5 the share is 2.5, which rounds to 2 and gives 7, where
    // rounding the sum 7.5 would give 8. Entries after the second are ignored.
    return list[0] + static_cast<int>(std::nearbyint(share));
}

int DataFarmBoard::GetQuestEventPoints(const QuestBoardKind& kind) const {
    const ItemDesign* item = DataItem::GetData(NeedItemType(kind));
    return item ? PointsOrZero(item->LobbyEventPoint) : 0;
}

int DataFarmBoard::GetQuestPeriodicalEventPoints(const QuestBoardKind& kind) const {
    const ItemDesign* item = DataItem::GetData(NeedItemType(kind));
    return item ? PointsOrZero(item->PeriodicalEventPoint) : 0;
}

bool DataFarmBoard::CanComplete(const QuestBoardKind& kind) const {
    return ItemDataUtils::GetTotalUsableItemCount(NeedItemType(kind)) >= NeedItemCount(kind);
}

int DataFarmBoard::Complete(const QuestBoardKind& kind) {
    // The end time is fixed here, so a later change of `QuestID` or `Rate` does not move it.
    // `IsDue` compares strictly, so the slot still cools down at the exact end time.
    NextQuestTime = AppUtils::GetGameTime().AddMinutes(Cooltime(kind));
    IsComplete = true;
    return NeedItemCount(kind);
}

std::shared_ptr<DataFarmBoard> DataFarmBoardList::Item(int index) const {
    return Find([index](const DataFarmBoard& slot) { return slot.Index == index; });
}

// The search is by `Index`, so a replaced slot keeps its place in the list and a new index goes to
// the end. `slot` must not be null, as it is written to at once.
void DataFarmBoardList::SetItem(int index, std::shared_ptr<DataFarmBoard> slot) {
    slot->Index = index;
    for (int place = 0; place < Count(); ++place) {
        if ((*this)[place] && (*this)[place]->Index == index) return Set(place, std::move(slot));
    }
    Add(std::move(slot));
}

std::shared_ptr<DataFarmBoard> DataFarmBoardList::Find(const std::function<bool(const DataFarmBoard&)>& test) const {
    for (const auto& slot : *this)
        if (slot && test(*slot)) return slot;
    return nullptr;
}

const QuestBoardKind& FarmBoardQuestLocal::Kind() const { return QuestBoardKind::Farm; }
const QuestBoardKind& FlowerBoardQuestLocal::Kind() const { return QuestBoardKind::Flower; }

void FarmBoardQuestLocal::SetOpenedQuest(int index, int questId) {
    const QuestBoardKind& kind = Kind();
    auto slot = std::make_shared<DataFarmBoard>();
    slot->QuestID = questId;
    slot->OpenTime = AppUtils::GetGameTime();
    // Drawn once and saved with the slot, so the amounts stay the same each time they are read.
    slot->Rate = AppUtils::RandomRange(0.0f, 1.0f);
    // `RewardSeed` depends on both `QuestID` and `Rate`, so those have to be set before this test.
    // A quest that gives no seeds leaves the item type at its default.
    if (slot->HasData(kind) && slot->RewardSeed(kind) > 0)
        slot->RewardItemType = BoardTaskDataUtils(kind).GetRandomSeeds();
    Opened.SetItem(index, std::move(slot));
}

void FarmBoardQuestLocal::CompleteQuest(int index) {
    const auto slot = Opened.Item(index);
    if (!slot) return;
    const int delivered = slot->Complete(Kind());
    // Runs after `Complete`, so the slot already counts as complete when its ad type is decided.
    slot->isAdsCoolTime = BoardTaskDataUtils(Kind()).IsAdsType(*slot, *this);
    // Deliveries made in any other open type still start the cool-down but leave `SendCount` as it
    // was.
    if (OpenType.Value() == static_cast<int>(EventType::IsProgress)) SendCount = SendCount.Value() + delivered;
}

void FarmBoardQuestLocal::SetOpenType(int value) {
    OpenType.SetValue(value);
    // Entering the cool-down changes only the type, so the level and count of the ended period
    // stay readable until the next one begins.
    if (value == static_cast<int>(EventType::OnCoolTime)) return;
    // Must come before the resets below, because it reads the ended period's progress. A period
    // left at level 1 with nothing delivered is not counted as played.
    if (SendCount.Value() > 0 || Level.Value() >= 2) ++PlayCount;
    Level.SetValue(Kind().LevelRow("2ndLevel").Var_0);
    SendCount.SetValue(0);
    IsNew.SetValue(true);
    // Sent last, so that listeners find the new level and the cleared count.
    Kind().Publish(FarmBoardUpdate::UpdateType::NewLevel);
}

int FarmBoardQuestLocal::GetCurrentAdsQuests() const {
    int count = 0;
    for (int index = 0; index < Opened.Count(); ++index) {
        const auto slot = Opened.Item(index);
        count += slot && slot->isAdsCoolTime;
    }
    return count;
}

int FarmBoardQuestLocal::GetCurrentAdsQuests(int index) const {
    // Index 4 falls in row 1, which covers indices 3 to 5. An index of 9 or more belongs to no row
    // and counts as holding no ad slots.
    const int row = index / SlotsPerRow;
    int inRow = 0;
    if (row < RowCount) {
        for (int place = row * SlotsPerRow; place < (row + 1) * SlotsPerRow; ++place) {
            const auto slot = Opened.Item(place);
            inRow += slot && slot->isAdsCoolTime;
        }
    }
    // With a limit of 1, a single ad slot in the row already gives 100; otherwise the answer is
    // the total for the whole board, not for the row.
    if (inRow >= Kind().LevelRow("MaxAds").Var_1) return FullRowMeasure;
    return GetCurrentAdsQuests();
}

bool FarmBoardQuestLocal::InAdWindow() const {
    if (!AdsSeenLatestTime.IsSet()) return false;
    const double hours = (AppUtils::GetGameTime() - AdsSeenLatestTime).TotalHours();
    return hours < Kind().LevelRow("AdsCooltime").Var_0;
}

bool FarmBoardQuestLocal::CanSeeAds() const {
    // Once the window has passed the old count no longer matters, even though it is cleared only
    // by the next `AddAdsCount`.
    return !InAdWindow() || AdsSeenCount < Kind().LevelRow("AdsCooltime").Var_1;
}

void FarmBoardQuestLocal::AddAdsCount() {
    // The window runs from its first ad and later ads do not extend it. With 4 hours and a limit
    // of 3, ads at 10:00, 11:00 and 12:00 block further ones until 14:00.
    if (!InAdWindow()) ResetAdsTime();
    ++AdsSeenCount;
}

void FarmBoardQuestLocal::ResetAdsTime() {
    AdsSeenLatestTime = AppUtils::GetGameTime();
    AdsSeenCount = 0;
}

}  // namespace orvale
