/*
 * Counts fed items towards a recipe held in the item's record, until the chosen kind reaches its
 * required number.
 */
#include "game/board/features/ItemMixer.h"

#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/records/MergeItemLocal.h"

#include <algorithm>

namespace orvale {

ItemMixer::ItemMixer(ItemContent& item)
    : ItemFeature(item), _data(*item.Data().ItemMixer), _state(Ensure(_record.Mixer)) {
    // Copied from the tables only while the saved recipe is empty, so a mixer keeps its needs when
    // the tables change.
    if (_state.NeedItem.empty()) {
        for (const auto& [type, count] : DataItem::Parser(_data.NeedItem, _data.NeedCount)) {
            _state.NeedItem.Add(type, count);
        }
    }
}

bool ItemMixer::PossibleMixer(ItemType type) const {
    const auto allows = [type](const Need& need) {
        // With needs of 3 A and 2 B and one A fed, A passes as 1 < 3, but B is refused because A's
        // count is no longer 0.
        return need.Type == type ? need.Current < need.Count : need.Current == 0;
    };
    return _state.NeedItem.Contains(type) && std::ranges::all_of(GetInfo(), allows);
}

std::vector<IItemMixer::Need> ItemMixer::GetInfo() const {
    std::vector<Need> needs;
    for (const auto& [type, count] : _state.NeedItem) {
        needs.push_back({type, _state.MixerItem.GetOr(type), count});
    }
    return needs;
}

IItemMixer::Result ItemMixer::TryMixer(ItemType type) {
    if (!PossibleMixer(type)) {
        return {};
    }
    const int fed = _state.MixerItem.GetOr(type) + 1;
    _state.MixerItem.Set(type, fed);
    return {.Taken = true, .Complete = fed >= _state.NeedItem.GetOr(type)};
}

}  // namespace orvale
