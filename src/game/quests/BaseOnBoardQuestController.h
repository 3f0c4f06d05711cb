#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/board/records/MergeBoardLocal.h"

namespace orvale {

class IMergeBoardController;
class UserData;

/// Base of the quest controllers whose needs lie on a board other than the main one.
class BaseOnBoardQuestController : public Object {
public:
    /// An item that was delivered, and where it stood on screen.
    struct TakenItem {
        ItemType type;
        Vec2 position;
    };

    /// The items of the type that a quest may use.
    int GetItemCount(ItemType type) const;
    /// Takes up to the counts, row by row, while the board is open. Items without a view are not listed.
    std::vector<TakenItem> RemoveBoardItem(const std::vector<ItemCount>& removeItems);
    /// What handing in an order of the bound event board is worth in a lobby event; 0 while unbound.
    int GetQuestEventPoints(int id) const;

protected:
    BaseOnBoardQuestController(UserData& userData, IMergeBoardController& boards)
        : _userData(userData), _boardManager(boards) {}

    UserData& _userData;
    IMergeBoardController& _boardManager;
    /// None while the open board is not this controller's.
    MergeBoardIdent _ident = MergeBoardIdent::None;
};

}  // namespace orvale
