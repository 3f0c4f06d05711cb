#pragma once

#include <limits>
#include <memory>

#include "game/quests/QuestNeeds.h"

namespace orvale {

/// One row of the quest list or of the board's orders. It holds the values of the moment it was built.
struct IQuestProgress {
    virtual ~IQuestProgress() = default;

    /// Higher ranks first.
    virtual int SortOrder() const = 0;
    /// Whether it can be completed now.
    virtual bool IsComplete() const { return false; }

    template <class Row>
    const Row* As() const {
        return dynamic_cast<const Row*>(this);
    }

    /// 0 for a row that is no quest.
    int Id = 0;
    std::string Type;
};

using QuestProgressPtr = std::shared_ptr<IQuestProgress>;

/// Highest rank first, then by id.
void SortByRank(std::vector<QuestProgressPtr>& rows);

/// A row that stands for a quest.
struct QuestLobbyDatas : IQuestProgress {
protected:
    static constexpr int VipLimitRank = 50;

    /// The story's quests rank above the others.
    int MainBonus() const { return Type == "Main" || Type.empty() ? 10 : 0; }
};

/// A quest that asks for items or currencies.
struct QuestProgressItem : QuestLobbyDatas {
    int SortOrder() const override;
    bool IsComplete() const override { return MetCount() == static_cast<int>(Items.size()); }
    int MetCount() const;

    std::vector<QuestItem> Items;

protected:
    int RankByNeeds() const { return (IsComplete() ? 14 : 3 + MetCount()) + MainBonus(); }
};

/// A quest that asks for a level.
struct QuestProgressLevel : QuestLobbyDatas {
    int SortOrder() const override;
    bool IsComplete() const override { return LevelCur >= LevelGoal; }

    int LevelGoal = 0;
    int LevelCur = 0;
    /// The local event whose level counts; empty for the player's.
    std::string TargetEvent;
};

struct QuestOrderProgressItem final : QuestProgressItem {
    int SortOrder() const override;
};

/// The decoration slot of a custom quest's row.
struct ICustomQuestProgress {
    static constexpr int BaseRank = 5;

    std::string AreaKey;
    int ObjIndex = 0;
};

struct CustomQuestProgressItem final : QuestProgressItem, ICustomQuestProgress {
    int SortOrder() const override { return BaseRank + (IsComplete() ? 10 : MetCount()); }
};

struct CustomQuestProgressLevel final : QuestProgressLevel, ICustomQuestProgress {
    int SortOrder() const override { return BaseRank; }
};

/// Puts the season pass at the top of the quest list.
struct SeasonProgressVisible final : IQuestProgress {
    int SortOrder() const override { return std::numeric_limits<int>::max(); }
};

/// A lobby event's pass as a row of the quest list, just below the season pass.
struct LobbyEventPassProgressVisible final : IQuestProgress {
    LobbyEventPassProgressVisible() = default;
    explicit LobbyEventPassProgressVisible(std::string eventKey) : EventKey(std::move(eventKey)) {}
    int SortOrder() const override { return std::numeric_limits<int>::max() - 1; }

    std::string EventKey;
};

/// Puts the periodical event's pass at the top of the activities.
struct PeriodicalEventProgressVisible final : IQuestProgress {
    int SortOrder() const override { return std::numeric_limits<int>::max(); }
};

/// The rows that share one cell of the quest list.
struct QuestGroup {
    explicit QuestGroup(QuestProgressPtr row, std::string areaKey = {})
        : dataList{std::move(row)}, AreaKey(std::move(areaKey)) {}

    const IQuestProgress& First() const { return *dataList.front(); }
    int Count() const { return static_cast<int>(dataList.size()); }
    int SortOrder() const;
    /// A level quest has a group to itself.
    bool IsLocked() const { return First().As<QuestProgressLevel>(); }
    /// Whether it is listed with the events, above the quests.
    bool IsActivity() const;
    void Add(QuestProgressPtr row);

    /// Never empty.
    std::vector<QuestProgressPtr> dataList;
    /// Empty for a group that belongs to no area.
    std::string AreaKey;
    bool IsBookmarked = false;
    bool IsExpanded = false;
};

using QuestGroupPtr = std::shared_ptr<QuestGroup>;

void SortByRank(std::vector<QuestGroupPtr>& groups);

}  // namespace orvale
