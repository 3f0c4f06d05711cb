#include "game/inventory/views/BoardInventoryPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/ScrollView.h"
#include "game/board/BoardView.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/tutorial/IContentPossible.h"

#include <vector>

namespace orvale {

ORVALE_COMPONENT(BoardInventoryPopup)

void BoardInventoryPopup::Bind(Refs& refs) {
    refs("scroller", _scroller);
    refs("stored", _content);
    refs("itemScale", _itemScale);
}

// Here, not in Awake: an item can be stored while the strip is hidden, and its view must still leave the board.
void BoardInventoryPopup::Construct(ItemInventoryController& inventory, IMergeBoardController& boardManager,
                                    IContentPossible& gates) {
    Instance = this;
    _inventory = &inventory;
    _boardManager = &boardManager;
    gates.ObsPossibleInventory()
        .CombineLatest(inventory.EnableInventory(), std::logical_and<bool>())
        .Subscribe(this, [this](bool shown) { SetActive(shown); });
    boardManager.BoardContainer().Subscribe(this, [this] {
        Arrange();
        _scroller->SetScrollPosition(0);
    });
    inventory.Inventory().ObserveAny().Subscribe(this, [this] { Arrange(); });
    _scroller->OnScrolled().Subscribe(this, [this] { _inventory->InventoryScrollAction.OnNext(); });
}

void BoardInventoryPopup::Arrange() {
    const auto board = _boardManager->Board();
    if (!board || board->BoardIdent() != MergeBoardIdent::Main) {
        return;
    }
    const std::vector<ItemLocalPtr> stored = _inventory->Inventory().Items();
    const float step = Define::ItemWidth * _itemScale;
    GetNode()->Set("count", static_cast<int>(stored.size()));
    for (int index = 0; index < std::ssize(stored); ++index) {
        // One item that its table no longer knows is named, and the others still show.
        Guarded([&] { Place(*board->ItemContentManager().CreateByWarehouse(stored[index]), index, step); });
    }
}

void BoardInventoryPopup::Place(const IItemContent& item, int index, float step) {
    const auto facade = item.Facade();
    if (!facade) {
        return;
    }
    facade->StopMove();
    const Ref<Node> view = facade->ViewRect();
    view->SetParent(_content, false);
    view->SetSiblingIndex(index);
    view->SetScale(_itemScale);
    view->SetLocalPosition({(static_cast<float>(index) + 0.5f) * step, 0});
}

}  // namespace orvale
