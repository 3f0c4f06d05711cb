#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "game/economy/RewardData.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/season/pass_kit/PassStepViews.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class GetEffectController;
class PeriodicalEventController;
class PeriodicalEventPassStepScrollerViewController;
class RewardImage;

using OwedRewards = std::vector<std::pair<int, bool>>;

/// One reward of a pass row, free or VIP, on the shared compact reward with the weekly pass's own template: a glow
/// and a green card while it can be claimed.
class PeriodicalEventPassRewardView final : public PassCompactRewardView {
public:
    void Show(PassStepsRef steps, int step, bool isVip) override;

private:
    void Bind(Refs& refs) override;

    Ref<Node> _rewardFx;
};

/// The step number of a row, its reached and current marks, and a small bar to the next step.
class PeriodicalEventPassLevelIconView final : public PassStepIconView {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }
    void SetData(const PassSteps& steps, int step);
    void SetSlider(int level);

private:
    void Bind(Refs& refs) override;

    Ref<Slider> _slider;
    PeriodicalEventController* _eventManager = nullptr;
};

/// One step of the weekly pass in the popup's strip.
class PeriodicalEventPassItemView final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }
    void SetData(const LobbyEventSeasonPassDesign& data, PeriodicalEventPassStepScrollerViewController* strip);
    void Reload();
    int GetStep() const { return _data ? _data->Step : 0; }
    /// Flies what this row owes: the free reward, then the VIP one.
    Task<> GetEffectAsync(OwedRewards unreceived);

private:
    void Bind(Refs& refs) override;

    Ref<PeriodicalEventPassRewardView> _passReward, _passRewardVip;
    Ref<PeriodicalEventPassLevelIconView> _passLevelIcon;
    std::optional<LobbyEventSeasonPassDesign> _data;
    PeriodicalEventPassStepScrollerViewController* _strip = nullptr;
    PeriodicalEventController* _eventManager = nullptr;
    PassStepsRef _steps;
    std::string _stepsKey;
};

/// The popup's strip of rows, one per step after the first. Only the rows in view have cells, named "row" and
/// their index; the others are made as the strip is scrolled to them.
class PeriodicalEventPassStepScrollerViewController final : public Component, public PassStepList {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }
    void SetData(std::vector<LobbyEventSeasonPassDesign> datas);
    /// Binds the rows in view again.
    void Refresh() override;
    /// A claim moves the strip on to the next reward to take.
    void OnClaimed() override {
        Refresh();
        MoveToStep();
    }
    /// Glides the first row whose reward the player can still take to the middle of the strip, as far as the strip
    /// allows.
    Task<> MoveToStep();
    /// The rows that have cells, in the order of their steps.
    std::vector<Ref<PeriodicalEventPassItemView>> ShownRows() const;

private:
    void Bind(Refs& refs) override;

    Ref<RecycleList> _list;
    Prefab _rowCell;
    std::vector<LobbyEventSeasonPassDesign> _datas;
    PeriodicalEventController* _eventManager = nullptr;
};

/// The weekly pass's experience bar, with the reached and the next step.
class PeriodicalEventPassSliderView final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }
    void SetKey(const std::string& key);
    void SetCurrentSlider();

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Show(int exp);

    Ref<Slider> _bar;
    Ref<Label> _textExp, _txtLevel, _txtNextLevel;
    ReactiveProperty<std::string> _dataKey;
    PeriodicalEventController* _eventManager = nullptr;
};

/// Shows one mark while the weekly pass is VIP and another while it is not.
class PeriodicalEventPassIsVipView final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }
    void SetData();

private:
    void Bind(Refs& refs) override;
    void Start() override { SetData(); }

    Ref<Node> _goOnVip, _goOffVip;
    PeriodicalEventController* _eventManager = nullptr;
};

/// A red dot while the weekly pass has a reward to claim.
class PeriodicalEventPassRedBadget final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager);
};

/// Points at the decorations button while a won decoration waits to be seen.
class PeriodicalEventPassGuideHand final : public Component {
private:
    void Bind(Refs& refs) override { refs("hand", _hand); }
    void Start() override;

    Ref<Node> _hand;
};

}  // namespace orvale
