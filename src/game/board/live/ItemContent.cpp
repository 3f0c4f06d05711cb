/*
 * Builds a live item out of features and relays the board's calls to them. The constructor picks
 * the features from the saved record and the table row, and lifecycle calls then walk that list in
 * the order of installation. Initialization runs the features, creates the facade, and leaves the
 * late part for the end of the frame. A booster's time goes through the ordinary process step and
 * is marked for the next late step. The remaining methods work out from the record and the board
 * what may be done with the item.
 */
#include "game/board/live/ItemContent.h"

#include "engine/core/Clock.h"
#include "game/board/BoardQuestItems.h"
#include "game/board/BoardServices.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/features/ItemActivation.h"
#include "game/board/features/ItemBooster.h"
#include "game/board/features/ItemBubble.h"
#include "game/board/features/ItemChest.h"
#include "game/board/features/ItemDisposableProduct.h"
#include "game/board/features/ItemEndEventReplace.h"
#include "game/board/features/ItemFeature.h"
#include "game/board/features/ItemLock.h"
#include "game/board/features/ItemMixer.h"
#include "game/board/features/ItemProducer.h"
#include "game/board/features/ItemReachingProduct.h"
#include "game/board/features/ItemTimerChange.h"
#include "game/economy/BuffChargingController.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <utility>

