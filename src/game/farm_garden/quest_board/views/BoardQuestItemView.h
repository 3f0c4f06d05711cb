#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Refs.h"

#include <memory>
#include <vector>

namespace orvale {

class BoardQuestController;
class Button;
class FarmBoardQuestIcon;
class FundController;
class Label;
class LevelController;
class QuestPassRateController;
class RewardController;
class ShopController;
class Sprite;
class UserData;
struct DataFarmBoard;
struct FarmBoardQuestLocal;
struct QuestBoardKind;
class CanEarnPeriodicalEventPointView;
class CanEarnEventPointsObjView;
class CanEarnPeriodicalEventPointsObjView;
class PeriodicalEventController;

/// One of the nine slots of a quest board's popup: it shows its order, delivers it, swaps it, and covers a
/// delivered slot with its cool-down until the next order comes.
class BoardQuestItemView : public Component {
public:
    void Construct(UserData& userData, RewardController& rewardManager, LevelController& levelManager,
                   FundController& fundManager, QuestPassRateController& questPassRateManager,
                   ShopController& shopManager, PeriodicalEventController& periodicalEventManager);

    void SetView(int index);
    int Index() const { return _index; }
    /// Counts the player's items again.
    void Refresh() { SetData(_index); }
    void KillTweeners();

    void OnReceiveButtonClicked();
    Task<> OnRefreshButtonClicked();
    /// The lobby-event points that a delivery would earn.
    int GetPoint() const;
    void SetText(int point);

protected:
    explicit BoardQuestItemView(const QuestBoardKind& kind) : _kind(kind) {}

private:
    void Bind(Refs& refs) override;
    void OnDisable() override { KillTweeners(); }

    void SetData(int index);
    void SetNewQuest(int index, int beforeId);
    void SetReward();
    void StartTimer();
    void SetRefreshTime(TimeSpan timeSpan);
    Task<> StartRefresh();
    Task<> DOScaleX(float endVar, float endDuration);
    void GetReward();
    void SetPriceLooks();
    /// The cool-down's cover, made the first time that the slot is delivered.
    void MakeCover();
    BoardQuestController& Controller() const;

    const QuestBoardKind& _kind;
    int _index = -1;
    std::shared_ptr<DataFarmBoard> _dataFarmBoard;
    FarmBoardQuestLocal* _farmBoardQuest = nullptr;
    RewardController* _rewards = nullptr;
    LevelController* _level = nullptr;
    FundController* _fund = nullptr;
    QuestPassRateController* _passRate = nullptr;
    ShopController* _shop = nullptr;
    Lifetime _timer{this};
    bool _isAnimation = false;

    Ref<FarmBoardQuestIcon> _icon;
    /// `_btnRefreshMask`, `_goRefreshMask`, `_textRefreshTime`, `_textRefreshMaskCost` and the skip looks in the lists
    /// are the cover's, empty until it is made.
    Ref<Button> _btnReceive, _btnRefresh, _btnRefreshMask;
    Ref<Node> _goRefresh, _goRefreshMask, _goReward, _rewardButtonPanel;
    std::vector<Ref<Node>> _refreshOnList, _refreshOffList, _refreshJewelList, _refreshAdsList;
    Ref<Label> _textRefreshTime, _textRefreshMaskCost;
    Ref<Label> _textRefreshCost, _textRefreshCostOff;
    Prefab _coverPrefab;
    Ref<Node> _goExpReward, _goGoldReward, _goSeedReward;
    Ref<Label> _textExpReward, _textGoldReward, _textSeedReward;
    Ref<Sprite> _imgSeed;
    Ref<CanEarnPeriodicalEventPointsObjView> CanEarnPeriodicalEventPointsObjView;
    Ref<CanEarnEventPointsObjView> _canEarnEventPointsObjView;
    Ref<CanEarnPeriodicalEventPointView> CanEarnPeriodicalEventPointView;
    PeriodicalEventController* _periodicalEventManager = nullptr;
};

class FarmBoardQuestItemView final : public BoardQuestItemView {
public:
    FarmBoardQuestItemView();
};

class FlowerBoardQuestItemView final : public BoardQuestItemView {
public:
    FlowerBoardQuestItemView();
};

}  // namespace orvale
