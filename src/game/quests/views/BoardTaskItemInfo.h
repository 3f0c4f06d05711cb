#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/quests/QuestProgress.h"

namespace orvale {

class CanEarnEventPointsObjView;
class IContentPossible;
class LimtVipPoint;
class QuestOrderController;
class SubscribeVIPController;
class UserData;
struct QuestLocal;

/// One need on a customer's tray.
class BoardTaskCellInfo final : public Component {
public:
    /// `isUrgent` marks a need that an order with a running VIP limit still lacks. With `opensInfo` a tap leads to
    /// the item's page of the handbook.
    void SetItem(const QuestItem& item, bool isUrgent, bool opensInfo);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Sprite> _bg, _item;
    Ref<Label> _count;
    Ref<Node> _vipBoard;
    QuestItem _itemInfo;
    bool _opensInfo = true;
};

/// One customer with their order. It shows the same order for as long as it lives.
class BoardTaskItemInfo final : public Component {
public:
    void Construct(QuestOrderController& orders, UserData& user, SubscribeVIPController& vip, IContentPossible& gates);

    void SetItem(std::shared_ptr<QuestOrderProgressItem> quest);
    /// While held, the card does not grow: a ready order's ad button waits until the hold ends.
    void HoldSize(bool held) { _sizeHeld = held; }
    /// Whether the hold keeps the card smaller than its order would make it.
    bool HeldBack() const { return _heldBack; }
    /// The customer takes their things and goes.
    Task<> Leave();
    Ref<Button> CompleteButton() const { return _btnComplete; }
    /// The coins that an order's card says it pays.
    static int CoinsShown(int order);

private:
    void Bind(Refs& refs) override;
    void Start() override;

    void Refresh();
    void ShowNeeds(bool isUrgent);
    void ShowRewards();
    void ShowSkip();

    void Complete();
    Task<> CompleteWithVideo();
    void OnClickVipCompleteQuestOrder();
    /// What the customer waits for: the goods, or the player's Give.
    void OnClickCustomer() const;
    void OnCompleted(bool adsShown);

    QuestOrderController* _orders = nullptr;
    SubscribeVIPController* _vip = nullptr;
    UserData* _user = nullptr;
    IContentPossible* _gates = nullptr;
    QuestLocal* _record = nullptr;
    std::shared_ptr<QuestOrderProgressItem> _data;
    bool _sizeHeld = false;
    bool _heldBack = false;

    Ref<Sprite> _actor, _giftImage;
    std::vector<Ref<BoardTaskCellInfo>> _items;
    Ref<Button> _btnComplete, _btnCompleteVideo, _vipJumpOrderButton, _actorButton;
    Ref<Label> _goldText, _vipSkipNum, _vipSkipPrice;
    Ref<LimtVipPoint> _limtVip;
    Ref<CanEarnEventPointsObjView> _canEarnEventPointsObjView;
};

}  // namespace orvale
