#pragma once

#include "game/foundation/ItemType.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/quests/views/QuestRewardView.h"
#include "game/quests/views/QuestRowViews.h"
#include "game/ui/BasePopup.h"

#include <vector>

namespace orvale {

class CustomQuestController;
class QuestController;
struct MergeBoardLocal;
class UserData;

/// Where the player completes a main or custom quest. It is shown with the quest's row, a QuestProgressPtr.
class QuestInfoPopup : public BasePopup {
public:
    void Construct(QuestController& quests, CustomQuestController& customQuests, UserData& user);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

protected:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;
    virtual void ShowGoal() = 0;
    /// Closes the popup, and those under it, whether or not it succeeds.
    bool Complete();
    /// The picture that the popup shows of the quest.
    std::string Picture() const;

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
/// The chains that lead to a need: its own, then those of the items it comes from.
std::vector<ItemCategory> ChainsToward(ItemType need);

/// Whether the way to a need waits in the board's reward stack: an item of a chain that leads to it lies there,
/// and none lies on the board.
bool WayWaitsInStack(const MergeBoardLocal& board, ItemType need);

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
    /// Under the needs, where an item that is still missing comes from.
    void ShowSources(const QuestProgressItem& quest);

    bool IsMainQuest() const { return !_quest->As<ICustomQuestProgress>(); }
    /// Says so when another event runs, or this one is still resting.
    bool ExplainEventObstacle() const;
    void OnClickComplete(bool isJewelConversionCoin);
    /// Puts the diamond price to the player first. False when there is nothing to ask: the price is nothing, or more
    /// than the player has.
    bool AskBeforeSpending();
    void Finish(bool isJewelConversionCoin);
    void OnClickNotComplete();
    /// The local event that the quest opens or pays into, by its key; empty for none.
    std::string EventOfQuest() const;

    /// The chains that the hand on the reward stack was shown for; empty while it is not shown.
    std::vector<ItemCategory> _pointedChains;
    QuestScrollerRowCellItemItemInfoView::List _items;
    std::vector<Ref<TargetEventCellItemView>> _targetEventCellViews;
    Ref<Button> _buttonEventInfo;
    Ref<Button> _buttonCantComplete_Event, _buttonNotComplete_Event, _buttonJewelConversionCoin;
    Ref<Label> _jewelConversionCoinText, _currentGoldText, _missingCoinsText, _sourceNote;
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