namespace orvale {

ItemContent::ItemContent(MergeBoardContent& board, ItemLocalPtr record)
    : _board(board), _record(std::move(record)), _data(DataItem::Require(_record->ItemType)) {
    // Feature constructors already read the item's record, board and table row, so these must be
    // set first.
    InstallFeatures();
}

ItemContent::~ItemContent() = default;

template <class Feature>
void ItemContent::Install() {
    // A feature keeps a reference to this item, which must therefore outlive it and stay at the
    // same address.
    _features.push_back(std::make_unique<Feature>(*this));
}

void ItemContent::InstallFeatures() {
    // A hidden item gets no lock feature even when its record is locked, so it has no unlock to
    // pay for.
    if (_record->Lock && !_record->IsHidden()) {
        Install<ItemLock>();
    }
    if (_record->InsideBubble) {
        Install<ItemBubble>();
    }
    // A blocked item gets none of the working features, but event replacement and mixing below do
    // not depend on this.
    if (!_record->IsBlocked()) {
        InstallWorkingFeatures();
    }
    // A one-use producer's wait alone is never offered for an ad.
    if (Bubble() || TryResolve<ItemReachingProductBase>() || TryResolve<IItemChest>()) {
        Install<ItemSpeedUpAdCtrl>();
    }
    if (ItemEndEventReplace::IsEventItem(ItemType())) {
        Install<ItemEndEventReplace>();
    }
    if (_data.ItemMixer) {
        Install<orvale::ItemMixer>();
    }
}

void ItemContent::InstallWorkingFeatures() {
    if (_data.ItemTap) {
        Install<ItemActivation>();
    }
    if (_data.DisposableProduct) {
        Install<ItemDisposableProduct>();
    }
    if (_data.ReachingProduct) {
        Install<ItemReachingProduct>();
    }
    if (_data.Chest) {
        Install<ItemChest>();
    }
    // After the other waits, which are shown and skipped before its own.
    if (_data.SelfReachingProduct) {
        Install<ItemSelfReachingProduct>();
    }
    // Needs the same table entry as `ItemActivation`, so a booster always has that feature too,
    // installed before it.
    if (_data.ItemTap && _data.ItemTap->TimeBooster > 0) {
        Install<ItemBooster>();
    }
    if (ItemTimerChange::IsInstantiate(_data)) {
        Install<ItemTimerChange>();
    }
}

std::vector<IItemFeature*> ItemContent::Features() const {
    std::vector<IItemFeature*> features;
    for (const auto& feature : _features) {
        features.push_back(feature.get());
    }
    return features;
}

void ItemContent::HandlerInitialize(const ItemSpawnInfo& spawnInfo) {
    // A boost needs a product's progress to act on, and is refused to an item that a charging buff
    // already speeds up. The features must be installed by now, since the progress comes from
    // them.
    _takesBoosts = _data.Type != ItemCategory::mofa_dingshiqi && !HasChargingBuff() && !ProductProgress().empty();
    for (const auto& feature : _features) {
        feature->HandlerInitialize(spawnInfo);
    }
    if (auto* facades = _board.Services().Facades()) {
        _facade = facades->Create(*this, spawnInfo);
    }
    Clock::AtEndOfFrame(this, [this] {
        for (const auto& feature : _features) {
            feature->HandlerLateInitialize();
        }
    });
}

void ItemContent::Process(double deltaTime) {
    for (const auto& feature : _features) {
        feature->HandlerProcess(deltaTime);
    }
}

void ItemContent::LateProcess() {
    // Publishes whether a boost arrived since the last late step and clears the mark, before the
    // features run their own late step.
    _boostShown = std::exchange(_boostedThisStep, false);
    for (const auto& feature : _features) {
        feature->HandlerLateProcess();
    }
}

void ItemContent::BoosterProcess(double deltaTime) {
    if (_takesBoosts) {
        _boostedThisStep = true;
        // A boost is plain extra time: a step of 0.02 and a boost of 0.1 advance the features by
        // 0.12.
        Process(deltaTime);
    }
}

void ItemContent::Dispose() {
    // Clearing the pointer keeps a second call from disposing the facade twice. The scope closes
    // last, after the features have handled their disposal.
    if (const auto facade = std::exchange(_facade, nullptr)) {
        facade->Dispose();
    }
    for (const auto& feature : _features) {
        feature->HandlerDispose();
    }
    Scope().Dispose();
}

void ItemContent::Removed() {
    for (const auto& feature : _features) {
        feature->HandlerItemRemoved();
    }
}

bool ItemContent::HasChargingBuff() const { return HasChargingBuff(*_board.Services().ChargingBuffs); }

bool ItemContent::HasChargingBuff(const BuffChargingController& buffs) const { return buffs.SpeedsUp(_data.Type); }

std::optional<Coord> ItemContent::Coord() const { return _board.BoardItems().GetCoord(_record); }

void ItemContent::SetCoord(orvale::Coord cell) { _board.ItemContentManager().Move(_record, cell); }

int ItemContent::Index() const { return _board.BoardItems().GetIndex(_record); }

bool ItemContent::IsUnlockArea() const {
    const auto cell = Coord();
    // An item without a cell is in no unlocked area, which is why `PossibleMove` accepts a stored
    // item before asking.
    return cell && _board.AreaLock().IsUnlock(*cell);
}

bool ItemContent::PossibleMove() const {
    // In the board editor everything but a disabled item moves, locked items included.
    if (_record->IsDisable || GlobalVars::BoardEditor) {
        return !_record->IsDisable;
    }
    return !_record->Lock && (_record->Stored || (IsUnlockArea() && !DataItem::IsFlowerGardenFixedItem(ItemType())));
}

bool ItemContent::PossibleMerge() const {
    const MergeItemLocal& record = *_record;
    // The lock is deliberately absent from this list, since a merge is one way to free a locked
    // item.
    const bool heldBack =
        record.InsideBubble || record.IsHidden() || record.IsDisable || record.Booster || GlobalVars::BoardEditor;
    return !heldBack && IsUnlockArea() && DataItem::GetDataMergeItem(ItemType());
}

bool ItemContent::InventoryCanBeAdded() const {
    // Only a chest in the middle of opening is kept out; its other states do not prevent storing.
    const bool isOpening = _record->Chest && _record->Chest->State.Value() == ChestState::Opening;
    return ProcessAble() && !isOpening && !_record->Booster;
}

Stream<bool> ItemContent::Notice() const {
    // Chosen at the moment of the call: an item that cannot work gets a constant false.
    return ProcessAble() ? BoardQuestItems::ObservableIsQuestItem(_board.BoardIdent(), ItemType())
                         : Stream<bool>::Return(false);
}

Stream<bool> ItemContent::GuildBingoNotice() const {
    return ProcessAble() ? BoardQuestItems::ObservableIsBingoItem(_board.BoardIdent(), ItemType())
                         : Stream<bool>::Return(false);
}

}  // namespace orvale
