#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/scene/Templates.h"
#include "game/board/BoardView.h"
#include "game/board/IItemContent.h"
#include "game/board_view/item/FacadeDragAndDrop.h"
#include "game/board_view/item/ViewFacadeMove.h"

namespace orvale {

class BoardEffectController;
class BoardSlotController;
class ItemFacade;
class ItemInventoryController;
class ItemMergeHintController;
class ItemSelectController;
class ViewFacadeIcon;

/// A part of an item's view that shows one trait of the item. It rebuilds its look for every item it is given.
class ViewFacadeIndicator : public Component {
public:
    virtual void Initialize(IItemContent& item, const ItemSpawnInfo& spawnInfo) = 0;

protected:
    ItemFacade& View() const;
    /// Ends when the view lets go of the item.
    Lifetime& Binding() const;
    /// Keeps `node` active while `shown` is true, for this item.
    void ShowWhile(NodeArg node, const Stream<bool>& shown) const;
};

/// The pooled view of one live item. It holds no state of the game: it shows the item and passes touches on to the
/// rules.
class ItemFacade final : public Component, public IMergeItemFacade {
public:
    class Factory final : public Object, public IItemFacadeFactory {
    public:
        explicit Factory(BoardSlotController& slots) : _slots(slots) {}
        Ref<IMergeItemFacade> Create(IItemContent& item, const ItemSpawnInfo& spawnInfo) override;

    private:
        BoardSlotController& _slots;
        NodePool _pool{"MissionGame/MergeItemFacade"};
    };

    /// The view of an item, if it has one.
    static Ref<ItemFacade> Of(const IItemContent& item) { return item.Facade().As<ItemFacade>(); }

    void Construct(BoardSlotController& slots, BoardEffectController& effects, ItemSelectController& selection,
                   ItemMergeHintController& hints, ItemInventoryController& inventory);

    /// Empty while the view rests in the pool.
    Ref<IItemContent> ItemContent() const { return _item; }
    Lifetime& Binding() { return _binding; }
    const ReactiveProperty<bool>& PropSelect() const { return _selected; }
    const ReactiveProperty<bool>& Dragged() const { return _drag.Dragged(); }
    /// A press and release without a drag; the value tells whether the item was selected already.
    Stream<bool> OnClick() const { return _clicked; }

    /// Gives the item the cell and slides the view there.
    void MoveItemTo(Coord cell);
    void LinerMove(Coord cell) { _move.LinerMove(cell); }

    Ref<Node> ViewRect() const override { return GetNode(); }
    void JumpMove(Coord cell) override { _move.JumpMove(cell); }
    void StopMove() override { _move.StopMove(); }
    void Dispose() override;

private:
    friend class FacadeDragAndDrop;
    friend class ViewFacadeMove;

    void Bind(Refs& refs) override;
    void OnSpawned(IItemContent& item, const ItemSpawnInfo& spawnInfo, NodePool& pool);
    void Enter(const ItemSpawnInfo& spawnInfo);
    void JumpFrom(Vec2 position, Coord cell);
    void ScaleIn(float duration);
    void ScaleMerge(ItemType from, ItemType merged);
    void Click();
    void Select();
    void WatchHints();
    void SetHint(bool hinted);
    void Ripple(Coord from);

    BoardSlotController* _slots = nullptr;
    BoardEffectController* _effects = nullptr;
    ItemSelectController* _selection = nullptr;
    ItemMergeHintController* _hints = nullptr;
    ItemInventoryController* _inventory = nullptr;
    NodePool* _pool = nullptr;

    /// The picture, inside the view, which entries and hints scale.
    Ref<Node> _facade;
    Ref<ViewFacadeIcon> _icon;
    std::vector<Ref<ViewFacadeIndicator>> _indicators;

    Ref<IItemContent> _item;
    Lifetime _binding{this};
    ReactiveProperty<bool> _selected;
    Subject<bool> _clicked;
    Tween _hintPulse;
    ViewFacadeMove _move{*this};
    FacadeDragAndDrop _drag{*this};
};

}  // namespace orvale
