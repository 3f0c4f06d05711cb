/*
 * Runs the customers' orders from opening to reward. OpenQuestOrder enters an order in the saved
 * QuestLocal, GetQuestOrders measures the open ones for display, and CompleteQuestOrder takes the
 * needs, grants the reward and opens the follow-ups. The ad and skip variants make their own
 * checks and then end in that same method. Progress lives in QuestLocal, while _readyAtLastCount
 * carries the result of one count over to the next.
 */
#include "game/quests/QuestOrderController.h"

#include <set>

#include "engine/core/MessageBus.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/FundController.h"
#include "game/economy/RewardController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LinqAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestPassRateController.h"

namespace orvale {
namespace {

using Status = QuestPassRateController::Status;

/// One who is not at the counter already, if there is one.
std::string RandomCustomer(const QuestLocal& orders) {
    std::vector<std::string> everyone;
    for (const auto& customer : Design::All<OrderActorDesign>()) everyone.push_back(customer.Actor);
    if (everyone.empty()) throw DesignError("OrderActorDesign has no rows");

    // Customers are told apart by sprite. When all of them are at the counter the choice falls
    // back to everyone, so two orders can then show the same one.
    std::vector<std::string> absent = everyone;
    for (const int id : orders.Opened) std::erase(absent, orders.OrderActor.GetOr(id));
    return LinqAssistant::Random(absent.empty() ? everyone : absent);
}

}  // namespace

QuestOrderController::QuestOrderController(UserData& userData, RewardController& rewards, FundController& fund,
                                           QuestPassRateController& passRate, SubscribeVIPController& vip)
    : _user(userData), _orders(*userData.QuestOrder), _rewards(rewards), _fund(fund), _passRate(passRate), _vip(vip) {
    Instance = this;
    // One shared signal, batched by frame, so that a burst of item messages leads to one recount.
    // The ItemRemove that QuestNeeds::Take sends arrives here too.
    _check = AnyOf(_orders.ObserveCounts(), MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>(),
                   MessageBus::Receive<ItemMove>(), MessageBus::Receive<ItemEndMove>(), _user.EventCoin)
                 .BatchFrame()
                 .Share();
}

// Can run on any saved progress: ids already open or complete are skipped, so it only adds
// follow-ups that are still closed though their gate is passed.
void QuestOrderController::Initialize() {
    OpenQuestOrder(Define::FirstQuestOrderId);
    for (const int id : _orders.Completed) OpenFollowUps(id);
}

// Run it after MarkComplete, as the gate looks at Completed. If 3 and 4 both lead to 5 and 5 needs
// both, finishing 3 leaves 5 closed and finishing 4 then opens it.
void QuestOrderController::OpenFollowUps(int id) {
    const QuestOrderDesign* order = QuestOrderData::GetData(id);
    if (!order) return;
    for (const int nextId : order->CompleteOpenQuest) {
        if (_orders.IsOpenOrComplete(nextId)) continue;
        const QuestOrderDesign* next = QuestOrderData::GetData(nextId);
        if (!next) AppUtils::Error(Format("Deleted QuestOrder: {0}", nextId));
        else if (_orders.AreComplete(next->NeedCompleteQuestToOpen)) OpenQuestOrder(nextId);
    }
}

namespace {

// Adds to `left` the orders still to be completed, id included. An id already in `left` ends its
// branch, so orders that refer to each other do not recurse for ever.
void AddOrdersLeft(const QuestLocal& orders, int id, std::set<int>& left) {
    if (orders.Completed.Contains(id) || left.contains(id)) return;
    left.insert(id);
    const QuestOrderDesign* order = QuestOrderData::GetData(id);
    if (!order) return;
    for (const int need : order->NeedCompleteQuestToOpen) AddOrdersLeft(orders, need, left);
    if (orders.Opened.Contains(id)) return;
    // Any one of the orders that open it will do: the one that leaves the fewest.
    std::set<int> shortest;
    bool found = false;
    for (const QuestOrderDesign& opener : Design::All<QuestOrderDesign>()) {
        if (std::ranges::find(opener.CompleteOpenQuest, id) == opener.CompleteOpenQuest.end()) continue;
        // Each way starts from a copy of the same set. If 9 is opened by 7, which is open, or by
        // 8, which the open 6 leads to, the ways are {7, 9} and {6, 8, 9}, and the first is kept.
        std::set<int> way = left;
        AddOrdersLeft(orders, opener.Id, way);
        // Without `found`, no way could be smaller than the empty set. A tie keeps the earlier
        // row.
        if (!found || way.size() < shortest.size()) shortest = std::move(way);
        found = true;
    }
    if (found) left = std::move(shortest);
}

}  // namespace

// Counts id itself: 1 means that only id is left, 0 that it is complete.
int QuestOrderController::OrdersLeftUntil(int id) const {
    std::set<int> left;
    AddOrdersLeft(_orders, id, left);
    return static_cast<int>(left.size());
}

// The set is sorted, so this is the lowest open id, or the lowest id of all when none is open.
// Nullopt means that id is complete.
std::optional<int> QuestOrderController::NextOrderUntil(int id) const {
    std::set<int> left;
    AddOrdersLeft(_orders, id, left);
    if (left.empty()) return std::nullopt;
    for (const int order : left)
        if (_orders.Opened.Contains(order)) return order;
    return *left.begin();
}

void QuestOrderController::OpenQuestOrder(int id) {
    if (_orders.IsOpenOrComplete(id)) return;
    const QuestOrderDesign* order = QuestOrderData::GetData(id);
    if (!order) return AppUtils::Error(Format("QuestOrder ID: {0} No data!", id));

    // The customer is set first: RandomCustomer reads Opened, and whoever listens to Opened finds
    // the customer in place.
    _orders.OrderActor.Set(id, RandomCustomer(_orders));
    _orders.Opened.Add(id);
    if (order->VipCountDown > 0) _orders.AddLimtVip(id, TimeUtil::Now().AddMinutes(order->VipCountDown));
    _passRate.SetStatus(MergeBoardIdent::MainOrder, id, Status::Start);
    QuestNeeds(*order).MarkAsWanted();
}

const ReactiveList<int>& QuestOrderController::QuestOrderOpened() const { return _orders.Opened; }

// Clear means recorded as completed; IsQuestOrderComplete only says that the needs are met right
// now.
bool QuestOrderController::IsQuestOrderClear(int id) const { return _orders.Completed.Contains(id); }

bool QuestOrderController::IsQuestOrderComplete(int id) const {
    if (const QuestOrderDesign* order = QuestOrderData::GetData(id)) return QuestNeeds(*order).AreMet();
    AppUtils::Error(Format("QuestOrder Order ID Error {0}", id));
    return false;
}

bool QuestOrderController::IsQuestOrderItem(ItemType type) const {
    return std::any_of(_orders.Opened.begin(), _orders.Opened.end(),
                       [type](int id) { return QuestOrderData::GetNeedItem(id).Contains(type); });
}

int QuestOrderController::GetQuestOrderEventPoints(int id) { return QuestOrderData::GetNeedItem(id).EventPoints(); }

bool QuestOrderController::GetQuestOrderEventDoubleRewardOnOff(int id) {
    const QuestOrderDesign* order = QuestOrderData::GetData(id);
    return order && order->DoubleRewardOnOff;
}

// Null for an order without needs or without a row, which keeps it out of GetQuestOrders. The
// counts ignore what other orders claim.
std::shared_ptr<QuestOrderProgressItem> QuestOrderController::GetQuestProgressItem(int id) const {
    const auto row = std::make_shared<QuestOrderProgressItem>();
    row->Id = id;
    row->Items = QuestOrderData::GetNeedItem(id).Progress();
    return row->Items.empty() ? nullptr : row;
}

// Although const, each call rewrites _readyAtLastCount and so affects how the next call shares out
// items.
std::vector<std::shared_ptr<QuestOrderProgressItem>> QuestOrderController::GetQuestOrders() const {
    std::vector<std::shared_ptr<QuestOrderProgressItem>> rows;
    for (const int id : _orders.Opened)
        if (auto row = GetQuestProgressItem(id)) rows.push_back(std::move(row));
    // Highest SortOrder first, then fewest seconds left, with 0 for no running limit, then lowest
    // id.
    const auto place = [this](const auto& row) {
        return std::tuple(-row->SortOrder(), _orders.GetLimtVipTime(row->Id), row->Id);
    };
    std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
    // One item fills one order: those that can be given, in the queue's order, have what they take promised to
    // them, and every other order counts only what is left after those, so that no two cards offer the same item.
    // An order that was ready at the last count keeps what it was counted with: an order that opens after it, or
    // becomes urgent, and asks for the same, would take it from under the Give that the player has seen. Of the
    // others, those on the way to the shop's opening come first: the closed shop counts those, and a player who
    // gives where the Give stands sees the count go down.
    std::set<int> counted;
    if (const int shop = GameBaseData::GetRegularID("QuestIdShopOpen"); shop != 0)
        AddOrdersLeft(_orders, shop, counted);
    std::vector<std::shared_ptr<QuestOrderProgressItem>> byClaim = rows;
    // The later partition outranks the earlier. For a queue A, B, C, D with C on the way to the
    // shop and D ready last time, the first gives C, A, B, D and the second D, C, A, B.
    std::stable_partition(byClaim.begin(), byClaim.end(), [&](const auto& row) { return counted.contains(row->Id); });
    std::stable_partition(byClaim.begin(), byClaim.end(),
                          [&](const auto& row) { return _readyAtLastCount.contains(row->Id); });
    std::vector<QuestItemData> promised;
    std::vector<std::shared_ptr<QuestOrderProgressItem>> waiting;
    for (const auto& row : byClaim) {
        const QuestNeeds needs = QuestOrderData::GetNeedItem(row->Id);
        row->Items = needs.Progress(promised);
        if (row->IsComplete()) needs.Promise(promised);
        else waiting.push_back(row);
    }
    // An order counted early missed the promises made after it. With 3 held, B asking for 5 first
    // shows 3, then D behind it claims 2, so B drops to 1. Promises only grow, so no waiting order
    // becomes ready here.
    for (const auto& row : waiting) row->Items = QuestOrderData::GetNeedItem(row->Id).Progress(promised);
    _readyAtLastCount.clear();
    for (const auto& row : rows)
        if (row->IsComplete()) _readyAtLastCount.insert(row->Id);
    // Items have changed since the first sort, so SortOrder is asked again.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
    return rows;
}

// A refusal comes before any change. With isVip the needs are neither checked nor taken.
bool QuestOrderController::CompleteQuestOrder(int id, bool adsShown, bool isVip) {
    if (IsQuestOrderClear(id) || !QuestOrderData::GetData(id)) return false;
    if (!isVip && !IsQuestOrderComplete(id)) return false;

    const Finally transaction = UserProfileSaveController::Transaction();
    GameSoundController::PlaySfx(SFX::QuestSuccess);
    _orders.MarkComplete(id);
    _orders.OrderActor.Remove(id);
    if (!isVip) QuestOrderData::GetNeedItem(id).Take(SpentBy::QuestOrder);
    GetReward(id, adsShown);
    OpenFollowUps(id);
    _passRate.SetStatus(MergeBoardIdent::MainOrder, id, Status::Clear);
    return true;
}

// Relies on CompleteQuestOrder having found the row. The limit must be read before it is removed,
// and one that has run out earns no VipPoint.
void QuestOrderController::GetReward(int id, bool adsShown) {
    for (const RewardData& reward : QuestOrderData::GetQuestOrderReward(id, adsShown))
        _rewards.GetReward(reward, EarnedBy::QuestReward);
    if (_orders.ContainLimtVip(id))
        _rewards.GetReward(Currencies::VipPoint, QuestOrderData::GetData(id)->VipPoint, EarnedBy::VipQuest);
    _orders.RemoveLimtVip(id);
}

Task<bool> QuestOrderController::CompleteQuestOrderWithAD(int id) {
    AdsController& ads = AdsController::Instance();
    if (IsQuestOrderClear(id) || !IsQuestOrderComplete(id) || !ads.IsLoadedReward().Value()) co_return false;
    // The needs are checked before the ad, so that none is shown in vain, and again in
    // CompleteQuestOrder, since they may have changed while it ran.
    const bool watched = co_await ads.AsyncShowRewardAd(RewardAdsType::Quest_Order);
    co_return watched&& CompleteQuestOrder(id, true);
}

// Takes no items, grants no reward and opens no follow-ups; Initialize opens those when it next
// runs.
bool QuestOrderController::CompleteQuest_Force(int id) {
    if (IsQuestOrderClear(id)) return false;
    if (!IsQuestOrderOpen(id))
        _passRate.SetStatus(id < Define::FirstQuestId ? MergeBoardIdent::MainOrder : MergeBoardIdent::Main, id,
                            Status::Start);
    GameSoundController::PlaySfx(SFX::QuestSuccess);
    _orders.MarkComplete(id);
    // The list already holds this order, so the fifth completed order reports 4.
    AnalyticsController::ReportProgressQuestFinished(_orders.Completed.Count() - 1);
    AnalyticsController::ReportProgressQuestIdFinished(id);
    AnalyticsController::ReportQuestFinished(id);
    return true;
}

QuestOrderController::DailySkips QuestOrderController::GetDailySkips() {
    SubscribeVIPDataLocal& vip = *_user.SubscribeVIP;
    const DateTime now = TimeUtil::Now();
    // The next refresh is the coming midnight: any time on the 3rd gives the 4th at 0:00. With no
    // time stored yet, the count is kept and only the time is set.
    if (now >= vip.DailyQuestOrderRefreshTime) {
        if (vip.DailyQuestOrderRefreshTime.IsSet()) vip.DailyQuestSkipNum = 0;
        vip.DailyQuestOrderRefreshTime = now.AddDays(1).Date();
    }
    const VipLevelDesign* level = VipLevelData::GetData(_vip.VipLevel().Value());
    return {_vip.VipStatus().Value() == SubscribeStatus::True, vip.DailyQuestSkipNum,
            level ? level->QuestSkipChance : 0};
}

QuestOrderController::SkipResult QuestOrderController::SkipQuestOrder(int id) {
    // Has to come before the comparison, because it resets a count left from an earlier day.
    const DailySkips skips = GetDailySkips();
    if (!skips.isVip) return SkipResult::NotVip;
    if (skips.used >= skips.allowed) return SkipResult::NoSkipsLeft;
    const QuestOrderDesign* order = QuestOrderData::GetData(id);
    if (!order || order->SkipCost < 0 || !IsQuestOrderOpen(id)) return SkipResult::Refused;

    const Finally transaction = UserProfileSaveController::Transaction();
    // Row, price and open state are checked before paying, as the result of CompleteQuestOrder is
    // not looked at. A failed payment leaves the day's count as it was.
    if (!_fund.UseJewel(order->SkipCost, JewelSpent::SubscribeQuestOrderSkip)) return SkipResult::Refused;
    ++_user.SubscribeVIP->DailyQuestSkipNum;
    CompleteQuestOrder(id, false, true);
    return SkipResult::Skipped;
}

Stream<bool> QuestOrderController::ObservableQuestOrderComplete(int id) const {
    return _check.Select([this, id] { return IsQuestOrderComplete(id); });
}

Stream<bool> QuestOrderController::ObservableIsQuestOrderItem(ItemType type) const {
    return _check.Select([this, type] { return IsQuestOrderItem(type); });
}

Stream<bool> QuestOrderController::ObservableQuestOrderClear(int id) const { return _orders.ObserveComplete(id); }

// Follows the stream of id1 alone, yet notices id2: that stream signals whenever an order is added
// to Completed, and id2 is looked up anew each time.
Stream<bool> QuestOrderController::ObservableQuestOrderClearOr(int id1, int id2) const {
    return ObservableQuestOrderClear(id1).Select([this, id2](bool clear) { return clear || IsQuestOrderClear(id2); });
}

}  // namespace orvale
