#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/economy/RewardData.h"
#include "game/quests/QuestNeeds.h"
#include "game/season/PassTypes.h"
#include "game/season/pass_kit/PassStepViews.h"
#include "game/season/season_pass/SeasonPassStepDesign.h"
#include "game/season/season_pass/SeasonPassSteps.h"
#include "game/ui/BasePopup.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class GetEffectController;
class IMergeBoardController;
class ItemBase;
class ItemLevelText;
class SeasonPassController;
class SeasonPassStepController;
class SeasonQuestStepSeasonExpSliderView;
class TextWriter;
class UIViewController;

/// Owed rewards as (step, isVip).
using StepRewards = std::vector<std::pair<int, bool>>;

/// What the cells of a pass's step list may ask of the list.
class ISeasonStepScrollerViewController : public PassStepList {
public:
    /// Rebuilds the rows and goes to the unlocked step.
    virtual void Reload() = 0;
    /// Rebuilds the rows where the list stands.
    virtual void ReloadCurrent() = 0;
    /// `step` is a row's index: the header shifts it by one against step numbers.
    virtual void MoveToStep(int step, float second, bool forceReload) = 0;
};

// The cells.

/// A row of the step list. The header shows no step; the others override both.
class SeasonStepCellView : public Component {
public:
    virtual void RefreshCellView() {}
    virtual void SetData(const SeasonPassStepDesign*, ISeasonStepScrollerViewController*) {}
};

/// One reward of a step, with its claim button, its lock and its received mark. A tap elsewhere shakes it; a
/// locked VIP reward then offers the pass.
class SeasonStepRewardView final : public PassRewardView, public SeasonPassStepsOf {
public:
    void SetData(int step, bool isVip) { PassRewardView::SetData(_seasonSteps, step, isVip); }
};

/// The step's number on its badge: the current step, an unlocked or a locked one.
class SeasonStepLevelIconView final : public PassStepIconView, public SeasonPassStepsOf {
public:
    void SetData(int step) { PassStepIconView::SetData(*_seasonSteps, step); }
};

/// A step row's background, unlocked or locked.
class SeasonStepBGView final : public PassStepBGView, public SeasonPassStepsOf {
public:
    void SetData(int step) { PassStepBGView::SetData(*_seasonSteps, step); }
};

/// The season level that the next step asks for.
class SeasonStepMissionViewNeedLevelView final : public Component {
public:
    void Construct(SeasonPassStepController& steps) { _seasonPassStepManager = &steps; }
    void SetData(int step);

private:
    void Bind(Refs& refs) override;

    Ref<Label> _textLevel;
    Ref<SeasonQuestStepSeasonExpSliderView> _sliderSeasonExp;
    Ref<Node> _goCheck;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
};

/// An item that the next step asks for, and how many the board holds.
class SeasonStepMissionViewNeedItemView final : public Component {
public:
    void SetData(const QuestItem& need);

private:
    void Bind(Refs& refs) override;

    std::vector<Ref<ItemBase>> _items;
    Ref<ItemLevelText> _itemLevel;
    Ref<Label> _textCount;
    Ref<Node> _objInfo, _goComplete;
};

/// What unlocking the next step takes, with the buttons to unlock it or to go and play for it.
class SeasonStepMissionView final : public Component {
public:
    void Construct(SeasonPassController& season, SeasonPassStepController& steps, IMergeBoardController& boards);
    void Init(ISeasonStepScrollerViewController* controller) { _controller = controller; }
    void SetData(int step);
    Task<> TryUnlock();
    void CanvasOut();

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Play();

    Ref<Button> _buttonUnlock, _buttonPlay, _buttonLock;
    Ref<SeasonStepMissionViewNeedLevelView> _needLevel;
    std::vector<Ref<SeasonStepMissionViewNeedItemView>> _needItems;
    int _step = 0;
    ISeasonStepScrollerViewController* _controller = nullptr;
    SeasonPassController* _seasonPassManager = nullptr;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
    IMergeBoardController* _boards = nullptr;
};

/// A step: its free and VIP rewards, its badge and its background.
class SeasonStepCellBaseView final : public SeasonStepCellView {
public:
    void RefreshCellView() override { SetData(_data, _controller); }
    void SetData(const SeasonPassStepDesign* data, ISeasonStepScrollerViewController* controller) override;
    int GetStep() const { return _data ? _data->Step : -1; }
    /// Flies this step's owed rewards: the free one, then the VIP one.
    Task<> GetEffectAsync(StepRewards unreceived);

private:
    void Bind(Refs& refs) override;

