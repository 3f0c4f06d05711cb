/*
 * Runs the pooled view of an item from spawn to return. Factory::Create takes a view from the
 * pool, and OnSpawned ties it to one item: it subscribes to selection, clicks, drags and hints
 * under _binding, initializes the indicators and then plays the entry. Dispose undoes this in turn
 * and hands the view back. Whatever is subscribed or animated for an item must end there, or it
 * would act on the view's next item.
 */
#include "game/board_view/item/ItemFacade.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemMergeHintController.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/board_view/BoardEffectController.h"
#include "game/board_view/BoardSlotController.h"
#include "game/board_view/item/ViewFacadeIcon.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/foundation/InjectId.h"
#include "game/inventory/ItemInventoryController.h"

namespace orvale {

ORVALE_COMPONENT(ItemFacade)

ItemFacade& ViewFacadeIndicator::View() const { return *GetComponentInParent<ItemFacade>(); }
Lifetime& ViewFacadeIndicator::Binding() const { return View().Binding(); }

void ViewFacadeIndicator::ShowWhile(NodeArg node, const Stream<bool>& shown) const {
    // Hidden until the stream first emits, so a mark left on by the view's previous item does not
    // linger.
    node.Get()->SetActive(false);
    shown.Subscribe(Binding(), [target = node.Get()](bool show) { target->SetActive(show); });
}

Ref<IMergeItemFacade> ItemFacade::Factory::Create(IItemContent& item, const ItemSpawnInfo& spawnInfo) {
    const Ref<ItemFacade> view = _pool.Spawn<ItemFacade>(_slots.ItemLayer());
    view->OnSpawned(item, spawnInfo, _pool);
    return view;
}

void ItemFacade::Bind(Refs& refs) {
    refs("facade", _facade);
    refs("icon", _icon);
    _indicators = GetComponentsInChildren<ViewFacadeIndicator>();
}

void ItemFacade::Construct(BoardSlotController& slots, BoardEffectController& effects, ItemSelectController& selection,
                           ItemMergeHintController& hints, ItemInventoryController& inventory) {
    _slots = &slots;
    _effects = &effects;
    _selection = &selection;
    _hints = &hints;
    _inventory = &inventory;
}

void ItemFacade::OnSpawned(IItemContent& item, const ItemSpawnInfo& spawnInfo, NodePool& pool) {
    _pool = &pool;
    _item = &item;
    GetNode()->SetName(DataItem::GetName(item.ItemType()));
    _selection->Select().Subscribe(
        _binding, [this](const Ref<IItemContent>& selected) { _selected = selected && selected == _item; });
    GetNode()->OnPointerClick().Subscribe(_binding, [this] { Click(); });
    _drag.Listen();
    Dragged().WhereTrue().Subscribe(_binding, [this] { Select(); });
    WatchHints();
    MessageBus::Receive<EffectItemActivation>().Subscribe(_binding, [this](const EffectItemActivation& used) {
        if (DataItem::GetCategory(used.ItemType) == ItemCategory::shijian_tiaoguo) Ripple(used.Coord);
    });

    // Set before Enter, because JumpFrom turns it off for an arriving item; the other order would
    // let the item be touched in mid-jump.
    GetNode()->SetRaycastTarget(true);
    // Must come before Enter: initializing the icon sets the final sprite, which would overwrite
    // the old one that ScaleMerge puts back for its first half.
    for (const Ref<ViewFacadeIndicator>& indicator : _indicators) indicator->Initialize(item, spawnInfo);
    Enter(spawnInfo);
}

void ItemFacade::Dispose() {
    // A second call ends here, since the first one empties _pool.
    if (!_pool) return;
    // Subscriptions go first, so the resets of drag and selection below do not reach them. Cancel
    // then runs while _item is still set, as it calls Out on the hovered zone with this view.
    _binding.Clear();
    _drag.Cancel();
    StopMove();
    Tweens::Kill(_facade);
    _facade->SetScale(1);
    _facade->SetAnchoredPosition({});
    _item = nullptr;
    _selected = false;
    // A drag leaves the view on the move layer and enlarged, so parent and scale are both put back
    // for the next item.
    GetNode()->SetParent(_slots->ItemLayer());
    GetNode()->SetScale(1);
    std::exchange(_pool, nullptr)->Despawn(this);
}

void ItemFacade::Enter(const ItemSpawnInfo& spawnInfo) {
    constexpr float PopIn = 1, Uncover = 1.5f;
    const Coord cell = spawnInfo.Coord;
    switch (spawnInfo.SpawnType) {
        // The view is not placed on a cell for this type, nor does it play an entry.
        case ItemSpawnType::Warehouse: return;
        case ItemSpawnType::Coord: return JumpFrom(_slots->GetPosition(spawnInfo.FromCoord), cell);
        case ItemSpawnType::Stack: return JumpFrom(FindInjected(InjectId::StackButton)->Position(), cell);
        case ItemSpawnType::FlowerFactory:
        case ItemSpawnType::FarmFactory: return JumpFrom(spawnInfo.Factory->Position(), cell);
        default: break;
    }

    _move.Place(cell);
    // A merge without From fails this test and falls to the last branch, where it pops in over 1
    // second like a plain spawn.
    if (spawnInfo.SpawnType == ItemSpawnType::Merge && spawnInfo.From) {
        ScaleMerge(spawnInfo.From->ItemType, _item->ItemType());
    } else if (spawnInfo.SpawnType == ItemSpawnType::Exist) {
        // An item that was on the board before comes back as it was. A webbed one once burst each time the board
        // opened, as if freed, and stayed webbed: the burst belongs to the moment a web or a cover really goes.
        return;
    } else if (spawnInfo.SpawnType != ItemSpawnType::Inventory) {
        ScaleIn(spawnInfo.SpawnType == ItemSpawnType::Unhidden ? Uncover : PopIn);
    }
}

void ItemFacade::JumpFrom(Vec2 position, Coord cell) {
    GetNode()->SetRaycastTarget(false);
    GetNode()->SetPosition(position);
    JumpMove(cell);
}

void ItemFacade::ScaleIn(float duration) {
    _facade->SetScale(0.7f);
    Tweens::Scale(_facade, 1, duration).SetEase(Ease::OutElastic);
}

void ItemFacade::ScaleMerge(ItemType from, ItemType merged) {
    _icon->SetIcon(from);
    // The old picture shrinks for 0.15 s, is swapped at a tenth of its size where the change
    // hardly shows, and the new one grows for 0.25 s: 0.4 s in all.
    Tween::Sequence(_facade)
        .Append(Tweens::Scale(_facade, 0.1f, 0.15f))
        .AppendCallback([this, merged] { _icon->SetIcon(merged); })
        .Append(Tweens::Scale(_facade, 1, 0.25f).SetEase(Ease::OutBack, 3));
}

void ItemFacade::MoveItemTo(Coord cell) {
    _item->SetCoord(cell);
    LinerMove(cell);
}

void ItemFacade::Click() {
    // Read before Select, which can change it: the first click on an item sends false and the next
    // sends true, the value that ViewFacadeTap waits for.
    const bool wasSelected = _selected.Value();
    if (const ItemLocalPtr record = _item->ItemLocal(); record->Stored && record->StoredState >= 0) {
        // Bound to _binding, so the pop is dropped if the view lets go of the item within that
        // frame.
        Clock::AfterFrames(_binding, 1, [this, record] { _inventory->Pop(record); });
    }
    Select();
    if (const ItemLocalPtr record = _item->ItemLocal(); record->IsHidden() && !record->Stored) {
        // The panel would go on describing the item that was selected before, as if the tap went nowhere.
        _selection->Clear();
        MessageBus::Publish(CoveredItemTapped{});
    }
    _clicked.OnNext(wasSelected);
}

void ItemFacade::Select() {
    // Hidden and stored items are turned away here, so dragging one leaves the selection as it
    // was.
    if (!_item->ItemLocal()->IsHidden() && !_item->ItemLocal()->Stored) _selection->SetSelect(_item);
}

void ItemFacade::WatchHints() {
    // A new hint that still includes this item yields true again and is filtered out, so the pulse
    // is not restarted halfway.
    _hints->ItemHintChange()
        .Select([this](const ItemMergeHintController::Hint& hint) { return std::ranges::count(hint, _item) > 0; })
        .DistinctUntilChanged()
        .Subscribe(_binding, [this](bool hinted) { SetHint(hinted); });
    // Picking up a hinted item clears the hint itself, not just this view's pulse.
    Dragged().WhereTrue().Subscribe(_binding, [this] {
        if (_hintPulse.IsActive()) _hints->Clear();
    });
}

void ItemFacade::SetHint(bool hinted) {
    if (_hintPulse.IsActive()) {
        _hintPulse.Kill();
        // The pulse can be stopped anywhere up to 1.15, so the scale is reset by hand.
        _facade->SetScale(1);
    }
    if (!hinted) return;
    // One round takes 0.4 + 1.25 + 1.5 = 3.15 s and repeats until SetHint or Dispose kills it.
    _hintPulse = Tween::Sequence(_facade)
                     .Append(Tween::Value(_facade, 1.f, 1.15f, 0.4f, [this](float scale) { _facade->SetScale(scale); })
                                 .SetEase(Ease::InOutSine))
                     .Append(Tweens::Scale(_facade, 1, 1.25f).SetEase(Ease::OutElastic, 2))
                     .AppendInterval(1.5f)
                     .SetLoops(-1);
}

void ItemFacade::Ripple(Coord from) {
    constexpr float Reach = 50, CellsPerSecond = 30, Swing = 0.25f;
    if (!_item || !_item->IsUnlockArea()) return;
    // Rows grow downwards.
    const Vec2 away = (_item->Coord()->ToVector2() - from.ToVector2()) * Vec2{1, -1};
    // Farther items start later, which makes the wave. For an away of (3, -4), the distance is 5,
    // so the picture waits 5 / 30 = 0.17 s, shifts by (30, -40) and is back 0.5 s after it set
    // off. Only _facade moves, so the view keeps its place on the cell.
    Tween::Value(_facade, Vec2{}, away.Normalized() * Reach, Swing,
                 [this](Vec2 shift) { _facade->SetAnchoredPosition(shift); })
        .SetDelay(away.Magnitude() / CellsPerSecond)
        .SetLoops(2, LoopType::Yoyo);
}

}  // namespace orvale
