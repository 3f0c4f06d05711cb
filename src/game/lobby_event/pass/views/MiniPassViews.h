#pragma once

#include "game/lobby_event/pass/views/LobbyEventPassViews.h"
#include "game/ui/widgets/RewardImage.h"

#include <optional>

namespace orvale {

class SeasonPassController;

/// What the mini pass's bars and its receive-next button work out from the step table, the points and the claims.
namespace MiniPassProgress {

struct Bar {
    /// 0 to 1; full, with no text, when the table has no span to show.
    float Value = 1;
    int Shown = 0, Span = 0;
    bool HasText = false;
};

/// Toward `targetStep` (-1: the step after the reached one), from the reached step or, with `fromZero`, from 0.
Bar Step(const std::string& key, int exp, int targetStep, bool fromZero);
/// The whole pass, one equal share a step.
Bar Full(const std::string& key, int exp);
/// Toward the next reward to collect: full, and counted full, while a reached one waits.
Bar NextReward(const std::string& key, int exp, int targetStep, bool passIsVip,
               const std::function<bool(int step, bool isVip)>& claimable);

/// The lowest step with a reward to collect, the VIP one first once the pass is bought.
std::optional<std::pair<int, bool>> NextToCollect(const std::string& key, int exp, bool passIsVip,
                                                  const std::function<bool(int step, bool isVip)>& claimable);

}  // namespace MiniPassProgress

/// One reward of a mini pass row: a tap claims it, or shakes it and says what it waits for.
class MiniPassRewardView final : public PassCompactRewardView, public LobbyEventPassStepsOf {
public:
    void SetData(const std::string& dataKey, int step, bool isVip) { Show(StepsOf(dataKey), step, isVip); }
};

/// One row of the mini pass: the free and the VIP reward of the step at its `index`.
class MiniPassItemView : public Component, public IEventPassDefaultItemView {
public:
    void Construct(LobbyEventController& lobbyEventManager, SeasonPassController& seasonPassManager,
                   UserData& userData);
    int Index() const { return index; }
    void SetData(const LobbyEventSeasonPassDesign* row, ISeasonStepScrollerViewController* controller) override;
    void SetData(const LobbyEventSeasonPassDesign* row, bool isVip);
    void Reload();
    int GetStep() const { return _data ? _data->Step : 0; }
    Task<> GetEffectAsync(PassRewards unreceived);

protected:
    void Bind(Refs& refs) override;
    virtual void InitializeInject() {}

    int index = 0;
    Ref<MiniPassRewardView> miniPassReward, miniPassRewardVip;
    LobbyEventController* _lobbyEventManager = nullptr;
    UserData* _userData = nullptr;
    const LobbyEventSeasonPassDesign* _data = nullptr;
    ISeasonStepScrollerViewController* _controller = nullptr;
    SeasonPassController* _seasonPassManager = nullptr;
};

/// The row of the next reward to collect, or of the next step's when none waits.
class NextRewardMiniPassItemView final : public MiniPassItemView {
public:
    void SetKey(const std::string& key) { _dataKey = key; }

protected:
    void InitializeInject() override;

private:
    void Show();

    ReactiveProperty<std::string> _dataKey;
    Lifetime _following{this};
};

/// The row of the next step's reward, of the pass's kind.
class LevelRewardMiniPassItemView final : public MiniPassItemView {
public:
    void SetKey(const std::string& key) { _dataKey = key; }

protected:
    void Bind(Refs& refs) override;
    void InitializeInject() override;

private:
    void Show();

    ReactiveProperty<std::string> _dataKey;
    Lifetime _following{this};
};

/// The mini pass's fixed rows.
class MiniPassStepScrollerViewController final : public Component, public ISeasonStepScrollerViewController {
public:
    void SetData(const std::vector<const LobbyEventSeasonPassDesign*>& rows);
    void Reload() override { Refresh(); }
    void Refresh() override;
    void ReloadCurrent() override { Refresh(); }
    void MoveToStep(int, float, bool) override {}
    const std::vector<Ref<MiniPassItemView>>& GetItemMiniPassList() const { return _uiItemMiniPassList; }

private:
    void Bind(Refs& refs) override;

    std::vector<Ref<MiniPassItemView>> _uiItemMiniPassList;
};

/// A view to which the mini pass gives the key of its pass. The first key stays.
class MiniPassKeyedView : public Component {
public:
    void SetKey(const std::string& key) {
        if (_dataKey.Value().empty()) _dataKey = key;
    }

protected:
    ReactiveProperty<std::string> _dataKey;
};

/// A pass bar in one of three modes: within the step, over the whole pass, or toward the next reward.
class MiniPassSliderView final : public MiniPassKeyedView {
public:
    enum class PassSliderType { Default = 0, Full = 1, NextReward = 2 };

