#pragma once

#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

class EventCityBoardQuestController;
class RewardController;
class RewardsInfoData;
class UserData;
struct EventDataLocal;
struct LocalEventDialogueQuestDesign;

/// Walks the story of the city man's and the fortress's events: lines, choices and the requests between them. The
/// place reached and the answers given live in the event's record.
class LocalEventDialogueController final : public Object {
public:
    static inline Ref<LocalEventDialogueController> Instance;
    using Row = LocalEventDialogueQuestDesign;
    /// Rows of the design table, told apart by identity.
    using Rows = std::vector<const Row*>;

    LocalEventDialogueController(UserData& userData, EventCityBoardQuestController& cityBoardQuests,
                                 Lazy<RewardController> rewards);
    void Dispose();

    const Rows& TargetDatas() const { return _targetDatas; }
    /// One past the last row on the player's path.
    const ReactiveProperty<int>& MaxDialogueID() const { return _maxDialogueID; }

    Rows GetTargetEventDialogueQuests(const std::string& eventKey) const;
    /// The row of its own at the index, else option 0 of the choice there.
    const Row* GetData(const std::string& eventKey, int index) const;
    int GetFirstIndex() const;
    const Row* GetCurrentProgressData(bool init = false) const;
    /// The request that the board holds.
    const Row* GetCurrentQuestData() const;
    /// The next request on the path; null when there is none or a choice comes first.
    const Row* GetNextQuestData() const;
    /// Whether an unanswered choice stands before the next request.
    bool IsNextSelectable() const;
    /// The requests still ahead on the path.
    Rows GetNextQuestDatas() const;
    const Row* GetMaxIndexData() const;
    /// What the story screen lists: the path up to the place reached.
    Rows GetProgressDialogueQuests() const;
    const Row* GetPreviousData(const Row* row) const;
    static bool IsSameActor(const Row* a, const Row* b);
    Rows GetSelectableDatas(int index) const;
    /// Null once that choice is answered.
    std::optional<Rows> GetSelectableDatasBeforeSelected(int index) const;
    /// The options in [min, max) while one of their choices is unanswered; null otherwise.
    std::optional<Rows> GetSelectableDatasBeforeSelected(int min, int max) const;
    /// The earliest request behind the place reached that asked for the item.
    const Row* GetPastNeedItemData(ItemType type) const;
    int GetPastClearQuests() const;
    Rows GetPreviousAddRewardQuests() const;
    int GetAddRewardIndex(const Row& row) const;
    int GetProgressRewardIndex(int from) const;
    bool IsCompletableQuest(const Row* row) const;
    bool IsCompletableQuest() const;
    bool IsReachToMax() const;
    int GetNextIndex(const Row& row) const;
    int GetNextIndex(int from) const;
    int GetNextIndex() const;
    /// Repairs a saved place that names no row, and renumbers the places of older saves.
    int GetNextTargetIndex(int from) const;
    /// Takes the needs and pays; the caller moves the place on.
    void CompleteQuest(const Row& row);
    /// The held request, when it can be completed, and the place past it.
    void CompleteQuest();
    void GetQuestReward(const Row& row);
    /// Pays at once; shows the rewards a second later.
    Task<> GetProgressReward(const Row* row);
    /// Passes the line at the place reached; false for a request or no row.
    bool TryPassToNextIndex();
    int GetQuestEventPoints(const Row* row) const;

    /// One completion from the board at a time: false while another runs. The guard ends it, also when the
    /// completing task is cancelled.
    struct CompletionGuard {
        explicit CompletionGuard(LocalEventDialogueController& chain);
        ~CompletionGuard();
        CompletionGuard(const CompletionGuard&) = delete;
        CompletionGuard& operator=(const CompletionGuard&) = delete;
        bool acquired = false;

    private:
        Ref<LocalEventDialogueController> _chain;
    };
    bool IsCompleting() const { return _isCompleting; }

private:
    void LoadChain(const std::string& eventKey);
    void OnPositionChanged();
    int Current() const;
    bool IsOnPath(const Row& row) const;
    /// The amount held of need `index`: items on the bound board, currencies in the wallet; -1 for neither.
    int HeldAmount(const Row& row, size_t index) const;
    void GrantReward(const std::string& key, int count, RewardsInfoData* shown);

    std::shared_ptr<EventDataLocal> _eventDataLocal;
    EventCityBoardQuestController& _cityBoardQuestController;
    Lazy<RewardController> _rewards;
    Rows _targetDatas;
    ReactiveProperty<int> _maxDialogueID{1};
    const Row* _currentData = nullptr;
    bool _isCompleting = false;
};

}  // namespace orvale
