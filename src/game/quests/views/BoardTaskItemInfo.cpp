#include "game/quests/views/BoardTaskItemInfo.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Task.h"
#include "game/ads/AdsController.h"
#include "game/app/Invalidate.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipNotice.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskPopup.h"
#include "game/quests/views/LimtVipPoint.h"
#include "game/quests/views/QuestRewardView.h"
#include "game/quests/views/QuestRowViews.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

bool IsCoins(const RewardData& reward) {
    return reward.Currency() == Currencies::Coin || reward.Currency() == Currencies::EventCoin;
}

/// The order that opens the book.
constexpr int BookOrder = 1130;

Task<> PointOutOnce(Ref<Node> card) {
    GuideController& guide = *GuideController::Instance;
    if (guide.IsFinish(TutorialStep::UnlockBook)) co_return;
    // The counter fills while the board is still coming, and its arrival would send the hand away.
    co_await ScreenController::Instance->WaitUntilScreen(ScreenState::MissionGame);
    // A customer who waits for room at the counter, or for the others to change places, is pointed at once the queue
    // stands in its order: the card would slide from under the hand.
    co_await WaitUntil([card] {
        return !card ||
               (card->ActiveInHierarchy() && (!BoardTaskPopup::Instance || BoardTaskPopup::Instance->Settled()));
    });
    if (!card || guide.IsFinish(TutorialStep::UnlockBook)) co_return;
    // At the first thing that the customer asks for, which a tap looks up in the book: from the left, level with its
    // picture, over the empty end of the tray, so that the glove lies neither on the customer, who stands over the
    // tray's end, nor on what they pay, above the picture's other side, nor on the board below, whose top row the
    // player plays next. The hand turns from there where that lies on something.
    constexpr float ArmToTheLeft = -138, AboveItsCount = 6;
    Ref<Node> need;
    for (const Ref<BoardTaskCellInfo>& cell : card->GetComponentsInChildren<BoardTaskCellInfo>(false))
        if (!need && cell->GetNode()->ActiveInHierarchy()) need = cell->GetNode();
    const Ref<Node> target = need ? need : card;
    const Ref<Node> picture = need ? need->Find("item") : nullptr;
    const Rect area = target->WorldRect(), drawn = picture ? picture->WorldRect() : area;
    const Vec2 tip{drawn.min.x - area.Center().x, drawn.Center().y + AboveItsCount - area.Center().y};
    GuideHandClick::Spawn(target, {.Offset = tip, .Angle = ArmToTheLeft});
    guide.SetFinish(TutorialStep::UnlockBook);
}

}  // namespace

ORVALE_COMPONENT(BoardTaskCellInfo)
ORVALE_COMPONENT(BoardTaskItemInfo)

void BoardTaskCellInfo::Bind(Refs& refs) {
    refs("bg", _bg);
    refs("item", _item);
    refs("count", _count);
    refs("vipBoard", _vipBoard);
}

void BoardTaskCellInfo::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
        if (_opensInfo) ItemInfoPopup::CheckAndShow(_itemInfo.Type, true);
    });
}

void BoardTaskCellInfo::SetItem(const QuestItem& item, bool isUrgent, bool opensInfo) {
    if (_itemInfo.Goal > 0 && item.Cur > _itemInfo.Cur) {
        Tweens::Kill(_item, true);
        Tweens::PunchScale(_item, 0.35f, 0.45f);
    }
    _itemInfo = item;
    _opensInfo = opensInfo;
    _item->SetSprite(IconOf(item));
    _bg->SetSprite(item.IsComplete() ? "UI_elliptic_pane_green" : "UI_elliptic_pane_light");
    _count->SetText(Format("<color={0}>{1}</color>/<color=#503124>{2}</color>",
                           item.IsComplete() ? "#2c7a1c" : "#e03a24", item.Cur, item.Goal));
    _vipBoard->SetActive(isUrgent);
}

