#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/ui/BasePopup.h"

#include <optional>
#include <string>
#include <vector>

namespace orvale {

class BoardQuestItemView;
class Button;
class EnergyController;
class FundController;
class IMergeBoardController;
class Label;
class PeriodicalEventController;
class PressingButton;
class RewardController;
class RewardImage;
class ScheduleFarmBoardQuestView;
class ScreenController;
class ShopController;
class Slider;
class Sprite;
class UserData;
struct QuestBoardKind;

/// The quest board's screen: its nine orders, the week's progress toward the board's next level and that level's
/// reward, the week strip, the countdown of the board's state and, while the botanical garden's weekly pass runs, where
/// that pass stands. It also moves the board through the week and pays the level rewards.
class BoardQuestPopup : public BasePopup {
public:
    using FarmEventType = FarmBoardQuestLocal::EventType;

    void Construct(UserData& userData, RewardController& rewardManager, FundController& fundManager,
                   EnergyController& energyManager, ShopController& shopManager, IMergeBoardController& boardManager,
                   ScreenController& screenManager, PeriodicalEventController& periodicalEventManager);

    /// Sets the board up and shows it.
    void SetView();
    /// The other slots count the player's items again after slot `index` delivered.
    void Refresh(int index);
    void OnInfoButtonClicked(bool onOff);
    /// Pays the level reward when the week's deliveries have reached it.
    bool OnTryGetRewardClicked();

    int GetNextNeedExp(int level) const;
    std::vector<std::string> GetRewardItems(int level) const;
    std::vector<int> GetRewardItemCounts(int level) const;
    int MaxLevel();
    static std::string GetIcon(const std::string& key, int count);

    // The weekly pass's section.

    /// Its subscriptions, once: the pass experience that arrives while the board is shown, and the pass button.
    void InitializePeriodicalPass();
    /// The pass's experience as it stands, without animation.
    void ShowPeriodicalPassExp();
    Task<> StartTimerPeriodical();
    void SetRemainTimePeriodical(TimeSpan timeSpan);
    void SetExpViewPeriodical(int exp);
    Task<> SetEffectAsync(std::string lobbyEvent, int fromValue, int toValue);

protected:
    explicit BoardQuestPopup(const QuestBoardKind& kind) : _kind(kind) {}

private:
    void Bind(Refs& refs) override;
    void OnStartHide() override;

    void RefreshFrame();
    void RefreshState(int openType);
    void AnimateProgress();
    void ShowBoard();
    void SetButtons();
    void SetRewardView();
    void SetProgress(bool onOff);
    void SetLevelView(int level);
    Task<> StartTimer();
    void SetCompleteTime();
    void ChangeOpenDateType();
    void SetRemainTime(TimeSpan timeSpan);
    void Grant(const std::string& name, int amount);
    float Fraction() const;
    void SetPeriodicalSteps(int step, int nextStep);
    void ShowPeriodicalCount(int count);
    void SetPeriodicalReward(const std::string& passKey, int step);

    const QuestBoardKind& _kind;
    FarmBoardQuestLocal* _farmBoardQuest = nullptr;
    RewardController* _rewards = nullptr;
    FundController* _fund = nullptr;
    EnergyController* _energy = nullptr;
    ShopController* _shop = nullptr;
    PeriodicalEventController* _periodicalEventManager = nullptr;
    IMergeBoardController* _boards = nullptr;
    Lifetime _timer{this};
    ReactiveInt _nextLevelNeedCount;
    ReactiveInt _beforeCount;
    Ref<Label> _textRemainTime;
    int _maxLevel = -1;

    std::vector<Ref<BoardQuestItemView>> _uiItemFarmBoards;
    Ref<Node> _goFarmEvent, _goPeriodicalEvent, _goWaiting, _goProgress, _goBreakTime, _goSubDescription;
    Ref<ScheduleFarmBoardQuestView> _schedule;
    Ref<Label> _textBoardCount, _textProgressRemainTime, _textWatingRemainTime, _textRewardItemCount;
    Ref<PressingButton> _btnInfo;
    std::vector<Ref<Sprite>> _imgReward;
    Ref<Slider> _sliderFarm;
    Ref<Button> _buttonMoveToMissiongame;

    Ref<Label> Text_PeriodicalRemainTime, Text_PeriodicalLevel, Text_PeriodicalNextLevel, Text_PeriodicalProgressCount,
        Text_PeriodicalNameKey;
    Ref<Slider> Slider_PeriodicalEvent;
    Ref<RewardImage> RewardImg_PeriodicalEvent;
    Ref<Button> Button_PeriodicalPass;
    bool _isPeriodicalEventInitialized = false;
    Lifetime _timerPeriodical{this};
    /// The experience last shown: where the next animation starts.
    int _fromValueExp = 0;
    /// The count inside the step while it animates.
    std::optional<ReactiveInt> _prevExp;
    /// The span that the count divides by.
    int _maxValue = 0;
};

class FarmBoardQuestPopup final : public BoardQuestPopup {
public:
    FarmBoardQuestPopup();
};

class FlowerBoardQuestPopup final : public BoardQuestPopup {
public:
    FlowerBoardQuestPopup();
};

}  // namespace orvale
