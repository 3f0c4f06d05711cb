/*
 * Works out which items give the items of a chain by scanning the design tables anew for each
 * question, and matches the answer against what the player has. A SourceSearch fills two lists in
 * one run: one item for each giving category, which Find returns, and every giver, among which
 * Held looks for the best one in the player's hands. Search sets the order of the scans, and with
 * it which item stands for its category. The stack questions scan no producer rows; they read the
 * board that BoardInPlay picks.
 */
#include "game/inventory/ItemSources.h"

#include "engine/base/Design.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/ui/ScreenController.h"

#include <algorithm>
#include <string>

namespace orvale {
namespace {

class SourceSearch {
public:
    explicit SourceSearch(ItemCategory chain) : _chain(chain) {
        // The chain's first item speaks for the whole chain. Without one the search is not in
        // event mode, and event items are dropped.
        const ItemDesign* first = DataItem::GetFirstData(chain);
        _eventMode = first && ItemDataUtils::IsEventItem(*first);
    }

    /// Every item whose `column` names a producer row that has one of the chain's items in `list`.
    template <class Producer, class Row>
    void AddProducers(std::vector<std::string> Row::* list,
                      std::initializer_list<DesignRef<Producer> ItemDesign::*> columns) {
        // Goes from the rows to the items: first the rows that list something of the chain, then
        // the items with a column naming such a row by its Key. An item reached through two rows
        // is offered to Add twice, and the repeat is dropped there. A row with an empty list is
        // skipped.
        for (const Producer& producer : Design::All<Producer>()) {
            if (std::ranges::none_of(producer.*list, [this](const std::string& name) { return IsInChain(name); })) {
                continue;
            }
            for (const ItemDesign& item : Design::All<ItemDesign>()) {
                if (std::ranges::any_of(columns, [&](auto column) { return (item.*column).Key == producer.Key; })) {
                    Add(item);
                }
            }
        }
    }

    void AddTransformations() {
        for (const ItemDesign& item : Design::All<ItemDesign>()) {
            const bool leadsHere = IsInChain(item.MergeSpawn1) || IsInChain(item.MergeSpawn2) ||
                                   IsInChain(item.Merge) || IsInChain(item.TimerChangeTarget);
            // Without the test on Type, a chain's own merges would name it as its own source.
            // AddProducers has no such test, so an item that produces its own chain does count.
            if (leadsHere && item.Type != _chain) {
                Add(item);
            }
        }
    }

    const std::vector<ItemType>& Sources() const { return _sources; }
    /// Every item that gives the chain, not only the first of its own chain.
    const std::vector<ItemType>& Each() const { return _each; }

private:
    bool IsInChain(const std::string& name) const {
        // A name without data belongs to no chain, so callers may pass one that leads nowhere.
        const ItemDesign* item = DataItem::GetDataByName(name);
        return item && item->Type == _chain;
    }

    void Add(const ItemDesign& item) {
        if (!_eventMode && ItemDataUtils::IsEventItem(item)) return;
        // Repeats are judged by item here and by category in the next line. If levels 1 and 3 of
        // one category both give the chain and level 1 is found first, _each gets both and
        // _sources only level 1.
        if (std::ranges::count(_each, item.ItemType()) == 0) _each.push_back(item.ItemType());
        if (std::ranges::count(_sources, item.Type, DataItem::GetCategory) == 0) _sources.push_back(item.ItemType());
    }

    ItemCategory _chain;
    bool _eventMode = false;
    std::vector<ItemType> _sources, _each;
};

SourceSearch Search(ItemCategory chain) {
    SourceSearch search(chain);
    search.AddProducers<ReachingProductDesign>(&ProducerDesign::Items,
                                               {&ItemDesign::ReachingProduct, &ItemDesign::SelfReachingProduct});
    search.AddProducers<DisposableProductDesign>(&ProducerDesign::Items, {&ItemDesign::DisposableProduct});
    // Goes through the same rows again by what they list as consumed; an item that the pass before
    // has found is not added twice.
    search.AddProducers<DisposableProductDesign>(&DisposableProductDesign::Consumed, {&ItemDesign::DisposableProduct});
    search.AddProducers<ChestDesign>(&ProducerDesign::Items, {&ItemDesign::Chest});
    search.AddTransformations();
    return search;
}

/// Nearly every merge gives experience.
bool GivenByEveryMerge(ItemCategory chain) {
    return chain == ItemCategory::XP || chain == ItemCategory::shijian_jingyanzhi;
}

/// The board that the player plays on now: the one in play, or the main board from the town.
std::shared_ptr<MergeBoardLocal> BoardInPlay() {
    const auto& user = UserData::Instance;
    if (!user) return nullptr;
    const auto& boards = MergeBoardController::Instance;
    const auto& screens = ScreenController::Instance;
    // With either controller absent the main board is taken, so neither null instance is read.
    const bool onBoard = boards && screens && screens->ScreenState().Value() == ScreenState::MissionGame;
    return user->GetBoard(onBoard ? boards->BoardIdent().Value() : MergeBoardIdent::Main);
}

}  // namespace

std::vector<ItemType> ItemSources::Find(ItemCategory chain) {
    // An empty result thus has two meanings: a chain that is not searched at all, or one that
    // nothing leads to.
    if (GivenByEveryMerge(chain)) return {};
    return Search(chain).Sources();
}

// Only items that give the chain are weighed. If levels 4 to 6 of the source's category give it
// and the player holds levels 3, 4 and 5, the result is 5; with level 3 alone it is the source,
// unchanged.
ItemType ItemSources::Held(ItemType source, ItemCategory chain) {
    if (source == ItemType::None || GivenByEveryMerge(chain)) return source;
    const auto board = BoardInPlay();
    const auto& storage = ItemInventoryController::Instance;
    const auto holds = [&](ItemType type) {
        const auto isIt = [type](const ItemLocalPtr& item) { return item && item->ItemType == type; };
        return (board &&
                (std::ranges::any_of(board->BoardItems, isIt) || std::ranges::any_of(board->Stack.Items(), isIt))) ||
               (storage && storage->ContainsItemType(type));
    };
    ItemType held = ItemType::None;
    // Kept in a variable because Each returns a reference into it. Looping straight over
    // Search(chain).Each() could leave that reference dangling, as the temporary need not live as
    // long as the loop.
    const SourceSearch search = Search(chain);
    for (const ItemType giver : search.Each()) {
        // The category is compared first, so that board, stack and storage are gone through only
        // for givers that can count.
        if (DataItem::GetCategory(giver) != DataItem::GetCategory(source) || !holds(giver)) continue;
        if (held == ItemType::None || DataItem::GetLevel(giver) > DataItem::GetLevel(held)) held = giver;
    }
    return held != ItemType::None ? held : source;
}

bool ItemSources::WaitsInStack(ItemType source) {
    if (source == ItemType::None) return false;
    const auto board = BoardInPlay();
    if (!board) return false;
    const ItemCategory chain = DataItem::GetCategory(source);
    // Compares categories, not items: a level 1 in the stack answers for a source of level 4.
    return std::ranges::any_of(board->Stack.Items(), [chain](const ItemLocalPtr& item) {
        return item && DataItem::GetCategory(item->ItemType) == chain;
    });
}

ItemType ItemSources::FirstInStack(const std::vector<ItemType>& sources) {
    // The order of `sources` decides, not the order in the stack, and the result is the entry of
    // `sources`, which may differ in level from the item that waits.
    const auto waiting = std::ranges::find_if(sources, WaitsInStack);
    return waiting == sources.end() ? ItemType::None : *waiting;
}

}  // namespace orvale