void BoardTaskItemInfo::Bind(Refs& refs) {
    refs("actor", _actor);
    refs("items", _items);
    refs("goldText", _goldText);
    refs("giftImage", _giftImage);
    refs("btnComplete", _btnComplete);
    refs("btnCompleteVideo", _btnCompleteVideo);
    refs("vipJumpOrderButton", _vipJumpOrderButton);
    refs("vipSkipNum", _vipSkipNum);
    refs("vipSkipPrice", _vipSkipPrice);
    refs("limtVip", _limtVip);
    refs.Optional("actorButton", _actorButton);
    refs.Optional("canEarnEventPointsObjView", _canEarnEventPointsObjView);
}

void BoardTaskItemInfo::Construct(QuestOrderController& orders, UserData& user, SubscribeVIPController& vip,
                                  IContentPossible& gates) {
    _orders = &orders;
    _user = &user;
    _gates = &gates;
    _vip = &vip;
    _record = user.QuestOrder.get();
}

void BoardTaskItemInfo::Start() {
    ReactiveAssistant::OnClickSoundAsObservable(_btnComplete).Subscribe(this, [this] { Complete(); });
    _btnCompleteVideo->OnClick().Subscribe(this, [this] { CompleteWithVideo(); });
    ReactiveAssistant::OnClickSoundAsObservable(_vipJumpOrderButton).Subscribe(this, [this] {
        OnClickVipCompleteQuestOrder();
    });
    if (_actorButton)
        ReactiveAssistant::OnClickSoundAsObservable(_actorButton).Subscribe(this, [this] { OnClickCustomer(); });
    // A card that stands while the player becomes a VIP, or stops being one, unlocks or locks its skip.
    _vip->VipStatus().Subscribe(this, [this] {
        if (_data) ShowSkip();
    });
}

void BoardTaskItemInfo::OnClickCustomer() const {
    if (!_data) return;
    const char* term = _data->IsComplete() ? "Order_CustomerReady" : "Order_CustomerWaiting";
    // Below the whole card, not the face alone: the answer speaks of the tray, which must stay in sight.
    BubbleupNoticeView::ToastBelow(GetNode(), AppUtils::LocFormat(term));
}

void BoardTaskItemInfo::SetItem(std::shared_ptr<QuestOrderProgressItem> quest) {
    const bool isNew = !_data;
    const bool wasReady = _data && _data->IsComplete();
    _data = std::move(quest);
    if (isNew) {
        GetNode()->SetName(Format("order{0}", _data->Id));
        const std::string actor = AtlasConfig::GetEventCustomer(_record->OrderActor.GetOr(_data->Id));
        if (!actor.empty()) _actor->SetSprite(actor);
        ShowRewards();
        if (_data->Id == BookOrder) PointOutOnce(GetNode());
    }
    if (!isNew && !wasReady && _data->IsComplete()) GetComponent<Animator>()->Play("Cheer");
    Refresh();
}

void BoardTaskItemInfo::Refresh() {
    const QuestOrderDesign& order = *QuestOrderData::GetData(_data->Id);
    const bool isReady = _data->IsComplete();
    const bool isUrgent = _record->ContainLimtVip(order.Id);

    GetNode()->Set("ready", isReady);
    ShowNeeds(isUrgent);
    _limtVip->Init(isUrgent, _record->GetLimtVipTime(order.Id), order.VipPoint);
    // A card that holds its size keeps the ad's button as it was: hidden on a card that has just turned ready.
    const bool withAd = isReady && order.DoubleRewardOnOff && AdsController::Instance().IsLoadedReward().Value();
    if (!_sizeHeld || !withAd) _btnCompleteVideo->SetActive(withAd);
    _heldBack = withAd && !_btnCompleteVideo->GetNode()->ActiveSelf();
    _vipJumpOrderButton->SetActive(!isReady && order.SkipCost != -1);
    _vipSkipPrice->SetText(order.SkipCost);
    ShowSkip();
    if (_canEarnEventPointsObjView) {
        const auto& events = LobbyEventController::Instance;
        const bool taken = events && !events->GetCurrentEvents(EventPointEarnedCategory::Main_Task).empty();
        _canEarnEventPointsObjView->SetText(taken ? QuestOrderController::GetQuestOrderEventPoints(order.Id) : 0);
    }
}