    void Construct(UserData& userData, SeasonPassController& seasonPassManager);

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void Follow(const std::string& key);
    void Show(const std::string& key);
    void Apply(const MiniPassProgress::Bar& bar);

    PassSliderType _passSliderType = PassSliderType::Default;
    Ref<Slider> _slider;
    Ref<Label> _textExp;
    Ref<LobbyEventPassLevelIconVIew> _lobbyEventPassLevelIcon;
    bool _isCurrentLevel = false;
    int _targetStep = -1;
    bool _showMaxEXP = false;
    UserData* _userData = nullptr;
    SeasonPassController* _seasonPassManager = nullptr;
};

/// Collects the next reward waiting, with one tap; hidden while none waits.
class MiniPassReceiveNextButton final : public MiniPassKeyedView {
public:
    void Construct(UserData& userData, SeasonPassController& seasonPassManager);
    void UpdateView();
    void OnClicked();

private:
    void SetButtonData(const std::string& key, int exp);

    UserData* _userData = nullptr;
    SeasonPassController* _seasonPassManager = nullptr;
    const LobbyEventSeasonPassDesign* _data = nullptr;
    bool _isVip = false;
};

/// A step's label or marker, drawn again whenever the pass's points move: before, at or past its `currentStep`.
class PassStepEffectView : public MiniPassKeyedView {
public:
    void Construct(UserData& userData, SeasonPassController& seasonPassManager);
    /// Draws the step as the pass of that key stands with those points.
    void SetExp(const std::string& key, int exp);

protected:
    void Bind(Refs& refs) override;
    /// The step that the pass has reached.
    virtual void ShowReached(int reached) = 0;

    int _currentStep = 0;

private:
    SeasonPassController* _seasonPassManager = nullptr;
};

/// A step label: what it shows and its colour follow whether its step is reached.
class PassStepEffectText final : public PassStepEffectView {
private:
    void Bind(Refs& refs) override;
    void ShowReached(int reached) override;

    Ref<Node> _goAfterStep, _goCurrentStep, _goBeforeStep;
    Color _colAfterStep, _colCurrentStep, _colBeforeStep;
};

/// A step marker that grows once its step is reached.
class ScalerPassStepEffectView final : public PassStepEffectView {
private:
    void Bind(Refs& refs) override;
    void ShowReached(int reached) override;

    float _valueAfterScaler = 1, _valueCurrentScaler = 1, _valueBeforeScaler = 1;
};

/// The compact pass: a few fixed rows, the bars, the next reward and its one-tap button.
class MiniPassPopup : public BasePopup, public IUIViewEventPassTutorial {
public:
    void Construct(LobbyEventController& lobbyEventManager, SeasonPassController& seasonPassManager);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;
    bool CanHide() override { return _tutorialType != SeasonStepGuideViewType::AfterEvent; }
    const std::string& GetKey() const override { return _dataKey; }
    Task<> StartReceiveAllRewardsFX() override;

protected:
    void OnFinishedShow() override;

private:
    void Bind(Refs& refs) override;
    void SetView(const std::string& dataKey);

    Ref<MiniPassStepScrollerViewController> _miniPassStepScrollerController;
    Ref<NextRewardMiniPassItemView> _uiItemNextReward;
    Ref<LobbyEventPassGuideView> _eventPassTutorial;
    std::vector<Ref<OnOffyLobbyEventPassPurchased>> _activeByLobbyEventPassPurchases;
    std::vector<Ref<MiniPassSliderView>> _sliderMiniPasses;
    std::vector<Ref<PassStepEffectText>> _textPassStepEffects;
    std::vector<Ref<MiniPassReceiveNextButton>> _buttonMiniPassReceiveNexts;
    std::vector<Ref<ScalerPassStepEffectView>> _scalerPassStepEffects;
    std::vector<Ref<LobbyEventPassIsVipView>> _isVipViews;
    Ref<Label> _textRemainTime;
    std::string _dataKey;
    bool setList = false;
    SeasonStepGuideViewType _tutorialType = SeasonStepGuideViewType::None;
    PassRewards _getAllUnreceived;
    LobbyEventController* _lobbyEventManager = nullptr;
    SeasonPassController* _seasonPassManager = nullptr;
    Lifetime _disposable{this};
};

/// The lobby events' mini pass.
class LobbyEventMiniPassPopup final : public MiniPassPopup {};

}  // namespace orvale
