/*
 * Listens for merges, removals and spawns and, batched by frame, counts the free cells of the open
 * board, logging board_full at 0 and board_almost_full at 1.
 */
#include "game/analytics/GameAppEventController.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"

namespace orvale {

void GameAppEventController::Initialize() {
    AnyOf(MessageBus::Receive<ItemMerge>(), MessageBus::Receive<ItemRemove>(), MessageBus::Receive<ItemSpawn>())
        .BatchFrame()
        .Subscribe(this, [this] { BoardCheck(); });
}

void GameAppEventController::BoardCheck() const {
    const auto board = _boardManager.Board();
    // With no board open there are no cells to count, so the changes of that frame are not
    // reported.
    if (!board) return;
    const int emptyCells = board->SlotManager().GetEmptyCount();
    if (emptyCells == 0) AnalyticsController::LogDBEvent(AppEventType::board_full);
    if (emptyCells == 1) AnalyticsController::LogDBEvent(AppEventType::board_almost_full);
}

}  // namespace orvale
