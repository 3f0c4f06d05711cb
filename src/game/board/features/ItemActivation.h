#pragma once

#include "engine/core/Reactive.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemFeature.h"

namespace orvale {

class ItemContent;
struct ItemTapDesign;

/// A collectable: a tap turns it into experience, energy, coins, diamonds, event points or time.
class ItemActivation final : public ItemFeature, public IItemTap {
public:
    explicit ItemActivation(ItemContent& item)
        : ItemFeature(item), _tap(*item.Data().ItemTap), _possibleTap(item.ProcessAble()) {}

    const ReactiveProperty<bool>& PossibleTap() const override { return _possibleTap; }
    void Tap() override;
    /// Whether a tap now does something: an hourglass needs something on the board that waits for time, a clock that
    /// is not yet running something beside it that it would bring on.
    bool WouldAct() const;

private:
    void GrantCurrencies();
    void GrantEventPoints();
    void GrantLobbyEventPoints();
    void SkipTime();
    /// Whether anything else on the board would be brought on by skipped time.
    bool AnythingWaits() const;
    /// Whether an item around it takes a booster's time and waits for time.
    bool NeighbourWaits() const;
    /// A chest on the board, closed, that a tap would start opening: it shows a clock, but waits for nothing yet.
    static bool CouldBeginOpening(const Ref<IItemContent>& item);
    /// Flies the item to the counter that it feeds.
    void GetEffect() const;

    const ItemTapDesign& _tap;
    ReactiveProperty<bool> _possibleTap;
};

}  // namespace orvale
