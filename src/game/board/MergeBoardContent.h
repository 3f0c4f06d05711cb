#pragma once

#include "engine/core/Object.h"
#include "game/board/live/MergeBoardItems.h"
#include "game/board/live/MergeBoardSlotController.h"
#include "game/board/live/MergeController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/foundation/Coord.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <string>

namespace orvale {

struct BoardServices;
struct MergeBoardLocal;

/// The open board: brings its record's items to life, gives them the time that passed while it was
/// closed, and then keeps them running.
class MergeBoardContent final : public Object {
public:
    MergeBoardContent(std::shared_ptr<MergeBoardLocal> data, BoardServices& services)
        : _data(std::move(data)), _services(services) {}

    void Initialize();
    void FixedTick();
    void Dispose();

    const std::shared_ptr<MergeBoardLocal>& Data() const { return _data; }
    MergeBoardIdent BoardIdent() const { return _data->BoardIdent; }
    BoardServices& Services() const { return _services; }
    MergeBoardItems& BoardItems() { return _boardItems; }
    MergeItemContentController& ItemContentManager() { return _itemContentManager; }
    MergeBoardSlotController& SlotManager() { return _slotManager; }
    orvale::MergeController& MergeController() { return _mergeController; }
    const MergeBoardAreaLockController& AreaLock() const { return _areaLock; }

    /// The number of rows that the player's progress opens on this board.
    int GetRow() const;
    /// The most rows that the board ever shows, its last ones bought or opened by a level included.
    static int MostRows(MergeBoardIdent board);
    /// The player level at which the main board's last row shows, closed until it is bought.
    static constexpr int LevelThatShowsLastRow = 4;
    /// The main board's last row is on show, but dead, until it is bought.
    bool IsDisabledCell(Coord cell) const;

private:
    enum class Phase { Opening, CatchUpDue, Running };

    bool IsMainExpanded() const;
    void DirtyRow();
    void SpawnItems();
    void RefreshItemContents();
    void RefreshDirtyRow();
    void RestoreFixedItem(ItemType type, Coord home);
    void OnPurchasedMsg(const std::string& shopKey);
    void CatchUp();

    std::shared_ptr<MergeBoardLocal> _data;
    BoardServices& _services;
    MergeBoardItems _boardItems{*_data};
    MergeBoardAreaLockController _areaLock;
    MergeBoardSlotController _slotManager{_boardItems, _areaLock};
    MergeItemContentController _itemContentManager{*this};
    orvale::MergeController _mergeController{*this};
    Phase _phase = Phase::Opening;
};

}  // namespace orvale
