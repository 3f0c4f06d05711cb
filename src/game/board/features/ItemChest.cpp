/*
 * Takes a chest from NotOpen through Opening to Opened and then hands out its contents by taps.
 * TryOpen starts the wait and registers the chest as the one being opened, HandlerProcess adds
 * time, and Open fills in the amount and releases the registration. Tap draws one product at a
 * time and removes the chest when nothing is left. The state and amounts live in the chest record,
 * while the tutorial can shorten the wait and script the contents.
 */
#include "game/board/features/ItemChest.h"

#include "game/app/GameSoundController.h"
#include "game/app/NotificaltionLocal.h"
#include "game/app/Sounds.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/BoardToast.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/tutorial/GuideController.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr ItemType FirstBlueChest = ItemType::lansede_xiongbu_01;
constexpr ItemType FirstBrownChest = ItemType::zongsede_xiongbu_01;

/// A seed box gives the first two plants of its chain before anything else.
struct SeedBox {
    ItemCategory box;
    ItemCategory plants;
};

constexpr SeedBox SeedBoxes[] = {
    {ItemCategory::zhiwu_zhongzi_hezi, ItemCategory::zhiwu_lianhua},
    {ItemCategory::mulan_zhongzi_hezi, ItemCategory::zhiwu_mulan},
};

}  // namespace

ItemChest::ItemChest(ItemContent& item)
    : ItemProducer(item, *item.Data().Chest), _data(*item.Data().Chest), _state(Ensure(_record.Chest)) {}

void ItemChest::HandlerInitialize(const ItemSpawnInfo& spawnInfo) {
    // A chest without an opening time skips the wait and is filled at once. This precedes the
    // merge below, which only adds to an amount that exists.
    if (_data.OpenTime == 0 && _state.State.Value() == ChestState::NotOpen) {
        _state.ProductAmount = _data.Amount;
        _state.State = ChestState::Opened;
    }
    // What was left in the merged chests is carried over: an own amount of 5 with leftovers of 2
    // and 3 makes 10.
    for (const ItemLocalPtr& merged : {spawnInfo.From, spawnInfo.To}) {
        if (merged && merged->Chest && _state.ProductAmount) {
            *_state.ProductAmount += merged->Chest->ProductAmount.value_or(0);
        }
    }
    // Tap asks _possibleTap and not the state, so this subscription is what makes an opened chest
    // respond.
    _state.State.Subscribe(&_item, [this](orvale::ChestState state) {
        _possibleTap = state == ChestState::Opened && _item.ProcessAble();
    });
    // Zero seconds add no progress, but a chest that is already Opening shows its wait and
    // registers itself again.
    HandlerProcess(0);
}

std::optional<int> ItemChest::TutorialOpenTime() const {
    const ItemCategory category = _item.Data().Type;
    if (category == ItemCategory::lansede_xiongbu && !_services.Guide->IsFinish(TutorialStep::OpenChest)) {
        return TutorialOpenChestTime;
    }
    if (category == ItemCategory::zongsede_xiongbu && !_services.Guide->IsFinish(TutorialStep::OpenBrownChest)) {
        return TutorialOpenBrownChestTime;
    }
    return std::nullopt;
}

// The total changes while a chest is opening: once the guide step is finished, the tutorial time
// gives way to the full OpenTime.
ItemProducer::Wait ItemChest::CurrentWait() const {
    return {_data.SpeedUpJewel, static_cast<double>(TutorialOpenTime().value_or(_data.OpenTime)),
            _state.CumulativeTime};
}

// One chest opens at a time, so a request is ignored while the controller holds another one.
void ItemChest::TryOpen() {
    if (!_item.ProcessAble() || _state.State.Value() != ChestState::NotOpen ||
        _services.Chests->OpeningChest().Value()) {
        return;
    }
    // The tutorial finishes its step as the opening starts, so its chest starts that close to the real end.
    const auto tutorialTime = TutorialOpenTime();
    // True for the 3 second tutorial alone; the 30 second one and an ordinary opening both compare
    // unequal. The flag makes the speed-up free.
    _isTutorial = tutorialTime == TutorialOpenChestTime;
    // With an OpenTime of 600 and a tutorial time of 3, counting starts at 597, so 3 seconds
    // remain when the full time applies.
    _state.CumulativeTime = tutorialTime ? _data.OpenTime - *tutorialTime : 0;
    _services.Chests->SetOpeningChest({this, &_item});
    _state.State = ChestState::Opening;
    // Read after the state change, because the guide step may finish on it and LeftTime must use
    // the total that then applies.
    if (LeftTime() > TimeSpan::Zero()) {
        ShowWaiting(true);
        _services.Save.Notification->AddNotification(LocalPushType::Chest, TimeUtil::Now() + LeftTime());
    }
    BoardAnalytics::ChestChanged(ItemType(), false, tutorialTime.has_value());
}

