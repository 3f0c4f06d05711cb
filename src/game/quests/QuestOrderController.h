#pragma once

#include <set>

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/quests/QuestProgress.h"

#include <optional>

namespace orvale {

class FundController;
class QuestPassRateController;
class RewardController;
class SubscribeVIPController;
class UserData;
struct QuestLocal;

/// The customers' orders beside the main board: the player delivers items and earns coins. Each order opens the
/// next ones, and none comes twice.
class QuestOrderController final : public Object {
public:
    enum class SkipResult { Skipped, NotVip, NoSkipsLeft, Refused };

    /// How many orders a VIP subscriber has skipped today, and may.
    struct DailySkips {
        bool isVip = false;
        int used = 0;
        int allowed = 0;
    };

    static inline Ref<QuestOrderController> Instance;

    QuestOrderController(UserData& userData, RewardController& rewards, FundController& fund,
                         QuestPassRateController& passRate, SubscribeVIPController& vip);
    void Initialize();

    void OpenQuestOrder(int id);
    const ReactiveList<int>& QuestOrderOpened() const;
    bool IsQuestOrderOpen(int id) const { return QuestOrderOpened().Contains(id); }
    /// Whether it has been completed.
    bool IsQuestOrderClear(int id) const;
    /// Whether it can be completed now.
    bool IsQuestOrderComplete(int id) const;
    /// Whether an open order asks for the item.
    bool IsQuestOrderItem(ItemType type) const;
    /// How many orders, this one among them, are still to be completed before this one is: those that open it and
    /// those it waits for, along the shortest way. 0 once it is complete.
    int OrdersLeftUntil(int id) const;
    /// Of those orders, the one that the player can fill next: the first of them on the counter, else the first of
    /// them. None once it is complete.
    std::optional<int> NextOrderUntil(int id) const;
    static int GetQuestOrderEventPoints(int id);
    static bool GetQuestOrderEventDoubleRewardOnOff(int id);

    /// Null for an order without needs.
    std::shared_ptr<QuestOrderProgressItem> GetQuestProgressItem(int id) const;
    /// The open orders: those whose VIP limit ends soonest first, then the nearest to being ready.
    std::vector<std::shared_ptr<QuestOrderProgressItem>> GetQuestOrders() const;

    /// `adsShown` doubles the coins; `isVip` neither tests nor takes the needs. False when it changed nothing.
    bool CompleteQuestOrder(int id, bool adsShown = false, bool isVip = false);
    Task<bool> CompleteQuestOrderWithAD(int id);
    /// For the tutorial: only marks it. It pays nothing and opens nothing.
    bool CompleteQuest_Force(int id);

    /// Completes an order for diamonds instead of its items.
    SkipResult SkipQuestOrder(int id);
    /// The count starts again at local midnight.
    DailySkips GetDailySkips();

    /// Ticks at the end of a frame in which the orders, the board or the event coins changed.
    Stream<> ObservableQuestOrder() const { return _check; }
    /// These two answer at each tick.
    Stream<bool> ObservableQuestOrderComplete(int id) const;
    Stream<bool> ObservableIsQuestOrderItem(ItemType type) const;
    /// These two give their answer at once, and again whenever an order completes.
    Stream<bool> ObservableQuestOrderClear(int id) const;
    Stream<bool> ObservableQuestOrderClearOr(int id1, int id2) const;

private:
    void OpenFollowUps(int id);
    void GetReward(int id, bool adsShown);

    UserData& _user;
    QuestLocal& _orders;
    RewardController& _rewards;
    FundController& _fund;
    QuestPassRateController& _passRate;
    SubscribeVIPController& _vip;
    Stream<> _check;
    /// The orders that were ready when they were last counted: the player has seen their Give, so they keep what
    /// they were counted with against orders that ask for the same and come after.
    mutable std::set<int> _readyAtLastCount;
};

}  // namespace orvale
