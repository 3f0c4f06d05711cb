/*
 * Picks one board move from a snapshot taken in the constructor, which splits the items in play
 * into those set aside for tasks and those to spare, and lists what the tasks still miss. Choose
 * then tries the kinds of move in a fixed order, and the first that yields one wins. Urgency, a
 * place in the list of missing items, steers producing, selling and retrieving alike. Nothing here
 * updates the snapshot, so a planner is good for one decision and has to be built again once the
 * board has changed.
 */
#include "driver/BoardPlanner.h"

#include "game/board/MergeBoardContent.h"
#include "game/board/design/DataItem.h"
#include "game/board/features/ItemActivation.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/tutorial/GuideController.h"

namespace orvale {
namespace {

using Move = BoardPlanner::Move;
using enum BoardPlanner::Action;

/// Chests and the stack are left alone while the board has fewer free cells than this.
constexpr int ElbowRoom = 3;

bool CanTap(const IItemContent& item) {
    const auto* tap = item.TryResolve<IItemTap>();
    // A player does not tap an hourglass twice while nothing waits for it.
    const auto* use = item.TryResolve<ItemActivation>();
    return tap && tap->PossibleTap().Value() && (!use || use->WouldAct());
}

// Null for an item that makes nothing. When a design has both kinds of product, the reaching one
// hides the disposable one.
const ProducerDesign* ProducerOf(const ItemDesign& item) {
    if (item.ReachingProduct) return &*item.ReachingProduct;
    return item.DisposableProduct ? &*item.DisposableProduct : nullptr;
}

}  // namespace

BoardCells CellsInPlay(MergeBoardContent& board) {
    BoardCells cells;
    for (int y = 0; y < board.GetRow(); ++y) {
        for (int x = 0; x < Define::BoardCol; ++x) {
            // A disabled cell counts neither as an item nor as free, so the free count is room
            // that can really be used.
            if (board.IsDisabledCell({x, y})) continue;
            const Ref<IItemContent> item = board.ItemContentManager().Get(Coord{x, y});
            if (!item) ++cells.freeCells;
            else cells.items.push_back(&*item);
        }
    }
    return cells;
}

BoardPlanner::BoardPlanner(MergeBoardContent& board, const std::vector<QuestNeeds>& tasks, bool hasEnergy,
                           std::span<const std::shared_ptr<MergeItemLocal>> stored)
    : _board(board), _hasEnergy(hasEnergy), _stored(stored) {
    BoardCells cells = CellsInPlay(board);
    _items = std::move(cells.items);
    _freeCells = cells.freeCells;
    for (Item item : _items) {
        // Unusable items stay in _items alone, so a spare item may still be merged onto one, but
        // none is tapped, sold or set aside.
        if (item->ItemLocal()->IsUsable()) _spare.push_back(item);
    }
    // Has to come after _spare is filled, since each task takes its items out of it. Earlier tasks
    // take first.
    for (const QuestNeeds& task : tasks) SetAsideFor(task);
}

void BoardPlanner::SetAsideFor(const QuestNeeds& task) {
    for (const QuestItemData& need : task) {
        for (int i = 0; need.IsItem() && i < need.count; ++i) {
            const auto held = std::ranges::find(_spare, need.item, &IItemContent::ItemType);
            if (held == _spare.end()) {
                // Missing items pile up in task order, which is what makes an index here a rank.
                // If a task needs two of an item and one is spare, that one is set aside and one
                // entry is added here.
                _missing.push_back(need.item);
            } else {
                // Copied before the erase, which invalidates the iterator.
                _setAside.push_back(*held);
                _spare.erase(held);
            }
        }
    }
}

std::optional<Move> BoardPlanner::Choose() const {
    if (const auto move = MergePair()) return move;
    if (const auto move = Collect()) return move;
    if (const auto move = Unpack()) return move;
    // Worked out before room is made, because a full board is worth a sale only if there is
    // something to produce or a stack waiting.
    const auto move = Produce();
    // With two free cells and a waiting stack, something is parted with although the board is not
    // full: Unpack takes from the stack only from three free cells up.
    const bool stackWaits = !_board.Data()->Stack.empty() && _freeCells < ElbowRoom;
    if (stackWaits || (move && _freeCells == 0)) {
        if (const auto sale = MakeRoom()) return sale;
    }
    if (_freeCells == 0) return std::nullopt;
    if (move) return move;
    if (const auto retrieved = Retrieve()) return retrieved;
    // Nothing else to do: what waits in the stack may be what the tasks need.
    return _board.Data()->Stack.empty() ? std::nullopt : std::optional(Move{TakeFromStack});
}

std::optional<Move> BoardPlanner::Retrieve() const {
    for (const auto& stored : _stored) {
        // A negative state is a slot still locked behind an ad.
        if (stored && stored->StoredState >= 0 && IsWanted(DataItem::Require(stored->ItemType)))
            return Move{.action = TakeFromStorage, .item = stored->ItemType};
    }
    return {};
}

bool BoardPlanner::IsWanted(const ItemDesign& item) const {
    if (Urgency(item) < _missing.size()) return true;
    const ProducerDesign* producer = ProducerOf(item);
    // Looks one step deep: a product counts if it is missing or merges into something missing, but
    // not if it merely produces it.
    return producer && std::ranges::any_of(producer->Items, [this](const std::string& product) {
               return Urgency(*DataItem::GetDataByName(product)) < _missing.size();
           });
}

std::optional<Move> BoardPlanner::MergePair() const {
    std::optional<Move> found;
    for (const Item from : _spare) {
        for (const Item onto : _items) {
            if (onto == from || onto->ItemType() != from->ItemType() || std::ranges::count(_setAside, onto) > 0)
                continue;
            if (!_board.MergeController().PossibleMerge(*from, *onto)) continue;
            // Without a locked target the search runs on, and the last pair found wins.
            found = {Action::Merge, *from->Coord(), *onto->Coord()};
            // That frees a cell for good, and uncovers its neighbours.
            if (onto->ItemLocal()->Lock) return found;
        }
    }
    return found;
}

std::optional<Move> BoardPlanner::Collect() const {
    for (const Item item : _spare) {
        // An energy item is kept while there is energy and more than three cells are free. At
        // three free cells it is tapped anyway.
        const bool isEnergyForLater =
            item->Data().ItemTap && item->Data().ItemTap->Energy > 0 && _hasEnergy && _freeCells > ElbowRoom;
        if (item->Data().ItemTap && CanTap(*item) && !item->Booster() && !isEnergyForLater)
            return Move{Tap, *item->Coord()};
    }
    return {};
}

std::optional<Move> BoardPlanner::Unpack() const {
    const auto isIn = [](ChestState state) {
        return [state](Item item) {
            const auto* chest = item->TryResolve<IItemChest>();
            return chest && chest->ChestState().Value() == state;
        };
    };
    const auto closed = std::ranges::find_if(_spare, isIn(ChestState::NotOpen));
    // One chest opens at a time. This stands before the check for room, so a chest is started on a
    // crowded board too.
    if (closed != _spare.end() && std::ranges::none_of(_spare, isIn(ChestState::Opening)))
        return Move{OpenChest, *(*closed)->Coord()};
    if (_freeCells < ElbowRoom) return {};
    for (const Item item : _spare) {
        // A disposable producer that costs energy is left to Produce, which taps it only for
        // something missing.
        const bool isFreeToEmpty =
            item->Data().Chest || (item->Data().DisposableProduct && !item->Data().DisposableProduct->UseEnergy);
        if (isFreeToEmpty && CanTap(*item)) return Move{Tap, *item->Coord()};
    }
    return _board.Data()->Stack.empty() ? std::nullopt : std::optional(Move{TakeFromStack});
}

std::optional<Move> BoardPlanner::Produce() const {
    std::optional<Move> best;
    // Starting at the list's size rules out producers of nothing missing; with an empty list none
    // is chosen. On a tie the first producer stays.
    size_t bestUrgency = _missing.size();
    for (const Item item : _spare) {
        const ProducerDesign* producer = ProducerOf(item->Data());
        if (!_hasEnergy || !producer || !CanTap(*item)) continue;
        for (const std::string& product : producer->Items) {
            const size_t urgency = Urgency(*DataItem::GetDataByName(product));
            if (urgency >= bestUrgency) continue;
            bestUrgency = urgency;
            best = {Tap, *item->Coord()};
        }
    }
    return best;
}

std::optional<Move> BoardPlanner::MergeHeld() const {
    // A full board with nothing to part with: two items kept for a task become one, and the task waits for another.
    std::vector<Item> held = _setAside;
    // Unlike in MergePair, items set aside may be used up here, on either side of the merge.
    held.insert(held.end(), _spare.begin(), _spare.end());
    for (const Item from : held) {
        for (const Item onto : _items) {
            if (onto != from && onto->ItemType() == from->ItemType() &&
                _board.MergeController().PossibleMerge(*from, *onto))
                return Move{Action::Merge, *from->Coord(), *onto->Coord()};
        }
    }
    return {};
}

std::optional<Move> BoardPlanner::MakeRoom() const {
    std::vector<Item> sellable = _spare;
    // Until the shop opens, the board lets the player part with an item only while no cell is free.
    const bool canSell = !GuideController::Instance || GuideController::Instance->PossibleShopSale() || _freeCells == 0;
    std::erase_if(sellable,
                  [canSell](Item item) { return item->Data().SaleGold < 0 || item->Data().Chest || !canSell; });
    if (sellable.empty()) return MergeHeld();
    // False sorts before true, so an unwanted item of level 4 goes before a wanted one of level 1.
    // Among equals in that respect the lowest level goes first.
    const auto worth = [this](Item item) { return std::pair(IsWanted(item->Data()), item->Data().Level); };
    return Move{Sell, *std::ranges::min(sellable, {}, worth)->Coord()};
}

size_t BoardPlanner::Urgency(const ItemDesign& item) const {
    size_t urgency = _missing.size();
    // Follows the merge chain upwards until nothing follows. If the second and third missing items
    // both lie on it, the result is 1, the smaller index; if none does, it is the list's size.
    for (const ItemDesign* step = &item; step; step = DataItem::GetDataMergeItem(step->ItemType())) {
        urgency = std::min<size_t>(urgency, std::ranges::find(_missing, step->ItemType()) - _missing.begin());
    }
    return urgency;
}

}  // namespace orvale
