#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/city_objects/TextWriter.h"
#include "game/economy/RewardData.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/pass/LobbyEventPassSteps.h"
#include "game/season/PassTypes.h"
#include "game/season/pass_kit/PassStepViews.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/BasePopup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class GetEffectController;
class LobbyEventController;
struct LobbyEventLocal;
class UIViewController;
class UserData;

/// The rewards of a pass as (step, isVip).
using PassRewards = std::vector<std::pair<int, bool>>;

// The step widgets.

/// One reward of one step, free or VIP: its icon and count, the claimed mark, the VIP lock and the claim button. A
/// tap elsewhere shakes it, and a locked VIP reward offers the pass.
class LobbyEventPassRewardView final : public PassRewardView, public LobbyEventPassStepsOf {
public:
    void SetData(const std::string& key, int step, bool isVip) { PassRewardView::SetData(StepsOf(key), step, isVip); }
};

/// A step's number: the current step, a reached or a locked one; a star for step 0, "MAX" past the last.
class LobbyEventPassLevelIconVIew final : public PassStepIconView, public LobbyEventPassStepsOf {
public:
    /// The reached step; nothing without a record.
    void SetData(const std::string& key);
    void SetData(const std::string& key, int step) { PassStepIconView::SetData(*StepsOf(key), step); }
};

/// A step row's background, reached or locked.
class LobbyEventPassBGView final : public PassStepBGView, public LobbyEventPassStepsOf {
public:
    void SetData(const std::string& key, int step) { PassStepBGView::SetData(*StepsOf(key), step); }
};

/// The bar within the reached step with its "{0} / {1}", and the icon of the reached or the next step.
class LobbyEventPassSliderView final : public Component {
public:
    void Construct(UserData& userData);
    /// The first key stays.
    void SetKey(const std::string& key);
    const std::string& Key() const { return _dataKey.Value(); }

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void Follow(const std::string& key);
    void Show(const std::string& key, int points);

    Ref<Slider> _slider;
    Ref<Label> _textExp;
    Ref<LobbyEventPassLevelIconVIew> _lobbyEventPassLevelIcon;
    bool _isCurrentLevel = false;
    ReactiveProperty<std::string> _dataKey;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    Lifetime _following{this};
};

/// Two marks: the VIP pass bought, or not. Its users call it again after a change.
class LobbyEventPassIsVipView final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager) { _lobbyEventManager = &lobbyEventManager; }
    void SetData(const std::string& key);

private:
    void Bind(Refs& refs) override;

    Ref<Node> _goOnVip, _goOffVip;
    LobbyEventController* _lobbyEventManager = nullptr;
    std::string _dataKey;
};

/// Its own object, shown only while the VIP pass is bought (`activeWhenVip`), or only while it is not.
class OnOffyLobbyEventPassPurchased final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager, UserData& userData);
    void SetData(const std::string& key) { _dataKey = key; }

private:
    void Bind(Refs& refs) override { refs("activeWhenVip", _activeWhenVip); }
    void Follow(const std::string& key);

    bool _activeWhenVip = false;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    ReactiveProperty<std::string> _dataKey;
    Lifetime _following{this};
};

/// A red badge while the event earns points and its pass holds a reward to claim.
class LobbyEventPassRedBadget final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager, UserData& userData);
    void CheckActive();

private:
    void Bind(Refs& refs) override;

    LobbyEvent _lobbyEvent = LobbyEvent::Spring_0;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    bool _followsClaims = false;
};

// The popup and its list.

/// What a pass popup's guide panel asks of the popup that holds it.
class IUIViewEventPassTutorial {
public:
    virtual const std::string& GetKey() const = 0;
    virtual Task<> StartReceiveAllRewardsFX() = 0;

protected:
    ~IUIViewEventPassTutorial() = default;
};

/// A row of a pass list: header and decorative rows show no step.
class IEventPassDefaultItemView {
public:
    virtual void SetData(const LobbyEventSeasonPassDesign* row, ISeasonStepScrollerViewController* controller) = 0;

protected:
    ~IEventPassDefaultItemView() = default;
};

class EventPassDefaultItemView : public Component, public IEventPassDefaultItemView {
public:
    void SetData(const LobbyEventSeasonPassDesign*, ISeasonStepScrollerViewController*) override {}
    virtual void RefreshCellView() {}
};

/// One step: its free and VIP rewards, its number and its background.
class EventPassItemView final : public EventPassDefaultItemView {
public:
    void SetData(const LobbyEventSeasonPassDesign* row, ISeasonStepScrollerViewController* controller) override;
    void RefreshCellView() override;
    int GetStep() const { return _data ? _data->Step : -1; }
    /// Flies what the row owes of `rewards`: the free reward, then the VIP one.
    Task<> GetEffectAsync(PassRewards rewards);

private:
    void Bind(Refs& refs) override;

