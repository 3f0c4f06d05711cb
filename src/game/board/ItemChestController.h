#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"

namespace orvale {

class IItemChest;

/// Remembers the chest that is opening, since only one may at a time.
class ItemChestController final : public Object {
public:
    const ReactiveProperty<Ref<IItemChest>>& OpeningChest() const { return _openingChest; }
    void SetOpeningChest(Ref<IItemChest> chest) { _openingChest = chest; }

    /// A chest calls this when it is open, and when it leaves or its board closes.
    void ClearIf(const IItemChest& chest) {
        if (_openingChest.Value() == &chest) {
            SetOpeningChest(nullptr);
        }
    }

private:
    ReactiveProperty<Ref<IItemChest>> _openingChest;
};

}  // namespace orvale
