#pragma once

#include "engine/core/Rest.h"
#include "game/board/BoardView.h"
#include "game/board_view/DropZone.h"

namespace orvale {

class IMergeBoardController;
class Label;

/// One cell: its background, and the rule for dropping on it while it is free.
class BoardSlot final : public DropZone {
public:
    void Construct(IMergeBoardController& boardManager) { _boardManager = &boardManager; }

    orvale::Coord Coord() const { return _coord; }
    bool Drop(ItemFacade& view) override;

private:
    void Bind(Refs& refs) override;

    orvale::Coord _coord;
    IMergeBoardController* _boardManager = nullptr;
};

/// The board's frame: its cells and the layers over them. Cells and layers share one coordinate space,
/// which the template scales to fit the screen.
class BoardSlotController final : public Component, public IBoardSlotController {
public:
    static inline Ref<BoardSlotController> Instance;

    BoardSlot& Get(Coord cell) const;
    Vec2 GetPosition(Coord cell) const override { return Get(cell).GetNode()->Position(); }
    /// The same place, for a child of any of the layers.
    Vec2 GetLocalPosition(Coord cell) const { return _itemLayer->InverseTransformPoint(GetPosition(cell)); }
    void SetRow(int rows, MergeBoardIdent board) override;

    /// Where items rest, and above that, where they are while they fly or are dragged.
    Ref<Node> ItemLayer() const { return _itemLayer; }
    Ref<Node> MoveLayer() const { return _moveLayer; }
    Ref<Node> EffectLayer() const { return _effectLayer; }
    /// The nearest world position at which a dragged item may be.
    Vec2 Inner(Vec2 position) const { return _itemZone->WorldRect().Clamp(position); }

private:
    void Bind(Refs& refs) override;
    /// A board that nobody touches comes to rest: its customers stand, and only now and then does an item sparkle.
    void OnEnable() override { Rest::Allow(WhileEnabled()); }

    /// Row by row.
    std::vector<Ref<BoardSlot>> _slots;
    Ref<Node> _itemLayer, _moveLayer, _effectLayer, _itemZone;
    Ref<Label> _closedRowText;
};

}  // namespace orvale
