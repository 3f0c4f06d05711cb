#pragma once

#include "engine/scene/Node.h"
#include "game/board/BoardView.h"

namespace orvale {

class BoardSlotController;
class PrefabConfig;

/// Short pooled effects on the board.
class BoardEffectController final : public Object, public IBoardEffectController {
public:
    BoardEffectController(BoardSlotController& slots, PrefabConfig& prefabs) : _slots(slots), _prefabs(prefabs) {}

    void Spawn(PrefabType prefabType, Coord cell) override;
    void MergeOutEffect(ItemType type, Vec2 fromPos, Vec2 toPos) override;
    /// The twinkle of an item that arrives.
    void SpawnLanding(Coord cell);

private:
    void Play(Ref<Node> effect, Coord cell);

    BoardSlotController& _slots;
    PrefabConfig& _prefabs;
};

}  // namespace orvale
