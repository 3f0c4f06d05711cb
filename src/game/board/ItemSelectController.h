#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"

namespace orvale {

class IItemContent;
class IMergeBoardController;

/// The one selected item, which the panel under the board describes.
class ItemSelectController final : public Object {
public:
    explicit ItemSelectController(IMergeBoardController& boardManager);

    const ReactiveProperty<Ref<IItemContent>>& Select() const { return _select; }
    void SetSelect(Ref<IItemContent> item);
    /// Tells the observers even when it is the same item, whose state has changed.
    void SetForceSelect(Ref<IItemContent> item);
    void Clear() { SetSelect(nullptr); }

private:
    void ClearIfGone();

    ReactiveProperty<Ref<IItemContent>> _select;
    /// A removed item's handle equals an empty one, yet the observers have still to hear that it went.
    bool _hasSelection = false;
};

}  // namespace orvale
