/*
 * Runs one board from its saved records: it settles how many rows are open, brings the records on
 * them alive and feeds time to the live items. Initialize prepares rows and fixed producers before
 * it spawns anything. FixedTick then idles until a short delay has passed, makes up the time of
 * the absence in one step and goes over to regular ticks. A level or a purchase that opens rows
 * leads back through RefreshDirtyRow, which reuses the same row and spawn steps.
 */
#include "game/board/MergeBoardContent.h"

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Node.h"
#include "game/board/BoardQuestItems.h"
#include "game/board/BoardServices.h"
#include "game/board/BoardView.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/foundation/Define.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/TimeUtil.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"

#include <algorithm>

namespace orvale {
namespace {

/// Lets the board settle on screen before the player sees what the absence has brought.
constexpr double CatchUpDelay = 0.5;

/// A producer that its board always has on one cell.
struct FixedItem {
    MergeBoardIdent board;
    ItemType type;
    Coord home;
};

constexpr FixedItem FixedItems[] = {
    {MergeBoardIdent::FlowerGarden, ItemType::hua_guo_chanpin_01, {0, 1}},
    {MergeBoardIdent::FlowerGarden, ItemType::hua_guang_chanpin_01, {0, 5}},
    {MergeBoardIdent::FlowerGarden, ItemType::hua_shui_chanpin_01, {6, 1}},
    {MergeBoardIdent::FlowerGarden, ItemType::hua_turang_chanpin_01, {6, 5}},
    {MergeBoardIdent::Farm, ItemType::zuowu_shui_chanpin_01, {0, 1}},
    {MergeBoardIdent::Farm, ItemType::zuowu_feiliao_chanpin_01, {0, 5}},
    {MergeBoardIdent::Farm, ItemType::zuowu_nongju_chanpin_01, {6, 1}},
    {MergeBoardIdent::Farm, ItemType::zuowu_fangchong_chanpin_01, {6, 5}},
};

}  // namespace

// The order counts. SpawnItems asks the area lock which rows are open, so DirtyRow goes first, and
// the fixed producers must be in their cells as records before the spawn reads them.
void MergeBoardContent::Initialize() {
    DirtyRow();
    BoardQuestItems::Init(BoardIdent());
    for (const FixedItem& fixed : FixedItems) {
        if (fixed.board == BoardIdent()) {
            RestoreFixedItem(fixed.type, fixed.home);
        }
    }
    SpawnItems();

    // Until this fires FixedTick does nothing, which also keeps LastProcessingTime at its saved
    // value for CatchUp to measure from.
    Clock::After(this, CatchUpDelay, [this] { _phase = Phase::CatchUpDue; });
    MessageBus::Receive<PurchasedMsg>().DelayFrame(1).Subscribe(
        this, [this](const PurchasedMsg& purchase) { OnPurchasedMsg(purchase.ShopKey); });
    _services.Levels->OnBeingLevelUp.Subscribe(this, [this] {
        // Most of the work is skipped for a level that changes no rows.
        if (GetRow() != _areaLock.GetPossibleRow()) {
            RefreshDirtyRow();
        }
    });
}

void MergeBoardContent::Dispose() {
    _itemContentManager.Dispose();
    Scope().Dispose();
}

void MergeBoardContent::FixedTick() {
    if (_phase == Phase::CatchUpDue) {
        CatchUp();
    } else if (_phase == Phase::Running) {
        _itemContentManager.ProcessAllItem(Clock::FixedUnscaledDeltaTime());
        _itemContentManager.ProcessAllItemLate();
        // Stamped on each tick, so the next CatchUp counts from the last moment the board ran.
        _data->LastProcessingTime = TimeUtil::Now();
    }
}

void MergeBoardContent::CatchUp() {
    _phase = Phase::Running;
    const DateTime now = TimeUtil::Now();
    // A board last processed at 10:00:00 and caught up at 10:05:00 gets one step of 300 seconds.
    // If the clock now stands before the saved time, the items get nothing here, instead of a
    // negative step.
    if (now > _data->LastProcessingTime) {
        _itemContentManager.ProcessAllItem((now - _data->LastProcessingTime).TotalSeconds());
        _data->LastProcessingTime = now;
    }
}

int MergeBoardContent::GetRow() const {
    if (GlobalVars::BoardEditor) {
        return Define::BoardRowMax;
    }
    switch (BoardIdent()) {
        case MergeBoardIdent::Main:
            // The OR is evaluated before the conditional, so either the level or the expansion
            // shows the last row. Reaching the level alone shows it with its cells disabled, as
            // IsDisabledCell tells.
            return _services.Save.Level.Value() >= LevelThatShowsLastRow || IsMainExpanded() ? Define::BoardRowExpand
                                                                                             : Define::BoardRow;
        case MergeBoardIdent::LemonTree:
            return _services.Save.Shop->CheckEventBoardExpand() ? Define::BoardEventRowExpand : Define::BoardEventRow;
        case MergeBoardIdent::FlowerGarden: return Define::BoardFlowerGardenRow;
        case MergeBoardIdent::Farm: return Define::BoardFarmRow;
        case MergeBoardIdent::CityMan: return Define::BoardCityRow;
        case MergeBoardIdent::Fortress: return Define::BoardFortressRow;
        default: return Define::BoardSeasonRow;
    }
}

// Takes the expanded count where GetRow would look at the player's progress, so it needs no live
// board. The other cases mirror GetRow, and the two have to change together.
int MergeBoardContent::MostRows(MergeBoardIdent board) {
    if (GlobalVars::BoardEditor) return Define::BoardRowMax;
    switch (board) {
        case MergeBoardIdent::Main: return Define::BoardRowExpand;
        case MergeBoardIdent::LemonTree: return Define::BoardEventRowExpand;
        case MergeBoardIdent::FlowerGarden: return Define::BoardFlowerGardenRow;
        case MergeBoardIdent::Farm: return Define::BoardFarmRow;
        case MergeBoardIdent::CityMan: return Define::BoardCityRow;
        case MergeBoardIdent::Fortress: return Define::BoardFortressRow;
        default: return Define::BoardSeasonRow;
    }
}

bool MergeBoardContent::IsMainExpanded() const {
    return _services.Save.MainBoardForceExpand.Value() == 1 || _services.Save.Shop->CheckBoardExpand();
}

bool MergeBoardContent::IsDisabledCell(Coord cell) const {
    // Rows count from 0, so y equal to BoardRow is the first row beyond the unexpanded board.
    return BoardIdent() == MergeBoardIdent::Main && cell.y == Define::BoardRow && !IsMainExpanded();
}

void MergeBoardContent::DirtyRow() {
    _areaLock.SetRow(GetRow());
    // The area lock is set even when there are no slots to resize, because SpawnItems depends on
    // it.
    if (auto* slots = _services.Slots()) {
        slots->SetRow(_areaLock.GetPossibleRow(), BoardIdent());
    }
}

// Live items are placed again after the slots have changed, and only then do the records of newly
// opened rows come alive.
void MergeBoardContent::RefreshDirtyRow() {
    DirtyRow();
    RefreshItemContents();
    SpawnItems();
}

// Can run again at any time: a record that is already alive and whose disabled state is unchanged
// is left alone.
void MergeBoardContent::SpawnItems() {
    for (int x = 0; x < MergeBoardItems::COL; ++x) {
        for (int y = 0; y < MergeBoardItems::ROW; ++y) {
            const ItemLocalPtr record = _boardItems.Get({x, y});
            if (!record) {
                continue;
            }
            // Kept for the comparison below. When the main board is expanded, an item in the last
            // row goes from disabled to enabled and is rebuilt although it is already alive.
            const bool wasDisabled = record->IsDisable;
            if (BoardIdent() == MergeBoardIdent::Main && y == Define::BoardRow) {
                record->IsDisable = IsDisabledCell({x, y});
            }
            // Set for records on closed rows too, which then wait there without being built.
            record->PossibleBoard = _areaLock.IsUnlock(y);
            if (record->PossibleBoard && (record->IsDisable != wasDisabled || !_itemContentManager.Contains(record))) {
                // One broken table row must not keep the whole board shut.
                Guarded([&] { _itemContentManager.Rebuild(record); });
            }
        }
    }
}

void MergeBoardContent::RefreshItemContents() {
    const auto* slots = _services.Slots();
    for (const auto& item : _itemContentManager.ItemContents()) {
        // Items without a cell or a view are passed over, and without slots nothing moves.
        if (const auto cell = item->Coord(); slots && cell && item->Facade()) {
            item->Facade()->ViewRect()->SetPosition(slots->GetPosition(*cell));
            item->Facade()->ViewRect()->SetScale(1);
        }
    }
}

/// Works on the records, before any is alive. Whatever was in the way is moved, never lost.
void MergeBoardContent::RestoreFixedItem(ItemType type, Coord home) {
    const auto isFixed = [type](const ItemLocalPtr& record) { return record && record->ItemType == type; };
    const ItemLocalPtr intruder = _boardItems.Get(home);
    if (isFixed(intruder)) {
        return;
    }
    // A producer found in another cell is moved home, not duplicated; a new one is made only when
    // the board has none.
    const auto strayed = std::ranges::find_if(_data->BoardItems, isFixed);
    const ItemLocalPtr fixed =
        strayed != _data->BoardItems.end() ? *strayed : MergeItemLocalFactory::CreateDefault(type);
    // Taken out of its old cell first, so it doesn't stand in two. That cell is then free for the
    // intruder.
    _boardItems.Remove(fixed);
    _boardItems.SetItem(fixed, home);
    if (!intruder) {
        return;
    }
    // Searched after the producer has taken its home, so the intruder can't be given that cell
    // again. A full board sends it to the stack.
    if (const auto cell = _slotManager.GetEmptyAnyCoord(home)) {
        _boardItems.SetItem(intruder, *cell);
    } else {
        _data->InsertStack(intruder);
    }
}

void MergeBoardContent::OnPurchasedMsg(const std::string& shopKey) {
    // Other purchases don't touch the rows. GetRow reads the shop's state afresh, so the key
    // itself only triggers the refresh.
    if (shopKey == "BoardExpand_0" || shopKey == "EventBoardExpand_0") {
        RefreshDirtyRow();
        GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    }
}

}  // namespace orvale