    const LobbyEventSeasonPassDesign* _data = nullptr;
    Ref<LobbyEventPassRewardView> _rewardVip, _rewardFree;
    Ref<LobbyEventPassLevelIconVIew> _stepLevelIcon;
    Ref<LobbyEventPassBGView> _stepBG;
    ISeasonStepScrollerViewController* _controller = nullptr;
};

/// The pass's ladder: a header row, then every step.
class LobbyEventPassScrollerItemController final : public Component, public ISeasonStepScrollerViewController {
public:
    static constexpr int numberOfCellsPerRow = 1;

    void Construct(LobbyEventController& lobbyEventManager, UserData& userData);
    void SetKey(const std::string& key) { _dataKey = key; }
    Ref<RecycleList> GetScroller() const { return _scroller; }
    int GetDataCount() const { return static_cast<int>(_datas.size()); }

    void Reload() override;
    void Refresh() override;
    void ReloadCurrent() override;
    void MoveToStep(int step, float seconds, bool forceReload) override;
    void MoveToBottom();
    void ReloadData(float ratio);

    int GetNumberOfCells() const { return GetDataCount(); }
    float GetCellViewSize(int) const { return _cellViewSize; }
    Prefab TemplateFor(int dataIndex) const;
    void GetCellView(Node& cell, int dataIndex);
    /// The rows in view, in list order.
    std::vector<Ref<EventPassItemView>> ShownRows() const;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    /// Where the row of data index `index` ends.
    float PositionAfter(int index) const;
    Task<> ReloadThenScroll(int index);

    Ref<RecycleList> _scroller;
    Prefab _templateFirst, _templateSecond, _template, _templateFinal;
    float _cellViewSize = 0;
    std::vector<const LobbyEventSeasonPassDesign*> _datas;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    std::string _dataKey;
};

/// The guide over a pass after its event or after a purchase: a typed hint and the receive-all button.
class LobbyEventPassGuideView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager, GetEffectController& getEffectManager,
                   UIViewController& uiViewManager);
    void SetObject(IUIViewEventPassTutorial* host) { _uiViewEventPassTutorial = host; }
    void SetButton(bool onOff);
    void SetView(SeasonStepGuideViewType type, const PassRewards& rewards);
    void SetText(const std::string& key);
    Task<> OnReceiveAllButtonClicked();
    SeasonStepGuideViewType GuideType() const { return _stepTutorialType; }

private:
    void Bind(Refs& refs) override;

    Ref<Label> _textDesc;
    Ref<Button> _btnReceiveAll;
    IUIViewEventPassTutorial* _uiViewEventPassTutorial = nullptr;
    std::optional<TextWriter> _textWriter;
    SeasonStepGuideViewType _stepTutorialType = SeasonStepGuideViewType::None;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
};

/// The pass of one event: the ladder of steps with their free and VIP rewards, the bar, the VIP marks and the time
/// left. After the event, or after a purchase, its guide collects what is owed.
class LobbyEventPassPopup final : public BasePopup, public IUIViewEventPassTutorial {
public:
    void Construct(LobbyEventController& lobbyEventManager);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;
    bool CanHide() override { return _tutorialType != SeasonStepGuideViewType::AfterEvent; }
    const std::string& GetKey() const override { return _lobbyEventStr; }
    Task<> StartReceiveAllRewardsFX() override;
    void SetUnreceivedRewards();
    SeasonStepGuideViewType GuideType() const { return _tutorialType; }

protected:
    void OnFinishedShow() override;

private:
    void Bind(Refs& refs) override;
    void ShowRemainTime();

    std::string _lobbyEventStr;
    Ref<LobbyEventPassScrollerItemController> lobbyEventPassScroller;
    Ref<Button> _buttonBottom;
    std::vector<Ref<Button>> _buttonHides;
    std::vector<Ref<OnOffyLobbyEventPassPurchased>> _activeByLobbyEventPassPurchases;
    Ref<Label> _textRemainTime;
    std::vector<Ref<LobbyEventPassSliderView>> _sliderLobbyEventPasses;
    std::vector<Ref<LobbyEventPassIsVipView>> _isVipViews;
    Ref<LobbyEventPassGuideView> _lobbyEventPassTutorial;
    LobbyEventController* _lobbyEventManager = nullptr;
    SeasonStepGuideViewType _tutorialType = SeasonStepGuideViewType::None;
    PassRewards _getAllUnreceived;
    bool setList = false;
};

}  // namespace orvale
