#pragma once

#include "engine/core/Object.h"
#include "engine/core/Stream.h"

#include <vector>

namespace orvale {

class IItemContent;
class IMergeBoardController;

/// Picks two items to point at once the player has left the board alone for a moment.
class ItemMergeHintController final : public Object {
public:
    static constexpr double HintDelayTimeSecond = 3;
    using Hint = std::vector<Ref<IItemContent>>;

    explicit ItemMergeHintController(IMergeBoardController& boardManager);

    /// Empty, or the item to drag and then its target.
    const Hint& ItemHint() const { return _itemHint; }
    Stream<Hint> ItemHintChange() const { return _itemHintChange; }

    /// Keeps a hint that still holds, or looks for a new one.
    void CheckHint();
    void Clear() { SetHint({}); }

private:
    bool HintHolds() const;
    Hint FindHintItems() const;
    void SetHint(Hint hint);

    IMergeBoardController& _boardManager;
    Hint _itemHint;
    Subject<Hint> _itemHintChange;
};

}  // namespace orvale
