/*
 * Charges an item once, then trades taps for products until its amount is used up. HandlerProcess
 * collects time until ProductAmount gets a value, which marks the charge as done for good. Tap
 * finds room, takes energy where the design asks for it, creates the product and any event items,
 * and calls UseUp after the last one. UseUp removes the item and may leave a random leftover.
 */
#include "game/board/features/ItemDisposableProduct.h"

#include "game/analytics/AnalyticsTypes.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/ItemType.h"

namespace orvale {
namespace {

// The range relies on the order of the enumerators: a category inserted between the two ends
// counts as a pouch too. The two named separately lie outside that range.
bool IsFlowerPouch(ItemCategory category) {
    using enum ItemCategory;
    return (category >= hua_baihe_xiaodai && category <= hua_furong_xiaodai) || category == hua_nangua_xiaodai ||
           category == hua_dongtian_xiaodai;
}

}  // namespace

ItemDisposableProduct::ItemDisposableProduct(ItemContent& item)
    : ItemProducer(item, *item.Data().DisposableProduct),
      _data(*item.Data().DisposableProduct),
      _state(Ensure(_record.DisposableItemProduct)) {}

void ItemDisposableProduct::HandlerInitialize(const ItemSpawnInfo&) {
    // Progress is brought up to date before the subscription, so the notification follows the
    // item's real charging state.
    HandlerProcess(0);
    ActiveProgress().Subscribe(&_item, [this](bool charging) { AddNotification(charging); });
}

void ItemDisposableProduct::HandlerProcess(double deltaTime) {
    if (!_item.ProcessAble()) {
        // Time that passes while the item cannot be processed is not added to the charge.
        ShowStopped();
        return;
    }
    // No value means still charging, while a stored amount skips the wait. With a ChargeTime of
    // 60, 50 seconds collected and a deltaTime of 15, the sum of 65 completes the charge and the
    // surplus 5 is dropped.
    if (!_state.ProductAmount) {
        _state.CumulativeTime += deltaTime;
        if (_state.CumulativeTime < _data.ChargeTime) {
            ShowWaiting();
            return;
        }
        _state.ProductAmount = _data.Amount;
    }
    _state.CumulativeTime = 0;
    ShowReady();
    _possibleTap = true;
}

Stream<bool> ItemDisposableProduct::ShowEnergy() const {
    return _data.UseEnergy ? Stream<bool>(_possibleTap) : Stream<bool>::Return(false);
}

void ItemDisposableProduct::Tap() {
    const auto home = _item.Coord();
    if (!home || !_possibleTap.Value() || _state.ProductAmount.value_or(0) < 1) {
        return;
    }
    const auto cell = FindRoom();
    // Energy is asked for last, so a tap that finds no room costs none. If the energy cannot be
    // paid, nothing is drawn or counted.
    if (!cell || (_data.UseEnergy && !_services.Energy->UseEnergy(1, EnergySpent::ItemDisposableProduct))) {
        return;
    }
    const ItemType product = DrawProduct();
    ++_state.NumberGenerations;
    --*_state.ProductAmount;
    Items().CreateFromCoord(product, *cell, *home, _data.IsLock);
    // Event items are created before UseUp, while this item still occupies its cell.
    CreateEventItems(*home);
    GameSoundController::PlaySfx(SFX::xu_qingqiao);
    if (*_state.ProductAmount < 1) {
        UseUp(*home);
    }
    BoardAnalytics::CoinMayBeGenerated(_record.ItemType, product);
    BoardAnalytics::Produced(BoardIdent(), product);
    BoardAnalytics::CheckOutOfEnergy(BoardIdent(), _record.ItemType);
}

// Each product triggers the general attempt; a pouch adds one more attempt with its own reason.
void ItemDisposableProduct::CreateEventItems(Coord home) {
    const auto create = [&](EventItemCreateType why) {
        Items().TryCreateEventItems(home, why, _record.ItemType, ItemType::None);
    };
    create(EventItemCreateType::Product);
    if (IsFlowerPouch(_item.Data().Type)) {
        create(EventItemCreateType::FlowerPouchProduct);
    } else if (_item.Data().Type == ItemCategory::hua_shenmidai) {
        create(EventItemCreateType::FlowerMysteryPouchProduct);
    }
}

void ItemDisposableProduct::UseUp(Coord home) {
    // The cell has to be free before a leftover can take it.
    Items().Remove(home);
    _services.PlayVanishEffect(home);
    if (_data.Consumed.empty()) {
        return;
    }
    // A collectable flies out, so that the finger that is still tapping does not take it unseen.
    const ItemType leftover = ProductCalculator::RandomSelectConsume(_data, _record.RandomSeed());
    // Home has just become empty and is excluded from the search. A leftover that is not
    // collectable, or one that finds no other room, is placed on home itself.
    if (const auto cell = Slots().GetEmptyAnyCoordExcept(home, home); cell && DataItem::Require(leftover).ItemTap) {
        Items().CreateFromCoord(leftover, *cell, home);
    } else {
        Items().CreateByConsumed(leftover, home);
    }
}

}  // namespace orvale
