/*
 * Runs one slot through its cycle: open order, delivery, cool-down, next order. SetView is the
 * full set-up, which reads the saved slot, asks for a new quest where one is needed, then starts
 * the timer and fills in the rewards; Refresh repeats only the SetData part. Delivery and a paid
 * swap both change the saved record first and then call StartRefresh, which flips the slot and
 * runs SetView at the narrow point. Clicks are ignored while a flip runs. Construct must come
 * before SetView, since it supplies the record.
 */
#include "game/farm_garden/quest_board/views/BoardQuestItemView.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Templates.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/RewardController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/farm_garden/quest_board/views/BoardQuestIcon.h"
#include "game/farm_garden/quest_board/views/BoardQuestPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/quests/QuestPassRateController.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/views/PeriodicalPassExpViews.h"
#include "game/shop/ShopController.h"
#include "game/ui/UIViewController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace orvale {
namespace {

// The length of one half of the flip: 0.25 to close and 0.25 to open make 0.5 in all.
constexpr float FlipDuration = 0.25f;

// Empty references in a list are passed over.
void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const auto& node : nodes)
        if (node) node->SetActive(shown);
}

// A missing label is normal here: two of the three price labels are optional, and the third comes
// with the cover.
void SetCost(const Ref<Label>& label, int cost) {
    if (label) label->SetText(cost);
}

}  // namespace

ORVALE_COMPONENT(FarmBoardQuestItemView)
ORVALE_COMPONENT(FlowerBoardQuestItemView)

FarmBoardQuestItemView::FarmBoardQuestItemView() : BoardQuestItemView(QuestBoardKind::Farm) {}
FlowerBoardQuestItemView::FlowerBoardQuestItemView() : BoardQuestItemView(QuestBoardKind::Flower) {}

void BoardQuestItemView::Bind(Refs& refs) {
    refs("icon", _icon);
    refs("btnReceive", _btnReceive);
    refs("btnRefresh", _btnRefresh);
    refs("goRefresh", _goRefresh);
    refs("coverPrefab", _coverPrefab);
    refs("goReward", _goReward);
    refs.Optional("rewardButtonPanel", _rewardButtonPanel);
    // The four lists start with the slot's own nodes. MakeCover later adds the cover's nodes to
    // the same lists, so one call of SetPriceLooks serves both.
    refs("refreshOnList", _refreshOnList);
    refs("refreshOffList", _refreshOffList);
    refs("refreshJewelList", _refreshJewelList);
    refs("refreshAdsList", _refreshAdsList);
    refs.Optional("textRefreshCost", _textRefreshCost);
    refs.Optional("textRefreshCostOff", _textRefreshCostOff);
    refs("goExpReward", _goExpReward);
    refs("goGoldReward", _goGoldReward);
    refs("goSeedReward", _goSeedReward);
    refs("textExpReward", _textExpReward);
    refs("textGoldReward", _textGoldReward);
    refs("textSeedReward", _textSeedReward);
    refs("imgSeed", _imgSeed);
    refs.Optional("canEarnPeriodicalEventPointsObjView", CanEarnPeriodicalEventPointsObjView);
    refs.Optional("canEarnPeriodicalEventPointView", CanEarnPeriodicalEventPointView);
    refs.Optional("canEarnEventPointsObjView", _canEarnEventPointsObjView);
}

