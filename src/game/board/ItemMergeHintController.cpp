/*
 * Keeps a hint of two equal items up to date with the board. Board messages feed two paths: a
 * debounced one that looks for a hint after a quiet spell, and an immediate one that withdraws a
 * hint whose items can no longer merge. Both rely on HintHolds, and both change the hint through
 * SetHint, which stores it and tells the observers.
 */
#include "game/board/ItemMergeHintController.h"

#include "engine/core/MessageBus.h"
#include "engine/core/OrderedMap.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardQuestItems.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/LinqAssistant.h"

#include <algorithm>

namespace orvale {
namespace {

bool IsLocked(const Ref<IItemContent>& item) { return item->ItemLocal()->Lock; }

bool IsFree(const Ref<IItemContent>& item) { return !IsLocked(item); }

}  // namespace

ItemMergeHintController::ItemMergeHintController(IMergeBoardController& boardManager) : _boardManager(boardManager) {
    const auto removed = MessageBus::Receive<ItemRemove>();
    const auto boosted = MessageBus::Receive<ActivationBooster>();
    const auto stored = MessageBus::Receive<ItemStored>();
    // StartWith lets the first check come without any message. Each later message restarts the
    // three seconds, so a busy player isn't interrupted.
    AnyOf(MessageBus::Receive<ItemMerge>(), MessageBus::Receive<ItemSpawn>(), removed, boosted)
        .StartWith()
        .BatchFrame()
        .Debounce(HintDelayTimeSecond)
        .Subscribe(this, [this] { CheckHint(); });
    // Not debounced, so a hint never points for seconds at an item that has gone.
    AnyOf(removed, boosted, stored, boardManager.BoardContainer()).Subscribe(this, [this] {
        if (!HintHolds()) {
            Clear();
        }
    });
}

bool ItemMergeHintController::HintHolds() const {
    // The empty test matters because all_of is true for an empty list. A handle that has become
    // empty fails the hint too.
    return !_itemHint.empty() &&
           std::ranges::all_of(_itemHint, [](const auto& item) { return item && item->PossibleMerge(); });
}

void ItemMergeHintController::CheckHint() {
    if (!_boardManager.Board() || HintHolds()) {
        return;
    }
    Clear();
    Hint candidates = FindHintItems();
    if (candidates.empty()) {
        BoardAnalytics::NoMergeLeft();
        return;
    }
    LinqAssistant::Shuffle(candidates);
    // FindHintItems returns groups of two or more with at least one free item, so this find
    // succeeds and one candidate is left after the erase. With locked L and free A and B, A may be
    // drawn as the dragged item; the target is then L, not B.
    const auto dragged = *std::ranges::find_if(candidates, IsFree);
    std::erase(candidates, dragged);
    const auto locked = std::ranges::find_if(candidates, IsLocked);
    SetHint({dragged, locked != candidates.end() ? *locked : candidates.front()});
}

/// Equal items that no quest wants; by preference a group whose merge would free a locked one.
ItemMergeHintController::Hint ItemMergeHintController::FindHintItems() const {
    const auto board = _boardManager.Board();
    OrderedMap<ItemType, Hint> byType;
    for (const auto& item : board->ItemContentManager().ItemContents()) {
        if (item->PossibleMerge()) {
            byType[item->ItemType()].push_back(item);
        }
    }
    // A group needs a free item because the hint's first item is the one to drag. Two locked items
    // alone make no group.
    std::vector<Hint> groups;
    for (const auto& [type, group] : byType) {
        if (group.size() > 1 && std::ranges::any_of(group, IsFree) &&
            !BoardQuestItems::IsQuestItem(board->BoardIdent(), type)) {
            groups.push_back(group);
        }
    }
    // Shuffled before the search, so chance decides between several groups that hold a locked
    // item, and likewise between groups when none does.
    LinqAssistant::Shuffle(groups);
    const auto freeing =
        std::ranges::find_if(groups, [](const Hint& group) { return std::ranges::any_of(group, IsLocked); });
    return freeing != groups.end() ? *freeing : groups.empty() ? Hint() : groups.front();
}

void ItemMergeHintController::SetHint(Hint hint) {
    // Clearing an already empty hint stays silent. The field is set before the notification, so an
    // observer that reads ItemHint sees the new value.
    if (!hint.empty() || !_itemHint.empty()) {
        _itemHint = hint;
        _itemHintChange.OnNext(hint);
    }
}

}  // namespace orvale
