#pragma once

#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/quests/QuestNeeds.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonQuestProgress.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class IMergeBoardController;
class RewardController;
class ScreenController;
class UIViewController;
class UserData;

/// The steps of the season pass: reached by season experience, unlocked by delivering items from the season's
/// board, and each paying a free reward and, with the bought pass, a VIP reward, once each.
class SeasonPassStepController final : public Object {
public:
    static inline Ref<SeasonPassStepController> Instance;

    /// The season's lobby event, as its pass reports its claims.
    static constexpr const char* EventKey = "Christmas_0";
    /// The decoration that VIP step 1 gives; the receive-all flow places it whatever else was won.
    static constexpr const char* VipStepOneDecoration = "Christmas_0_FlowerGardenEvent_MerryGoRound";

    SeasonPassStepController(UserData& userData, Lazy<RewardController> rewards, Lazy<SeasonPassController> season,
                             Lazy<IMergeBoardController> boards, Lazy<ScreenController> screens,
                             Lazy<UIViewController> views);
    void Dispose();

    /// The step that the season's experience reaches.
    const ReactiveInt& RewardStep() const { return _rewardStep; }
    const ReactiveInt& UnlockStep() const;
    int MaxStep() const { return _maxStep; }
    const ReactiveProperty<bool>& RewardAvailable() const { return _rewardAvailable; }
    /// Once a frame at most, after the unlocked step or any board's items changed.
    const Stream<>& ObservableCheckQuest() const { return _checkQuest; }

    bool AcceptReward(int step, bool isVip);
    bool IsAlreadyAcceptReward(int step, bool isVip) const;
    SeasonPassStepState GetStepState(int step) const;
    bool IsUnlocked(int step) const;
    bool IsUnlockMaxStep() const;
    /// Takes the step's items from the season's board and unlocks it.
    bool TryUnlockStep(int step);
    /// Cur counts the board's items uncapped.
    std::vector<QuestItem> GetNeedItemInfos(int step) const;
    int HasItemCount(ItemType type) const;
    /// Whether the next step to unlock asks for the type.
    bool IsNeedItem(ItemType type) const;
    Stream<bool> ObservableIsNeedItem(ItemType type) const;
    /// Nothing once the last step is unlocked.
    std::shared_ptr<SeasonQuestProgressUnlockStep> GetProgresses() const;

    /// The highest unlocked step with a reward left to claim.
    std::optional<int> HaveUnreceivedRewards() const;
    /// The same, with the VIP rewards counted as claimed while the pass is not bought.
    std::optional<int> HaveUnreceivedRewardsWithoutVip() const;
    bool HaveUnreceivedRewards(int step) const;

    /// Pays everything left once the season's lobby event can earn no more points.
    void TryStartPastRewards();
    /// Claims every reward of the unlocked steps at once, without popups.
    void AcceptAllRewards();
    /// What is left to claim, as (step, isVip), and the decoration among it, which goes to its slot at once.
    std::vector<std::pair<int, bool>> GetAllUnreceivedRewards(std::string& lobbyObject) const;
    /// After a decoration reward: its placement, then the step popup again.
    Task<> ShowLobbyObjectView(RewardData reward);

    void ForceUnlockStep();
    void ForceUnlockAllStep();

private:
    bool HasItems(const std::vector<std::pair<ItemType, int>>& needs) const;
    bool IsClaimed(int step, bool isVip) const;
    std::optional<int> FindUnreceived(bool vipNeedsPass) const;
    void LogClaim(const RewardData& reward, int step, bool isVip) const;
    void UpdateRewardAvailable();

    UserData& _user;
    SeasonPassLocal& _season;
    Lazy<RewardController> _rewards;
    Lazy<SeasonPassController> _seasonPass;
    Lazy<IMergeBoardController> _boards;
    Lazy<ScreenController> _screens;
    Lazy<UIViewController> _views;
    ReactiveInt _rewardStep;
    int _maxStep = 0;
    ReactiveProperty<bool> _rewardAvailable;
    Stream<> _checkQuest;
};

}  // namespace orvale