// Takes the board's own record through the description, so the rest of the class works on the
// farm's or the garden's save alike. The controllers are borrowed, not owned. The cover's button
// is not wired here, because it does not exist until MakeCover.
void BoardQuestItemView::Construct(UserData& userData, RewardController& rewardManager, LevelController& levelManager,
                                   FundController& fundManager, QuestPassRateController& questPassRateManager,
                                   ShopController& shopManager, PeriodicalEventController& periodicalEventManager) {
    _farmBoardQuest = &_kind.Record(userData);
    _rewards = &rewardManager;
    _level = &levelManager;
    _fund = &fundManager;
    _passRate = &questPassRateManager;
    _shop = &shopManager;
    _periodicalEventManager = &periodicalEventManager;
    ReactiveAssistant::OnClickSoundAsObservable(_btnReceive).Subscribe(this, [this] { OnReceiveButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnRefresh).Subscribe(this, [this] { OnRefreshButtonClicked(); });
}

// Works once for each slot view. The early return also keeps the cover's nodes from entering the
// lists twice and its button from getting a second subscription, which would swap twice for one
// click.
void BoardQuestItemView::MakeCover() {
    if (_goRefreshMask) return;
    _goRefreshMask = Instantiate(_coverPrefab, GetNode());
    if (!_goRefreshMask) return;
    // Parts are found by name inside the new instance. The button and the two labels are used at
    // once, so the prefab must carry them under exactly these names.
    const auto part = [this](std::string_view name) { return _goRefreshMask->FindDeep(name); };
    _btnRefreshMask = part("btnRefreshMask")->GetComponent<Button>();
    _textRefreshTime = part("textRefreshTime")->GetComponent<Label>();
    _textRefreshMaskCost = part("textRefreshMaskCost")->GetComponent<Label>();
    // From here on the cover's looks follow the shared lists. SetPriceLooks must therefore run
    // after this, as it does in SetData.
    _refreshOnList.push_back(part("skipOn"));
    _refreshOffList.push_back(part("skipOff"));
    _refreshJewelList.push_back(part("skipJewel"));
    _refreshAdsList.push_back(part("skipAd"));
    ReactiveAssistant::OnClickSoundAsObservable(_btnRefreshMask).Subscribe(this, [this] { OnRefreshButtonClicked(); });
    // Refresh runs SetData without SetReward, so a cover made on that path would have no price
    // unless it were written here.
    if (_dataFarmBoard && _dataFarmBoard->HasData(_kind))
        SetCost(_textRefreshMaskCost, _dataFarmBoard->RefreshCost(_kind));
}

// A slot cannot get a quest without the controller, so its absence is an error here, unlike in the
// badge, which just stays hidden.
BoardQuestController& BoardQuestItemView::Controller() const {
    BoardQuestController* controller = QuestBoardOf(_kind);
    if (!controller) throw std::logic_error("the quest board has no controller in this scene");
    return *controller;
}

// The index is stored first because the timer, the flip and both buttons work from it later. A
// slot left without quest data has been hidden by SetData and gets neither timer nor rewards.
void BoardQuestItemView::SetView(int index) {
    _index = index;
    SetData(index);
    if (_dataFarmBoard && _dataFarmBoard->HasData(_kind)) {
        StartTimer();
        SetReward();
    }
}

// The slot that the controller returns replaces the one held here. The previous quest's id goes
// along, or 0 when the place was empty.
void BoardQuestItemView::SetNewQuest(int index, int beforeId) {
    _dataFarmBoard = Controller().SetNewQuest(index, beforeId);
}

// Settles which quest the slot holds, then redraws it. A place with nothing saved asks for a quest
// with 0 as the previous id; a slot whose data is gone or whose time is due passes its own id, so
// one holding quest 7 passes 7. Otherwise the slot is kept and only its looks and counts are
// renewed.
void BoardQuestItemView::SetData(int index) {
    const DateTime now = AppUtils::GetGameTime();
    _dataFarmBoard = _farmBoardQuest->Opened.Item(index);
    if (!_dataFarmBoard) SetNewQuest(index, 0);
    else if (!_dataFarmBoard->HasData(_kind) || _dataFarmBoard->IsDue(now)) SetNewQuest(index, _dataFarmBoard->QuestID);
    // Data can still be missing after a new quest was asked for. The slot is then hidden before
    // the code below reads values from the quest's row.
    if (!_dataFarmBoard->HasData(_kind)) return SetActive(false);
    SetActive(true);

    const DataFarmBoard& slot = *_dataFarmBoard;
    const FarmQuestData data(slot.NeedItemType(_kind), slot.NeedItemCount(_kind));
    _icon->SetView(data);
    const bool open = slot.IsOpen();
    // Swapping is offered only while the order cannot be filled. With 3 of 5 held the refresh
    // button shows; with 5 of 5 it gives way to the receive button.
    _goRefresh->SetActive(open && !data.IsComplete());
    // The cover is made before the price looks are set, so that its nodes are already in the
    // lists. A slot never delivered has no cover, and the next line then has nothing to hide.
    if (slot.IsComplete) MakeCover();
    if (_goRefreshMask) _goRefreshMask->SetActive(slot.IsComplete);
    if (_rewardButtonPanel) _rewardButtonPanel->SetActive(open);
    _icon->SetActive(open);
    _goReward->SetActive(open);
    SetPriceLooks();
    // Only an open order can be delivered: a cooling slot has been paid for already.
    _btnReceive->SetActive(open && data.IsComplete());
    SetText(GetPoint());
}

// The "on" look means that the swap can be had now: by an ad, or by jewels the player has. A price
// of 10 with 4 jewels held shows the "off" and jewel nodes and hides the other two lists. The slot
// must be set before this is called.
void BoardQuestItemView::SetPriceLooks() {
    const DataFarmBoard& slot = *_dataFarmBoard;
    const bool jewel = slot.IsRefreshJewel();
    const bool affordable = jewel && _fund->EnoughJewel(slot.RefreshCost(_kind));
    ShowAll(_refreshOnList, affordable || !jewel);
    ShowAll(_refreshOffList, jewel && !affordable);
    ShowAll(_refreshJewelList, jewel);
    ShowAll(_refreshAdsList, !jewel);
}

// A reward of zero hides its node. Its text is written all the same, so no figure of the previous
// quest stays behind.
void BoardQuestItemView::SetReward() {
    const DataFarmBoard& slot = *_dataFarmBoard;
    const int exp = slot.RewardXP(_kind), gold = slot.RewardCoin(_kind);
    // A slot saved without its seed pays none.
    const int seeds = slot.RewardItemType == ItemType::None ? 0 : slot.RewardSeed(_kind);
    _goExpReward->SetActive(exp > 0);
    _goGoldReward->SetActive(gold > 0);
    _goSeedReward->SetActive(seeds > 0);
    _textExpReward->SetText(exp);
    _textGoldReward->SetText(gold);
    _textSeedReward->SetText(seeds);
    const int cost = slot.RefreshCost(_kind);
    // The last label is the cover's and is empty until the cover exists; MakeCover writes the
    // price itself when it comes later.
    for (const Ref<Label>& label : {_textRefreshCost, _textRefreshCostOff, _textRefreshMaskCost}) SetCost(label, cost);
    if (seeds > 0) _imgSeed->SetSprite(AtlasConfig::GetItemIcon(slot.RewardItemType));
}

// Clears the old subscription first, so that repeated set-ups do not leave two countdowns running
// on one slot. An open order needs no countdown.
void BoardQuestItemView::StartTimer() {
    _timer.Clear();
    if (!_dataFarmBoard || _dataFarmBoard->IsOpen()) return;
    // A cool-down that ended while nobody watched flips at once instead of showing a negative
    // time. If the two times are equal, the code goes on to SetRefreshTime, which starts the flip
    // at zero ticks.
    if (_dataFarmBoard->NextQuestTime < AppUtils::GetGameTime()) {
        StartRefresh();
        return;
    }
    // Reads the slot and the clock at each call, so every tick gets the time that is left then.
    const auto remain = [this] { return _dataFarmBoard->NextQuestTime - AppUtils::GetGameTime(); };
    SetRefreshTime(remain());
    // The ticks end when the view is disabled; the next SetView starts them again.
    TimeUtil::IntervalRemainTime().TakeUntil(WhileEnabled()).Subscribe(_timer, [this, remain] {
        SetRefreshTime(remain());
    });
}

// Whole seconds plus one keep the label from reading zero before the time is up: 4.3 seconds left
// show as 5, and 0.2 as 1. The end is judged by the exact ticks, not by the shown figure.
void BoardQuestItemView::SetRefreshTime(TimeSpan timeSpan) {
    const auto figure = static_cast<float>(static_cast<int64_t>(timeSpan.TotalSeconds()) + 1);
    if (_textRefreshTime) _textRefreshTime->SetText(AppUtils::GetTwoDuration_Sec(figure));
    if (timeSpan.Ticks() <= 0) StartRefresh();
}

// Stops the countdown first, so a late tick cannot start a second flip. SetView runs between the
// halves, when the slot has no width, so the change of content is not seen; it also starts the
// next countdown if the slot is cooling.
Task<> BoardQuestItemView::StartRefresh() {
    _timer.Clear();
    _isAnimation = true;
    co_await DOScaleX(0, FlipDuration);
    SetView(_index);
    co_await DOScaleX(1, FlipDuration);
    _isAnimation = false;
}

// Ends any tween on the node before starting its own, so that two do not pull at the same scale.
// The height is read and passed back unchanged.
Task<> BoardQuestItemView::DOScaleX(float endVar, float endDuration) {
    Tweens::Kill(GetNode());
    const Vec2 scale = GetNode()->Scale();
    co_await Tweens::Scale(GetNode(), Vec2{endVar, scale.y}, endDuration).SetEase(Ease::Linear);
}

// A flip cut short would leave the slot narrow and deaf to clicks, so both the scale and the flag
// are put back. This runs when the view is disabled and before the popup sets up its slots.
void BoardQuestItemView::KillTweeners() {
    Tweens::Kill(GetNode());
    _isAnimation = false;
    GetNode()->SetScale(1);
}

// Delivers the order. The items are taken first, the rewards are paid from the slot as it stands,
// and only then is the quest marked complete and the flip started. A cooling slot or a running
// flip ends the call with nothing changed.
void BoardQuestItemView::OnReceiveButtonClicked() {
    if (!_dataFarmBoard || !_dataFarmBoard->IsOpen() || _isAnimation) return;
    const ItemType need = _dataFarmBoard->NeedItemType(_kind);
    const int count = _dataFarmBoard->NeedItemCount(_kind);
    if (ItemDataUtils::GetTotalUsableItemCount(need) < count) return;
    // The removal's own answer counts too: if it fails, no reward is paid.
    if (!ItemDataUtils::RemoveTotalUsableItems(need, count)) return;

    // These values are copied while the slot still holds the delivered quest; the steps below
    // change the slot, yet the events and reports need the old figures.
    const int questId = _dataFarmBoard->QuestID;
    // Pass experience is counted for each item: 3 points for an order of 4 items give 12.
    const int passExp = _dataFarmBoard->GetQuestPeriodicalEventPoints(_kind) * count;
    const int eventPoints = _dataFarmBoard->GetQuestEventPoints(_kind);
    GetReward();
    _farmBoardQuest->CompleteQuest(_index);
    // The delivery used up items that other orders may ask for, so their counts are renewed. This
    // slot is left out because it is about to flip.
    if (const auto popup = UIViewController::GetView<BoardQuestPopup>(_kind.ViewName, false)) popup->Refresh(_index);
    StartRefresh();
    _kind.Publish(FarmBoardUpdate::UpdateType::Complete);
    // The points for one item and the number of items are passed apart, not multiplied as in
    // GetPoint.
    if (LobbyEventController::Instance) {
        LobbyEventController::Instance->AddCurrentFlowerEventPoint(
            eventPoints, count, need, questId, _btnReceive->GetNode()->Position(), _kind.PointCategory);
    }
    _periodicalEventManager->AddPassEXP(passExp);
    _passRate->SetStatus(_kind.Board, questId, QuestPassRateController::Status::Clear);
    if (_kind.ReportsToAnalytics) {
        // While the board's own event is in progress the report carries "Flower". Otherwise it
        // names the first running lobby event, or stays empty when there is none.
        const bool counting =
            _farmBoardQuest->OpenType.Value() == static_cast<int>(FarmBoardQuestLocal::EventType::IsProgress);
        std::string key = counting ? "Flower" : "";
        if (!counting && LobbyEventController::Instance) {
            const auto running = LobbyEventController::Instance->GetCurrentEvents();
            if (!running.empty()) key = running.front();
        }
        AnalyticsController::LogEvent_EVENT_FLOWER_BOARD_CLEAR(EnumName(need), count, key,
                                                               _periodicalEventManager->GetEventKey());
    }
}

// Pays the slot's rewards and gathers them for the reward popup. The two lists grow together, so a
// picture and its count share a position: 20 experience, no gold and 2 seeds give the counts 20
// and 2. The slot must still hold the delivered quest.
void BoardQuestItemView::GetReward() {
    const DataFarmBoard& slot = *_dataFarmBoard;
    std::vector<std::string> sprites;
    std::vector<int> counts;
    if (const int exp = slot.RewardXP(_kind); exp > 0) {
        _level->AddExp(exp);
        sprites.push_back(CurrenciesData::GetXPIcon(exp));
        counts.push_back(exp);
    }
    if (const int gold = slot.RewardCoin(_kind); gold > 0) {
        _fund->AddGold(gold, _kind.QuestCoin);
        sprites.push_back(CurrenciesData::GetCoinShopIcon(gold));
        counts.push_back(gold);
    }
    if (const int seeds = slot.RewardSeed(_kind); seeds > 0 && slot.RewardItemType != ItemType::None) {
        // Seeds are given one at a time but shown as one entry: 3 seeds make three calls and a
        // single picture with the count 3.
        for (int i = 0; i < seeds; ++i) _rewards->GetReward(slot.RewardItemType, false, false, EarnedBy::ETC);
        sprites.push_back(AtlasConfig::GetItemIcon(slot.RewardItemType));
        counts.push_back(seeds);
    }
    if (_periodicalEventManager->IsPassEnabled().Value()) {
        // Shown only: the delivery adds the experience itself.
        const std::string sprite = AtlasConfig::GetSprite(_kind.PassExpAtlas, _kind.PassExpSprite);
        if (!sprite.empty()) {
            sprites.push_back(sprite);
            counts.push_back(slot.GetQuestPeriodicalEventPoints(_kind) * slot.NeedItemCount(_kind));
        }
    }
    if (const auto popup = GetRewardPopup::Get()) popup->SetView(RewardsInfoData(sprites, counts));
}

// Swaps the quest for jewels or for an ad. Until the payment has gone through, each early return
// leaves the slot and its countdown as they were.
Task<> BoardQuestItemView::OnRefreshButtonClicked() {
    if (_isAnimation || !_dataFarmBoard) co_return;
    // The copy of the shared pointer keeps this slot alive through the wait for the ad, even if
    // the view is given another one meanwhile.
    const auto slot = _dataFarmBoard;
    if (slot->IsRefreshJewel()) {
        if (!_fund->UseJewel(slot->RefreshCost(_kind), _kind.RefreshSpent, {std::string(_kind.RefreshArgument)}))
            co_return;
    } else {
        if (!co_await _shop->CheckCanPurchase(PurchaseType::AD, 0, _kind.RefreshAd)) co_return;
        // The ad is counted only after the shop has agreed, so a refused or broken-off ad does not
        // add to the count.
        _farmBoardQuest->AddAdsCount();
        AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(_kind.RefreshAd);
    }
    _timer.Clear();
    // The popup may have replaced the slot while the ad played: swap whatever stands at the index now.
    const auto current = _farmBoardQuest->Opened.Item(_index);
    // The id of the quest now at the index is passed on; the id from before the wait serves only
    // when the place has become empty.
    SetNewQuest(_index, current ? current->QuestID : slot->QuestID);
    StartRefresh();
}

// Zero when there is no slot, no event controller or no running event that takes this board's
// category. Otherwise the points for one item times the items asked for: 2 points and 5 items give
// 10.
int BoardQuestItemView::GetPoint() const {
    if (!_dataFarmBoard || !LobbyEventController::Instance) return 0;
    if (LobbyEventController::Instance->GetCurrentEvents(_kind.PointCategory).empty()) return 0;
    return _dataFarmBoard->GetQuestEventPoints(_kind) * _dataFarmBoard->NeedItemCount(_kind);
}

// The lobby points come from the caller, while the pass experience is worked out here from the
// slot. All three views are optional, so a layout may show any of them or none.
void BoardQuestItemView::SetText(int point) {
    if (_canEarnEventPointsObjView) _canEarnEventPointsObjView->SetText(point);
    const int passExp =
        _dataFarmBoard ? _dataFarmBoard->GetQuestPeriodicalEventPoints(_kind) * _dataFarmBoard->NeedItemCount(_kind)
                       : 0;
    if (CanEarnPeriodicalEventPointView) CanEarnPeriodicalEventPointView->SetText(passExp);
    if (CanEarnPeriodicalEventPointsObjView) CanEarnPeriodicalEventPointsObjView->SetText(passExp);
}

}  // namespace orvale