    const SeasonPassStepDesign* _data = nullptr;
    Ref<SeasonStepRewardView> _rewardVip, _rewardFree;
    Ref<SeasonStepMissionView> _mission;
    Ref<SeasonStepLevelIconView> _stepLevelIcon;
    Ref<SeasonStepBGView> _stepBG;
    ISeasonStepScrollerViewController* _controller = nullptr;
};

/// The row after the last unlocked step, which says what the next one needs.
class SeasonStepCellMissionView final : public SeasonStepCellView {
public:
    void RefreshCellView() override { SetData(_data, _controller); }
    void SetData(const SeasonPassStepDesign* data, ISeasonStepScrollerViewController* controller) override;
    int GetStep() const { return _data ? _data->Step : -1; }

private:
    void Bind(Refs& refs) override { refs("mission", _mission); }

    const SeasonPassStepDesign* _data = nullptr;
    Ref<SeasonStepMissionView> _mission;
    ISeasonStepScrollerViewController* _controller = nullptr;
};

// The list and the popup.

/// The ladder of the season's steps: a header, the steps, and the mission row after the last unlocked one.
class SeasonStepScrollerViewController final : public Component, public ISeasonStepScrollerViewController {
public:
    static constexpr int NumberOfCellsPerRow = 1;

    void Construct(SeasonPassStepController& steps) { _seasonPassStepManager = &steps; }
    Ref<RecycleList> GetScroller() const { return _scroller; }
    int GetDataCount() const { return static_cast<int>(_datas.size()); }

    void Reload() override;
    void Refresh() override;
    void ReloadCurrent() override;
    void MoveToStep(int step, float second, bool forceReload) override;
    void MoveToBottom();

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void ReloadData(float ratio);
    // What the list asks of its delegate; the template of a row is chosen by TemplateFor.
    int GetNumberOfCells() const;
    float GetCellViewSize(int index) const;
    void GetCellView(Node& cell, int index);
    Prefab TemplateFor(int index) const;
    /// Where the row ends: scrolled there, the next row starts at the top of the view.
    float EndEdge(int index) const;
    Task<> ReloadThenScroll(int index);

    Ref<RecycleList> _scroller;
    Prefab _header, _first, _regular, _last, _missionCell;
    float _cellViewSize = 0;
    std::vector<const SeasonPassStepDesign*> _datas;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
};

/// Types the guide's hint and offers to collect everything that is owed.
class SeasonStepGuideView final : public Component {
public:
    void Construct(SeasonPassStepController& steps, GetEffectController& effects, UIViewController& views);
    ~SeasonStepGuideView() override;
    void SetView(SeasonStepGuideViewType type, const std::optional<StepRewards>& unreceived);
    void SetText(const std::string& key);
    Task<> OnReceiveAllButtonClicked();

private:
    void Bind(Refs& refs) override;

    Ref<Label> _textDesc;
    Ref<Button> _btnReceiveAll;
    std::unique_ptr<TextWriter> _textWriter;
    SeasonStepGuideViewType _stepTutorialType = SeasonStepGuideViewType::None;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
    GetEffectController* _getEffectManager = nullptr;
    UIViewController* _uiViewManager = nullptr;
};

/// The season pass's popup: the step ladder, and after an event or a purchase a guide that collects what is owed.
class SeasonStepPopup final : public BasePopup {
public:
    enum class ControllerReloadType { None = 0, Reload = 1, Jump = 2 };

    /// The guide asked for the pass; its purchase popup takes its after-event look from this, and clears it.
    bool SeasonPassPurchaseAfterEvent = false;

    static Ref<SeasonStepPopup> Get();

    void Construct(SeasonPassStepController& steps);
    /// With a guide; the list goes to the highest step that owes a reward.
    void ShowWithGuide(SeasonStepGuideViewType tutorialType);
    /// Without a guide: a rebuilt list, or the rows refreshed.
    void ShowReloaded(bool reload);
    void ShowAtStep(int step);

    void Show(bool instantAction = false, const ViewArgs& args = {}) override;
    bool CanHide() override;
    Task<> StartReceiveAllRewardsFX();
    Task<> TryShowLobbyObjectView();
    void TestMoveTo();
    SeasonStepGuideViewType TutorialType() const { return _tutorialType; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;
    void OnStartHide() override;
    void OnFinishedShow() override;
    void SetUnreceivedRewards();

    Ref<SeasonStepScrollerViewController> _controller;
    Ref<Button> _buttonBottom;
    std::vector<Ref<Button>> _buttonHides;
    Ref<SeasonStepGuideView> _tutorialAfterEvent;
    SeasonStepGuideViewType _tutorialType = SeasonStepGuideViewType::None;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
    std::optional<StepRewards> _getAllUnreceived;
    std::string _receivedLobbyObject;
    ControllerReloadType _controllerReloadType = ControllerReloadType::None;
};

}  // namespace orvale
