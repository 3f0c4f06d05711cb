#pragma once

#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"
#include "game/season/season_pass/SeasonQuestProgress.h"

#include <memory>
#include <vector>

namespace orvale {

class IMergeBoardController;
class ItemCollectionController;
class QuestPassRateController;
class RewardController;
class UserData;
struct MergeBoardLocal;
struct SeasonPassLocal;

/// The season quests: they ask for items of the season's board, pay their rewards (season experience among them)
/// when handed in, and open their follow-ups.
class SeasonPassQuestController final : public Object {
public:
    static inline Ref<SeasonPassQuestController> Instance;

    /// Open at every season's start.
    static constexpr int FirstDefaultQuest = 200000;
    static constexpr int LastDefaultQuest = 200009;

    SeasonPassQuestController(UserData& userData, Lazy<RewardController> rewards, Lazy<IMergeBoardController> boards,
                              Lazy<ItemCollectionController> collection, Lazy<QuestPassRateController> passRate);
    void Initialize();
    void Dispose();

    /// Null until a season has made the board.
    std::shared_ptr<MergeBoardLocal> Board() const;
    /// The open quests whose needs are on the board.
    const ReactiveProperty<int>& CompleteCount() const { return _completeCount; }

    void CheckDefault();
    /// Opens the missing follow-ups of the completed quests.
    void CheckOpen();
    void OpenQuest(int id);
    bool IsQuestComplete(int id) const;
    int GetItemCount(ItemType type) const;
    bool IsQuestItem(ItemType type) const;
    Stream<bool> ObservableIsQuestItem(ItemType type) const;
    /// Hands the quest in. It does not test the needs: the list offers it only once they are met.
    bool CompleteQuest(int id);
    void RemoveQuestItem(int id);
    void GetReward(int id);
    /// Best first.
    std::vector<std::shared_ptr<SeasonQuestProgress>> GetSortProgresses() const;

private:
    UserData& _user;
    SeasonPassLocal& _season;
    Lazy<RewardController> _rewards;
    Lazy<IMergeBoardController> _boards;
    Lazy<ItemCollectionController> _collection;
    Lazy<QuestPassRateController> _passRate;
    Stream<> _check;
    ReactiveProperty<int> _completeCount;
    /// The board editor opens no quest.
    bool _boardEditor = false;
};

}  // namespace orvale
