#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveNumbers.h"

#include <functional>
#include <memory>

namespace orvale {

struct BoardQuestDesign;
struct QuestBoardKind;

/// One slot of a quest board. Its values come from its quest's row, read through the board it belongs to.
struct DataFarmBoard {
    int Index = 0;
    int QuestID = 0;
    bool IsComplete = false;
    DateTime OpenTime;
    /// When the cool-down after delivery ends.
    DateTime NextQuestTime;
    bool isAdsCoolTime = false;
    /// Where the slot lies in the ranges of its quest row, from 0 to 1.
    float Rate = 0;
    ItemType RewardItemType{};
    ORVALE_FIELDS(Index, QuestID, IsComplete, OpenTime, NextQuestTime, isAdsCoolTime, Rate, RewardItemType)

    const BoardQuestDesign* GetData(const QuestBoardKind& kind) const;
    bool HasData(const QuestBoardKind& kind) const { return GetData(kind) != nullptr; }
    /// Throws when the row names no item type.
    ItemType NeedItemType(const QuestBoardKind& kind) const;
    int NeedItemCount(const QuestBoardKind& kind) const;
    int RewardXP(const QuestBoardKind& kind) const;
    int RewardCoin(const QuestBoardKind& kind) const;
    int RewardSeed(const QuestBoardKind& kind) const;
    /// In minutes.
    int Cooltime(const QuestBoardKind& kind) const;
    /// In diamonds.
    int RefreshCost(const QuestBoardKind& kind) const;
    /// A single value, or a point between the first two by `Rate`.
    int GetValue(const std::vector<int>& list) const;
    bool IsRefreshJewel() const { return !isAdsCoolTime; }
    int GetQuestEventPoints(const QuestBoardKind& kind) const;
    int GetQuestPeriodicalEventPoints(const QuestBoardKind& kind) const;
    /// The player holds enough of the need item, on its board and in its storage.
    bool CanComplete(const QuestBoardKind& kind) const;
    void SetAdsType(bool flag) { isAdsCoolTime = flag; }
    /// Starts the cool-down; gives the count delivered.
    int Complete(const QuestBoardKind& kind);

    bool IsOpen() const { return !IsComplete; }
    bool IsCoolingDown(DateTime now) const { return IsComplete && !(NextQuestTime < now); }
    bool IsDue(DateTime now) const { return IsComplete && NextQuestTime < now; }
};

/// The slots of a board, addressed by their `Index` rather than by their place in the list.
class DataFarmBoardList : public ReactiveList<std::shared_ptr<DataFarmBoard>> {
public:
    std::shared_ptr<DataFarmBoard> Item(int index) const;
    /// Gives the slot that index, replacing the one that had it.
    void SetItem(int index, std::shared_ptr<DataFarmBoard> slot);
    std::shared_ptr<DataFarmBoard> Find(const std::function<bool(const DataFarmBoard&)>& test) const;
    bool Contains(int index) const { return Item(index) != nullptr; }
    const ReactiveList<std::shared_ptr<DataFarmBoard>>& Get() const { return *this; }
};

/// The weekly quest board of the farm; the flower garden's is its twin.
struct FarmBoardQuestLocal {
    ORVALE_NESTED_ENUM(EventType, IsProgress = 0, OnCoolTime = 1, IsPeriodical = 2);

    ReactiveInt Level{1};
    /// Items delivered toward the next level.
    ReactiveInt SendCount;
    ReactiveProperty<bool> IsNew;
    ReactiveProperty<int> OpenType;
    DateTime CompleteTime;
    DataFarmBoardList Opened;
    int PlayCount = 0;
    DateTime AdsSeenLatestTime;
    int AdsSeenCount = 0;
    ORVALE_FIELDS(Level, SendCount, IsNew, OpenType, CompleteTime, Opened, PlayCount, AdsSeenLatestTime, AdsSeenCount)

    virtual ~FarmBoardQuestLocal() = default;
    /// Which board's tables and messages this record follows.
    virtual const QuestBoardKind& Kind() const;

    void SetOpenedQuest(int index, int questId);
    /// After the items were taken and the rewards paid.
    void CompleteQuest(int index);
    /// Any state but the cool-down begins a new period.
    void SetOpenType(int value);
    int GetCurrentAdsQuests() const;
    /// The ad slots of the board, or 100 when the slot's row already holds its share.
    int GetCurrentAdsQuests(int index) const;
    bool CanSeeAds() const;
    void AddAdsCount();
    void ResetAdsTime();

private:
    bool InAdWindow() const;
};

struct FlowerBoardQuestLocal : FarmBoardQuestLocal {
    const QuestBoardKind& Kind() const override;
};

}  // namespace orvale
