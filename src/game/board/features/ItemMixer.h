#pragma once

#include "game/board/ItemFeatures.h"
#include "game/board/design/DataItem.h"
#include "game/board/features/ItemFeature.h"
#include "game/foundation/ItemType.h"

#include <vector>

namespace orvale {

class ItemContent;
struct ItemMixerDesign;
struct MixerLocal;

/// Is fed with items of one of the kinds in its recipe. The first one fed decides which.
class ItemMixer final : public ItemFeature, public IItemMixer {
public:
    explicit ItemMixer(ItemContent& item);

    ItemType MergeItemType() const override { return DataItem::GetItemType(_data.Merge); }
    bool PossibleMixer(ItemType type) const override;
    std::vector<Need> GetInfo() const override;
    Result TryMixer(ItemType type) override;

private:
    const ItemMixerDesign& _data;
    MixerLocal& _state;
};

}  // namespace orvale
