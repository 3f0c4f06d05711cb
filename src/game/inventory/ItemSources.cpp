#include "game/inventory/ItemSources.h"

#include "engine/base/Design.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/ui/ScreenController.h"

#include <algorithm>
#include <string>

namespace orvale {
namespace {

class SourceSearch {
public:
    explicit SourceSearch(ItemCategory chain) : _chain(chain) {
        const ItemDesign* first = DataItem::GetFirstData(chain);
        _eventMode = first && ItemDataUtils::IsEventItem(*first);
    }

    /// Every item whose `column` names a producer row that has one of the chain's items in `list`.
    template <class Producer, class Row>
    void AddProducers(std::vector<std::string> Row::* list,
                      std::initializer_list<DesignRef<Producer> ItemDesign::*> columns) {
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
            if (leadsHere && item.Type != _chain) {
                Add(item);
            }
        }
    }

    const std::vector<ItemType>& Sources() const { return _sources; }

private:
    bool IsInChain(const std::string& name) const {
        const ItemDesign* item = DataItem::GetDataByName(name);
        return item && item->Type == _chain;
    }

    void Add(const ItemDesign& item) {
        const bool chainIsListed = std::ranges::count(_sources, item.Type, DataItem::GetCategory) > 0;
        if (!chainIsListed && (_eventMode || !ItemDataUtils::IsEventItem(item))) {
            _sources.push_back(item.ItemType());
        }
    }

    ItemCategory _chain;
    bool _eventMode = false;
    std::vector<ItemType> _sources;
};

}  // namespace

std::vector<ItemType> ItemSources::Find(ItemCategory chain) {
    // Nearly every merge gives experience.
    if (chain == ItemCategory::XP || chain == ItemCategory::shijian_jingyanzhi) {
        return {};
    }
    SourceSearch search(chain);
    search.AddProducers<ReachingProductDesign>(&ProducerDesign::Items,
                                               {&ItemDesign::ReachingProduct, &ItemDesign::SelfReachingProduct});
    search.AddProducers<DisposableProductDesign>(&ProducerDesign::Items, {&ItemDesign::DisposableProduct});
    search.AddProducers<DisposableProductDesign>(&DisposableProductDesign::Consumed, {&ItemDesign::DisposableProduct});
    search.AddProducers<ChestDesign>(&ProducerDesign::Items, {&ItemDesign::Chest});
    search.AddTransformations();
    return search.Sources();
}

bool ItemSources::WaitsInStack(ItemType source) {
    const auto& user = UserData::Instance;
    if (!user || source == ItemType::None) return false;
    const auto& boards = MergeBoardController::Instance;
    const auto& screens = ScreenController::Instance;
    const bool onBoard = boards && screens && screens->ScreenState().Value() == ScreenState::MissionGame;
    const auto board = user->GetBoard(onBoard ? boards->BoardIdent().Value() : MergeBoardIdent::Main);
    if (!board) return false;
    const ItemCategory chain = DataItem::GetCategory(source);
    return std::ranges::any_of(board->Stack.Items(), [chain](const ItemLocalPtr& item) {
        return item && DataItem::GetCategory(item->ItemType) == chain;
    });
}

ItemType ItemSources::FirstInStack(const std::vector<ItemType>& sources) {
    const auto waiting = std::ranges::find_if(sources, WaitsInStack);
    return waiting == sources.end() ? ItemType::None : *waiting;
}

}  // namespace orvale
