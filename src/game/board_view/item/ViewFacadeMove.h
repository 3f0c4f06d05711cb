#pragma once

#include "game/foundation/Coord.h"

namespace orvale {

class ItemFacade;

/// Takes an item's view to a cell. A new move ends the one under way.
class ViewFacadeMove {
public:
    explicit ViewFacadeMove(ItemFacade& view) : _view(view) {}

    /// At once, at rest in the item layer.
    void Place(Coord cell);
    void LinerMove(Coord cell);
    /// In an arc, which takes longer the farther it goes.
    void JumpMove(Coord cell);
    void StopMove();

private:
    void TakeOff();
    void OnMoveComplete(Coord cell);

    ItemFacade& _view;
};

}  // namespace orvale
