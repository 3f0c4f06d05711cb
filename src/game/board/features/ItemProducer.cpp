/*
 * Holds what waiting producers share: seeded draws from weighted tables, the price and skipping of
 * a wait, and the properties that show it. The wait itself comes from `CurrentWait`, supplied by
 * the derived class, whose `elapsed` refers to the saved counter. A skip by jewels or by ad fills
 * that counter and runs a process step of no length, which leaves the derived class to finish the
 * wait.
 */
#include "game/board/features/ItemProducer.h"

#include "engine/base/Design.h"
#include "game/ads/TimeSkipRewardAdController.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/NotificaltionLocal.h"
#include "game/board/BoardToast.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/random/RandomSeedTools.h"
#include "game/data/UserData.h"
#include "game/economy/CalcFund.h"
#include "game/economy/FundController.h"
#include "game/economy/ProductBuffController.h"
#include "game/foundation/Enums.h"
#include "game/foundation/TimeUtil.h"

#include <algorithm>
#include <string>

namespace orvale {
namespace {

ItemType Draw(const WeightedItems& items, int seed, const std::string& producer) {
    // This also catches an empty list, so the weighted choice below has at least one entry with a
    // weight.
    if (std::ranges::none_of(items, &WeightedItems::value_type::second)) {
        throw DesignError("the producer " + producer + " has nothing to give");
    }
    const std::string name = RandomSeedTools::RandomSelectByWeight(items, seed);
    if (const ItemDesign* row = DataItem::FindByName(name)) {
        return row->ItemType();
    }
    throw DesignError("the producer " + producer + " gives " + name + ", which is no item");
}

}  // namespace

ItemType ProductCalculator::RandomSelectProduct(const ProducerDesign& data, int seed) {
    return Draw(data.GetProducts(), seed, data.Key);
}

ItemType ProductCalculator::RandomSelectConsume(const DisposableProductDesign& data, int seed) {
    return Draw(data.GetConsumed(), seed, data.Key);
}

int ItemProducer::JewelSpeedUp() const {
    const Wait wait = CurrentWait();
    return CalcFund::CalcJewelProgressTime(wait.fullPrice, static_cast<float>(wait.elapsed),
                                           static_cast<float>(wait.seconds));
}

TimeSpan ItemProducer::LeftTime() const {
    const Wait wait = CurrentWait();
    return TimeSpan::FromSeconds(std::max(0.0, wait.seconds - wait.elapsed));
}

bool ItemProducer::PayForSpeedUp(int price) const {
    const auto elapsed = static_cast<int>(CurrentWait().elapsed);
    const auto left = static_cast<int>(LeftTime().TotalSeconds());
    // With no wait on offer the test stops before the funds, so nothing is charged.
    return PossibleSpeedUp().Value() &&
           _services.Funds->UseJewel(price, JewelSpent::Time_Skip, {_record.ItemType, elapsed, left});
}

void ItemProducer::TrySpeedUp() {
    if (PayForSpeedUp(JewelSpeedUp())) {
        SpeedUp();
    }
}

void ItemProducer::TrySpeedUpAd() {
    _services.SkipAds->TrySpeedUpAd(&_item, [this] { SpeedUp(); }, _record.ItemType, false);
}

void ItemProducer::SpeedUp() {
    const Wait wait = CurrentWait();
    // `wait` is const, but `elapsed` is a reference, so this writes the saved counter. With 40 of
    // 60 seconds gone it becomes 60, and the step of 0 then finds the wait over.
    wait.elapsed = wait.seconds;
    HandlerProcess(0);
}

void ItemProducer::ShowWaiting(bool ignoreAdDelay) {
    const Wait wait = CurrentWait();
    _progress = static_cast<float>(wait.elapsed / wait.seconds);
    _activeProgress = true;
    _possibleSpeedUpAd = _products.IsPossibleSpeedUpAd() &&
                         _services.SkipAds->IsPossible(wait.fullPrice, wait.elapsed, wait.seconds, ignoreAdDelay);
}

// Either way both skip offers are withdrawn, since `_activeProgress` also answers for the jewel
// skip.
void ItemProducer::ShowNoWait(float progress) {
    _progress = progress;
    _activeProgress = false;
    _possibleSpeedUpAd = false;
}

int ItemProducer::CalcAmount(int amount) const {
    // The cast drops the fraction of the bonus: a buff of 0.5 on 5 adds 2, giving 7.
    return amount + static_cast<int>(_services.ProductBuff->Buff().Value() * static_cast<float>(amount));
}

std::optional<Coord> ItemProducer::FindRoom() const {
    // The item must be on a cell here; `value()` throws for one that has none.
    const auto cell = Slots().GetEmptyAnyCoord(_item.Coord().value());
    if (!cell) {
        BoardToast::FullBoard();
    }
    return cell;
}

void ItemProducer::AddNotification(bool waiting) const {
    if (waiting) {
        _services.Save.Notification->AddNotification(_item.Data().Type, _record.CreateTimeTicks(),
                                                     TimeUtil::Now() + LeftTime());
    } else {
        // The creation ticks are the key, so they must match those the notification was added
        // with.
        _services.Save.Notification->itemNotifications.Remove(_record.CreateTimeTicks());
    }
}

Stream<bool> ItemSpeedUpAdCtrl::ObservablePossibleSpeedUp() const {
    return ItemSpeedUpAdAssistant::ObservablePossibleSpeedUp(_item.ResolveAll<IItemSpeedUpAd>());
}

void ItemSpeedUpAdCtrl::TrySpeedUpAd() {
    // Null means that no wait can take an ad now, and the request is dropped.
    if (auto* wait = ItemSpeedUpAdAssistant::OrderPossible(_item.ResolveAll<IItemSpeedUpAd>())) {
        wait->TrySpeedUpAd();
    }
}

}  // namespace orvale
