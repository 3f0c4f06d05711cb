#pragma once

#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemFeature.h"

namespace orvale {

/// The web that holds an item in place until it is merged or bought free.
class ItemLock final : public ItemFeature, public IItemLock {
public:
    using ItemFeature::ItemFeature;

    int Jewel() const override { return _item.Data().UnlockJewel; }
    void TryUnlock() override;
};

}  // namespace orvale
