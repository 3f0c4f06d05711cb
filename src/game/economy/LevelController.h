#pragma once

#include "engine/core/Container.h"
#include "engine/core/Reactive.h"

namespace orvale {

class RewardController;
class UserData;

/// The player's level. Experience only fills the bar: the player raises the level, one press at a time.
class LevelController final : public Object {
public:
    static inline Ref<LevelController> Instance;

    LevelController(UserData& user, Lazy<RewardController> rewards);

    const ReactiveProperty<int>& Level() const;
    const ReactiveProperty<int>& Exp() const;
    /// The totals at which this level and the next begin.
    const ReactiveProperty<int>& StartExp() const { return _startExp; }
    const ReactiveProperty<int>& NextExp() const { return _nextExp; }
    /// From 0 to 1.
    const ReactiveProperty<float>& LevelUpPercent() const { return _levelUpPercent; }
    const ReactiveProperty<bool>& PossibleLevelUp() const { return _possibleLevelUp; }
    const ReactiveProperty<bool>& IsReachMaxLevel() const { return _isReachMaxLevel; }
    /// The experience within this level and its length: "10/20".
    std::string ProgressText() const;

    void AddExp(int exp);
    /// Whether ReachLevel would succeed.
    bool TryReachLevel() const;
    /// Raises the level by one and grants its rewards.
    bool ReachLevel();

    static int GetLevelByExp(int exp);

    /// The level popup signals this after each level-up.
    Subject<> OnBeingLevelUp;

private:
    void Recalculate();
    void ReportLevelUp(int level) const;

    UserData& _user;
    Lazy<RewardController> _rewards;
    ReactiveProperty<int> _startExp, _nextExp;
    ReactiveProperty<float> _levelUpPercent;
    ReactiveProperty<bool> _possibleLevelUp, _isReachMaxLevel;
};

}  // namespace orvale