void ItemChest::HandlerProcess(double deltaTime) {
    if (!_item.ProcessAble() || _state.State.Value() != ChestState::Opening) {
        return;
    }
    _state.CumulativeTime += deltaTime;
    if (_state.CumulativeTime >= CurrentWait().seconds) {
        Open();
    } else {
        ShowWaiting(true);
        _services.Chests->SetOpeningChest({this, &_item});
    }
}

void ItemChest::Open() {
    // The amount is set before the state turns Opened, since that change is what enables taps.
    _state.ProductAmount = CalcAmount(_data.Amount);
    _state.CumulativeTime = 0;
    ShowReady();
    _state.State = ChestState::Opened;
    _services.Chests->ClearIf(*this);
    DropNotification();
    BoardAnalytics::ChestChanged(ItemType(), true, TutorialOpenTime().has_value());
}

void ItemChest::TrySpeedUp() {
    // PayForSpeedUp is still asked in the tutorial, with a price of 0, and the opening is hurried
    // only if it agrees.
    if (PayForSpeedUp(_isTutorial ? 0 : JewelSpeedUp())) {
        SpeedUp();
    }
}

// The controller was handed a pointer to this object and must let go of it before the object is
// gone.
void ItemChest::HandlerDispose() { _services.Chests->ClearIf(*this); }

void ItemChest::HandlerItemRemoved() {
    // The notification is stored by push type and not by chest. Removing a closed chest must leave
    // the entry of another chest that is opening.
    if (_state.State.Value() == ChestState::Opening) {
        DropNotification();
    }
}

void ItemChest::DropNotification() const {
    _services.Save.Notification->notifications.Remove(static_cast<int>(LocalPushType::Chest));
}

void ItemChest::Tap() {
    const auto home = _item.Coord();
    if (!home || !_possibleTap.Value()) {
        return;
    }
    // Room is looked for before anything is drawn, because RandomSelect can pop a scripted item
    // that would be lost on a full board.
    const auto cell = Slots().GetEmptyAnyCoord(*home);
    if (!cell) {
        BoardToast::FullBoard();
        return;
    }
    const auto content = RandomSelect();
    ++_state.NumberGenerations;
    // Scripted contents may outlast the amount, so it stops at 0. With amount 1 and two scripted
    // items, the first tap gives 0 but the chest stays, and the second empties the script and
    // removes it.
    _state.ProductAmount = std::max(0, _state.ProductAmount.value_or(0) - 1);
    Items().CreateFromCoord(content, *cell, *home);
    if (_state.ProductAmount == 0 && !HasScriptedContents()) {
        _services.PlayVanishEffect(*home);
        Items().Remove(*home);
    }
    GameSoundController::PlaySfx(SFX::xu_qingqiao);
    BoardAnalytics::CoinMayBeGenerated(ItemType(), content);
    BoardAnalytics::Produced(BoardIdent(), content);
}

bool ItemChest::HasScriptedContents() const {
    return (ItemType() == FirstBlueChest && _services.Guide->HasFixedBlueChest01()) ||
           (ItemType() == FirstBrownChest && _services.Guide->HasFixedBrwonChest01());
}

// Scripted contents come first, then a plant still missing from the collection, and only then the
// regular draw.
ItemType ItemChest::RandomSelect() {
    if (HasScriptedContents()) {
        return ItemType() == FirstBlueChest ? _services.Guide->PopFixedBlueChest01()
                                            : _services.Guide->PopFixedBrwonChest01();
    }
    const auto seedling = UnfoundSeedling();
    return seedling ? *seedling : DrawProduct();
}

// Checks the first plant before the second, so a player lacking both gets them in that order.
// Boxes without an entry, or with both plants found, give no value and fall through to the draw.
std::optional<ItemType> ItemChest::UnfoundSeedling() const {
    for (const auto& [box, plants] : SeedBoxes) {
        for (const auto plant : {DataItem::TypeOf(plants, 1), DataItem::TypeOf(plants, 2)}) {
            if (box == _item.Data().Type && !_services.Collection->HasCollection(plant)) {
                return plant;
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvale
