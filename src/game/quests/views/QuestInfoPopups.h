#pragma once

#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/quests/views/QuestRewardView.h"
#include "game/quests/views/QuestRowViews.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class CustomQuestController;
class QuestController;
class UserData;

/// Where the player completes a main or custom quest. It is shown with the quest's row, a QuestProgressPtr.
class QuestInfoPopup : public BasePopup {
public:
    void Construct(QuestController& quests, CustomQuestController& customQuests, UserData& user);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

protected:
    void Bind(Refs& refs) override;
    void OnStartHide() override;
    virtual void ShowGoal() = 0;
    /// Closes the popup, and those under it, whether or not it succeeds.
    bool Complete();

    QuestProgressPtr _quest;
    UserData* _user = nullptr;
    Ref<Button> _buttonComplete, _buttonNotComplete;

private:
    /// Shows the goal again whenever what it counts changes, while the popup stands open.
    void FollowProgress();
    /// The quest's row as it stands now; none when it cannot be built again.
    QuestProgressPtr Rebuilt() const;

    QuestController* _questManager = nullptr;
    CustomQuestController* _customQuestController = nullptr;
    Ref<QuestTitleText> _textTitle;
    Ref<QuestDescText> _textDesc;
    Ref<QuestScrollerCellItemIconView> _icon;
    QuestRewardView::List _rewards;
    Lifetime _whileShown{this};
};

class TargetEventCellItemView;

/// For a quest that asks for items or currencies.
class QuestInfoItemPopup final : public QuestInfoPopup, public ICanEarnEventPoint {
public:
    /// The event points that completing the quest earns: 0 while no event takes quest points.
    int GetPoint() override;
    void SetText(int point) override;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void ShowGoal() override;
    void ShowJewelOffer();

    bool IsMainQuest() const { return !_quest->As<ICustomQuestProgress>(); }
    /// Says so when another event runs, or this one is still resting.
    bool ExplainEventObstacle() const;
    void OnClickComplete(bool isJewelConversionCoin);
    void OnClickNotComplete();
    /// The local event that the quest opens or pays into, by its key; empty for none.
    std::string EventOfQuest() const;

    QuestScrollerRowCellItemItemInfoView::List _items;
    std::vector<Ref<TargetEventCellItemView>> _targetEventCellViews;
    Ref<Button> _buttonEventInfo;
    Ref<Button> _buttonCantComplete_Event, _buttonNotComplete_Event, _buttonJewelConversionCoin;
    Ref<Label> _jewelConversionCoinText, _currentGoldText;
    Ref<Node> _jewelOffer, _handIcon;
    Ref<CanEarnEventPointsObjView> _canEarnEventPointsObjView;
};

/// For a quest that asks for a level.
class QuestInfoLevelPopup final : public QuestInfoPopup {
private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void ShowGoal() override;

    Ref<Label> _textLevel;
};

}  // namespace orvale