void BoardTaskItemInfo::ShowNeeds(bool isUrgent) {
    const std::vector<QuestItem>& needs = _data->Items;
    GetNode()->Set("needCount", static_cast<int>(std::min(needs.size(), _items.size())));
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->SetActive(i < needs.size());
        if (i >= needs.size()) continue;
        // The last need lies under the delivery button, where a near miss must not open the handbook.
        const bool isUnderButton = _data->IsComplete() && i + 1 == needs.size();
        _items[i]->SetItem(needs[i], isUrgent && !needs[i].IsComplete(), !isUnderButton);
    }
}

int BoardTaskItemInfo::CoinsShown(int order) {
    int coins = 0;
    for (const RewardData& reward : QuestOrderData::GetQuestOrderReward(order, false))
        if (IsCoins(reward)) coins += reward.Count;
    return coins;
}

void BoardTaskItemInfo::ShowRewards() {
    std::string gift;
    for (const RewardData& reward : QuestOrderData::GetQuestOrderReward(_data->Id, false))
        if (!IsCoins(reward)) gift = reward.Icon();
    _goldText->SetText(Format("+{0}", CoinsShown(_data->Id)));
    _giftImage->SetSprite(gift);
}

void BoardTaskItemInfo::ShowSkip() {
    const auto skips = _orders->GetDailySkips();
    GetNode()->Set("isVip", skips.isVip);
    GetNode()->Set("canSkip", skips.isVip && skips.used < skips.allowed);
    _vipSkipNum->SetText(Format("{0}{1}/{2}", AppUtils::LocFormat("Text_Skip"), skips.used, skips.allowed));
}

void BoardTaskItemInfo::Complete() {
    if (_orders->CompleteQuestOrder(_data->Id)) OnCompleted(false);
}

Task<> BoardTaskItemInfo::CompleteWithVideo() {
    if (co_await _orders->CompleteQuestOrderWithAD(_data->Id)) OnCompleted(true);
}

void BoardTaskItemInfo::OnClickVipCompleteQuestOrder() {
    using SkipResult = QuestOrderController::SkipResult;
    switch (_orders->SkipQuestOrder(_data->Id)) {
        case SkipResult::Skipped: return OnCompleted(false);
        case SkipResult::NotVip:
            // Off this card, as the customer's own answer: over it, it hid the skip that it explains.
            return BubbleupNoticeView::ToastBelow(GetNode(), VipPassNeededNotice(*_gates, *_user, "Order_SkipLocked"));
        case SkipResult::NoSkipsLeft: return BubbleupNoticeView::Toast(AppUtils::LocFormat("Vip_LevelNotEnough_Tips"));
        case SkipResult::Refused: return;
    }
}

void BoardTaskItemInfo::OnCompleted(bool adsShown) {
    if (LobbyEventController::Instance) {
        LobbyEventController::Instance->AddCurrentEventPoint(QuestOrderController::GetQuestOrderEventPoints(_data->Id),
                                                             _data->Id, _btnComplete->GetNode()->Position(),
                                                             EventPointEarnedCategory::Main_Task);
    }
    for (const RewardData& reward : QuestOrderData::GetQuestOrderReward(_data->Id, adsShown))
        QuestRewardView::Fly(reward, _goldText->GetNode()->Position());
    MessageBus::Publish(LimitVipPointChange{});
    Invalidate::Publish(Invalidate::TargetType::Gold);
}

Task<> BoardTaskItemInfo::Leave() {
    GetNode()->SetBlocksRaycasts(false);
    if (ActiveInHierarchy()) co_await GetComponent<Animator>()->PlayAsync("Leave");
    GetNode()->Destroy();
}

/// A place at the counter that nobody has taken yet: a tap on its bell says when somebody will.
class EmptyOrderPlace final : public Component {
    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            BubbleupNoticeView::ToastBeside(this, AppUtils::LocFormat("Order_EmptyPlace"));
        });
    }
};
ORVALE_COMPONENT(EmptyOrderPlace)

}  // namespace orvale
