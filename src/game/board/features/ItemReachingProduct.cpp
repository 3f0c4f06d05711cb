/*
 * Runs producers that store charges and refill them through a repeating cycle of steps.
 * `HandlerProcess` feeds time to `Charge`, then shows either the wait or readiness from the
 * resulting count. The tapped kind spends a charge in `Tap` after checking permission, room and
 * energy, while the self-acting kind spends one in `CheckSpawn` whenever the board or its own
 * count changes. Both give through `Produce`, and all progress lives in the saved state, so it
 * outlasts the live object.
 */
#include "game/board/features/ItemReachingProduct.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardToast.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/Enums.h"
#include "game/quests/QuestController.h"
#include "game/tutorial/GuideController.h"
#include "platform/Haptics.h"

#include <algorithm>

namespace orvale {

// `startingCharges` matters only when the record has no saved state yet. The saved step is wrapped
// into the present cycle: step 4 in a cycle now 3 long resumes at 1.
ItemReachingProductBase::ItemReachingProductBase(ItemContent& item, const ReachingProductDesign& data,
                                                 std::optional<ReachingItemProductLocal>& saved, int startingCharges)
    : ItemProducer(item, data),
      _data(data),
      _state(saved ? *saved : saved.emplace(ReachingItemProductLocal{.ProductAmount = startingCharges})) {
    // An update of the tables may have shortened the cycle.
    _state.OrderCharging %= std::max(1, _data.MaxOrderCount());
}

ItemProducer::Wait ItemReachingProductBase::CurrentWait() const {
    return {_data.GetSpeedUpJewel(_state.OrderCharging), static_cast<double>(_data.GetChargeTime(_state.OrderCharging)),
            _state.CumulativeTime};
}

void ItemReachingProductBase::HandlerProcess(double deltaTime) {
    // Time that passes while the item cannot work is not counted, because `Charge` is not reached.
    if (!_item.ProcessAble()) {
        ShowStopped();
        return;
    }
    Charge(deltaTime);
    _state.ProductAmount.Value() < 1 ? ShowWaiting() : ShowReady();
}

bool ItemReachingProductBase::Charging() const {
    return _item.ProcessAble() && _state.ProductAmount.Value() < Buffed(_data.MaxAmount);
}

/// An absence completes step after step; what is left of it at the cap is dropped.
void ItemReachingProductBase::Charge(double deltaTime) {
    const int cap = Buffed(_data.MaxAmount);
    int charges = _state.ProductAmount.Value();
    _state.CumulativeTime += deltaTime;
    // Take a cap of 5, 3 charges, and steps of 10 seconds for 1 charge each. After 35 seconds the
    // first pass leaves 4 charges and 25 seconds, the second 5 and 15; the cap ends the loop and
    // the 15 are cleared below.
    while (charges < cap && _state.CumulativeTime >= _data.GetChargeTime(_state.OrderCharging)) {
        const int gain = Buffed(_data.GetChargeAmount(_state.OrderCharging));
        // A step of 0 seconds that gains nothing would neither add charges nor use up time. Taking
        // 1 second for it keeps the loop from running for ever.
        _state.CumulativeTime -= std::max(_data.GetChargeTime(_state.OrderCharging), gain > 0 ? 0 : 1);
        charges = std::min(charges + gain, cap);
        _state.OrderCharging = (_state.OrderCharging + 1) % _data.MaxOrderCount();
    }
    if (charges >= cap) {
        _state.CumulativeTime = 0;
    }
    // Written once after the loop, so subscribers see the final count and none of the steps
    // between.
    _state.ProductAmount = charges;
}

void ItemReachingProductBase::TrySpeedUp() {
    if (PayForSpeedUp(JewelSpeedUp())) {
        BoardAnalytics::GeneratorSpedUp();
        SpeedUp();
    }
}

void ItemReachingProductBase::Produce(ItemType product, Coord cell) {
    ++_state.NumberGenerations;
    _state.ProductAmount = _state.ProductAmount.Value() - 1;
    Items().CreateFromCoord(product, cell, _item.Coord().value());
}

// A new generator begins with what the cycle's first step gives, without the production buff.
ItemReachingProduct::ItemReachingProduct(ItemContent& item)
    : ItemReachingProductBase(item, *item.Data().ReachingProduct, item.ItemLocal()->ReachingItemProduct,
                              item.Data().ReachingProduct->GetChargeAmount(0)) {}

void ItemReachingProduct::HandlerInitialize(const ItemSpawnInfo& spawnInfo) {
    // A merged generator starts full by the table's cap; the part that a buff adds to the cap is
    // still left to charge.
    if (spawnInfo.SpawnType == ItemSpawnType::Merge) {
        _state.ProductAmount = _data.MaxAmount;
    }
    HandlerProcess(0);
    _services.Guide->PossibleReachingProduct().Subscribe(&_item, [this](bool allowed) { _allowed = allowed; });
    _state.ProductAmount
        .CombineLatest(Stream<bool>(_allowed), [](int charges, bool allowed) { return charges > 0 && allowed; })
        .Subscribe(&_item, [this](bool ready) { _possibleTap = ready && _item.ProcessAble(); });
    // Only the cycle's last step is long enough to be worth a notification.
    ActiveProgress().Subscribe(&_item, [this](bool waiting) {
        // In a cycle of 4 steps only index 3 asks for the notification. Any other step, like the
        // end of a wait, removes it.
        AddNotification(waiting && _state.OrderCharging + 1 == _data.MaxOrderCount());
    });
}

void ItemReachingProduct::Tap() {
    if (!_item.Coord()) {
        return;
    }
    // While a made order waits to be given, the lesson keeps the toolbox for later: the tap says so, and names the
    // next step, which is a task when one is ready (the order may need what it pays for).
    if (!_allowed.Value() && _item.ProcessAble() && _state.ProductAmount.Value() > 0) {
        const Ref<QuestController> quests = QuestController::Instance;
        // Without a quest controller the tap falls back to the delivery message.
        quests && quests->CompleteCount().Value() > 0 ? BoardToast::TaskFirst() : BoardToast::DeliverFirst();
        return;
    }
    if (!_possibleTap.Value()) {
        return;
    }
    const auto cell = FindRoom();
    const bool isFixed = DataItem::IsFlowerGardenFixedItem(_record.ItemType);
    // Room is looked for first, so a full board costs no energy. Fixed items skip the payment
    // altogether.
    if (!cell || (!isFixed && !_services.Energy->UseEnergy(1, EnergySpent::ItemReachingProduct))) {
        return;
    }
    const Coord home = *_item.Coord();
    const ItemType product = RandomSelect();
    Produce(product, *cell);
    if (!isFixed) {
        Items().TryCreateEventItems(home, EventItemCreateType::Product, _record.ItemType, ItemType::None);
    }
    GameSoundController::PlaySfx(SFX::xu_qingqiao);
    GameSoundController::PlayHaptic(HapticPattern::Selection);
    BoardAnalytics::Produced(BoardIdent(), product);
    BoardAnalytics::CheckOutOfEnergy(BoardIdent(), _record.ItemType);
}

ItemType ItemReachingProduct::RandomSelect() {
    // Scripted products go first for this category; once the guide has none, the seeded draw takes
    // over.
    const bool scripted =
        _item.Data().Type == ItemCategory::huayuan_gongjuxiang && _services.Guide->HasFixedGardenToolbox();
    return scripted ? _services.Guide->PopFixedGardenToolbox() : DrawProduct();
}

ItemSelfReachingProduct::ItemSelfReachingProduct(ItemContent& item)
    : ItemReachingProductBase(item, *item.Data().SelfReachingProduct, item.ItemLocal()->SelfReachingItemProduct, 0) {}

void ItemSelfReachingProduct::HandlerInitialize(const ItemSpawnInfo& spawnInfo) {
    // A merge adds up what both parents had: 2 and 3 on top of a new item's 0 make 5. `Charge`
    // never lowers the count, so a sum above the cap is kept and merely stops further charging.
    for (const ItemLocalPtr& merged : {spawnInfo.From, spawnInfo.To}) {
        if (merged && merged->SelfReachingItemProduct) {
            _state.ProductAmount =
                _state.ProductAmount.Value() + merged->SelfReachingItemProduct->ProductAmount.Value();
        }
    }
    HandlerProcess(0);
}

void ItemSelfReachingProduct::HandlerLateInitialize() {
    // `Produce` changes the charge count, which is itself a trigger, so products follow one
    // another until charges or free cells run out. `BatchFrame` folds several triggers of a frame
    // into one check.
    AnyOf(MessageBus::Receive<ItemRemove>(), MessageBus::Receive<ItemMove>(), MessageBus::Receive<ItemStored>(),
          _state.ProductAmount)
        .BatchFrame()
        .Subscribe(&_item, [this] { CheckSpawn(); });
}

void ItemSelfReachingProduct::CheckSpawn() {
    const auto home = _item.Coord();
    if (!home || !_item.ProcessAble() || _state.ProductAmount.Value() < 1) {
        return;
    }
    // With no free neighbour the charge is kept, and a later removal, move or storing brings
    // another try.
    if (const auto cell = Slots().GetEmptyCoord(*home, AreaType::Near1x1)) {
        Produce(DrawProduct(), *cell);
        Items().TryCreateEventItems(*home, EventItemCreateType::SelfProduct, _record.ItemType, ItemType::None);
    }
}

}  // namespace orvale
