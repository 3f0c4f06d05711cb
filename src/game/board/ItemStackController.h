#pragma once

#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "engine/core/Task.h"

#include <memory>

namespace orvale {

class IContentPossible;
class IMergeBoardController;
class ItemInventoryController;
class ItemMergeHintController;
struct MergeItemLocal;
class UserData;

/// The open board's reward stack, where items wait until the player takes them onto the board.
class ItemStackController final : public Object {
public:
    ItemStackController(IMergeBoardController& boardManager, UserData& userData,
                        Lazy<ItemInventoryController> inventory, Lazy<ItemMergeHintController> hints,
                        Lazy<IContentPossible> gates)
        : _boardManager(boardManager), _userData(userData), _inventory(inventory), _hints(hints), _gates(gates) {}

    /// The item that comes out next, or null; at most once a frame, after a change or a board's opening.
    Stream<std::shared_ptr<MergeItemLocal>> StackItem() const;

    void Push(std::shared_ptr<MergeItemLocal> item);
    void Pop();
    /// Points the player of a full board to its expansion, or else to the inventory; before the shop opens, and on
    /// the boards that have neither, it says how to make room.
    Task<> SoltNoEnough();

private:
    void PointToInventory();

    IMergeBoardController& _boardManager;
    UserData& _userData;
    Lazy<ItemInventoryController> _inventory;
    Lazy<ItemMergeHintController> _hints;
    Lazy<IContentPossible> _gates;
};

}  // namespace orvale
