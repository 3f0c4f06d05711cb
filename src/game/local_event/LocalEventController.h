#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvale {

class IMergeBoardController;
class RewardController;
class ScreenController;
class UIViewController;
class UserData;
struct EventDataLocal;
struct LocalEventDesign;
struct QuestDesign;
struct QuestLocal;

/// The local board event that the player holds: its level, its time left, its end popup and its end.
class LocalEventController final : public Object {
public:
    static inline Ref<LocalEventController> Instance;

    /// An item reward has an item type; otherwise the currency is the reward. In the order the levels give them.
    using RewardList = OrderedMap<std::pair<ItemType, Currencies>, int>;

    static constexpr int CityManRepeatOpenID = 27890;
    static constexpr int FortressRepeatOpenID = 68040;
    /// The openers of the lemon grove, in the order they come.
    static constexpr int LemonOpenQuests[] = {100000, 100010, 100020, 100030};

    LocalEventController(UserData& userData, Lazy<RewardController> rewards, Lazy<ScreenController> screens,
                         Lazy<IMergeBoardController> boards, Lazy<UIViewController> views);
    void Initialize();
    void Dispose();

    const ReactiveProperty<std::string>& Key() const;
    const ReactiveProperty<int>& Exp() const;
    const ReactiveProperty<int>& Level() const;
    const ReactiveProperty<int>& StartExp() const { return _startExp; }
    const ReactiveProperty<int>& NextExp() const { return _nextExp; }
    const ReactiveProperty<float>& LevelUpPercent() const { return _levelUpPercent; }
    const ReactiveProperty<bool>& IsReachMaxLevel() const { return _isReachMaxLevel; }
    /// Once a frame at most, when the run opens, ends or moves its end, and when the end met at start-up passes.
    Stream<> ObservableCheckEvent() const { return _observableCheckEvent; }

    /// Finishes the held event when it no longer runs. True when this call finished it.
    bool CheckEventFinished();
    void RestartEventQuests();
    void RemoveSameEventQuests();
    void CheckEvent();
    TimeSpan GetLeftTime() const { return _leftTime.Value(); }
    const ReactiveProperty<TimeSpan>& LeftTime() const { return _leftTime; }
    /// Also true for an event that has ended and still waits for its end popup.
    bool IsEventProgress(const LocalEventDesign*& data) const;
    void AddEventXp(int amount);
    RewardList GetRewardList(int level) const;
    /// Every level from the first to the current one.
    RewardList GetRewardList() const;
    /// Pays every level reached and ends the event; nothing when the event still runs or was already paid.
    void GetReward();
    std::vector<const QuestDesign*> GetQuestsOpenableEvent() const;
    void ShowEventEndPopup();
    void ShowEventEndPopup(MergeBoardIdent board);
    void TryShowCityManEndPopup();
    void TryShowFortressEndPopup();
    /// False for a quest that would repeat a fully played event before its gate quest is complete.
    static bool IsOpenedEventOpenQuest(const QuestDesign& quest);
    /// The design row of the held event, also of one that waits for its end popup; null for none.
    static const LocalEventDesign* IsEventProgress();

    static MergeBoardIdent GetBoardIdent(std::string_view key);
    static std::string GetEventKey(MergeBoardIdent board);
    static bool IsEventBoard(MergeBoardIdent board);
    /// The main quest that lets a fully played event be repeated; 0 for an event without one.
    static int GetGateQuest(std::string_view key);

private:
    void FollowLevel(int exp);
    void RefreshLevelState();
    void CheckForcedExit();
    void CheckEntranceMarker();
    /// Adds one level's rewards to the list.
    void AddRewards(RewardList& list, const std::string& key, int level) const;
    void Grant(const RewardList& list, const std::string& key);
    void GrantLastLevel(const std::string& key);

    UserData& _userData;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    std::shared_ptr<QuestLocal> _questLocal;
    Lazy<RewardController> _rewardManager;
    Lazy<ScreenController> _screens;
    Lazy<IMergeBoardController> _boards;
    Lazy<UIViewController> _views;

    ReactiveProperty<TimeSpan> _leftTime;
    ReactiveProperty<int> _startExp;
    ReactiveProperty<int> _nextExp;
    ReactiveProperty<float> _levelUpPercent;
    ReactiveProperty<bool> _isReachMaxLevel;
    Stream<> _observableCheckEvent;
    /// The event whose repeated last level waits in the shared reward popup, to be paid when it is finished.
    std::string _repeatRewardKey;
    /// The event whose entrance marker the town shows, and whether the town has shown one since it was built.
    std::string _entranceKey;
    bool _entranceShown = false;
};

}  // namespace orvale
