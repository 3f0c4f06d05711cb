#pragma once

#include "engine/core/Stream.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

/// Which items the quests of each board are asking for.
namespace BoardQuestItems {

/// Lets the quest controllers that serve this board start their checks.
void Init(MergeBoardIdent board);
/// The merge hints leave these alone.
bool IsQuestItem(MergeBoardIdent board, ItemType type);
/// Whether an open order, quest or workshop of the board, or the guild's bingo card, asks for it, or for what it merges
/// into on the way: parting with it would set the player back. On the main board, so do the tasks of the next few
/// steps of the story and the orders that the open ones bring next.
bool IsWanted(MergeBoardIdent board, ItemType type);
/// These get the quest mark.
Stream<bool> ObservableIsQuestItem(MergeBoardIdent board, ItemType type);
Stream<bool> ObservableIsBingoItem(MergeBoardIdent board, ItemType type);

}  // namespace BoardQuestItems

}  // namespace orvale
