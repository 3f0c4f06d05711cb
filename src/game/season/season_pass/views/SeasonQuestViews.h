#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/season/season_pass/SeasonQuestProgress.h"
#include "game/ui/BasePopup.h"

#include <vector>

namespace orvale {

class GetEffectController;
class QuestScrollerRowCellItemItemInfoView;
class SeasonPassController;
class SeasonPassQuestController;
class SeasonPassStepController;

/// The bar of season experience toward one step.
class SeasonQuestStepSeasonExpSliderView final : public Component {
public:
    void Construct(SeasonPassController& season) { _seasonPassManager = &season; }
    void SetData(int targetStep);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    std::vector<Ref<Label>> _textGoalSteps;
    Ref<Label> _textExp;
    Ref<Node> _textComplete, _goComplete, _bar;
    Ref<Slider> _slider;
    SeasonPassController* _seasonPassManager = nullptr;
};

/// What the season quest list's rows may ask of it.
class ISeasonQuestScrollerItemController {
public:
    virtual ~ISeasonQuestScrollerItemController() = default;
    virtual void Reload() = 0;
    virtual void Refresh() = 0;
};

/// The list of the season quest popup: the next step's delivery, then the open quests, best first.
class SeasonQuestScrollerItemController final : public Component, public ISeasonQuestScrollerItemController {
public:
    void Construct(SeasonPassQuestController& quests, SeasonPassStepController& steps);
    void Reload() override;
    void Refresh() override;
    SeasonPassQuestController& Quests() const { return *_quests; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Rebuild();
    int GetNumberOfCells() const;
    float GetCellViewSize(int index) const;
    void GetCellView(Node& cell, int index);

    Ref<RecycleList> _scroller;
    Prefab _questCell, _stepCell;
    Ref<Node> _emptyState;
    float _rowHeight = 0;
    bool _resetPosition = true;
    std::vector<SeasonQuestProgressPtr> _datas;
    SeasonPassQuestController* _quests = nullptr;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
};

/// One reward slot of a quest row: coins, season experience or an item.
class SeasonQuestScrollerCellItemRewardViewItemView final : public Component {
public:
    enum class Type { Coin = 0, SeasonXP = 1, Item = 2 };

    void Construct(GetEffectController& effects) { _getEffectManager = &effects; }
    Type GetRewardType() const { return _type; }
    void SetAmount(int amount);
    void SetItem(ItemType type);
    /// Flies what it shows to the HUD, while it is on screen.
    void PlayFly();

private:
    void Bind(Refs& refs) override;

    Type _type = Type::Coin;
    Ref<Sprite> _icon;
    Ref<Label> _value;
    ItemType _itemType = ItemType::None;
    GetEffectController* _getEffectManager = nullptr;
};

/// An open season quest, with its needs, its rewards and the hand-in button.
class SeasonQuestScrollerCellItemView final : public Component {
public:
    void SetData(std::shared_ptr<SeasonQuestProgress> entry, SeasonQuestScrollerItemController& controller);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void HandIn();

    Ref<Label> _textDevId, _textTask;
    std::vector<Ref<QuestScrollerRowCellItemItemInfoView>> _needs;
    Ref<Button> _buttonComplete;
    Ref<Node> _goComplete, _goIncomplete;
    std::vector<Ref<SeasonQuestScrollerCellItemRewardViewItemView>> _rewards;
    std::shared_ptr<SeasonQuestProgress> _entry;
    SeasonQuestScrollerItemController* _controller = nullptr;
};

/// What the next step still needs, with a way to the step popup once it is all there.
class SeasonQuestStepScrollerCellItemView final : public Component {
public:
    void SetData(std::shared_ptr<SeasonQuestProgressUnlockStep> entry, SeasonQuestScrollerItemController& controller);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    std::vector<Ref<QuestScrollerRowCellItemItemInfoView>> _needs;
    Ref<Button> _buttonGo;
    Ref<Node> _goComplete, _goIncomplete;
    Ref<SeasonQuestStepSeasonExpSliderView> _slider;
    std::shared_ptr<SeasonQuestProgressUnlockStep> _entry;
};

/// The season quests: what the season's board can hand in.
class SeasonQuestPopup final : public BasePopup {
public:
    void Construct(SeasonPassStepController& steps);

private:
    void Bind(Refs& refs) override;
    void OnStartShow() override;

    Ref<SeasonQuestScrollerItemController> _controller;
    Ref<Button> _buttonStep;
    Ref<Node> _goRewardAvailable, _goNoReward;
};

}  // namespace orvale
