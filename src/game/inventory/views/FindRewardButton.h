#pragma once

#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/Handbook.h"

namespace orvale {

class Button;
class ItemCollectionController;
class Label;
class Refs;

/// Counts the handbook's unclaimed rewards, is shown while there are any, and leads to the first. In the book it
/// counts them all; on a tab's page only that tab's, so that it never promises what the page does not hold.
class FindRewardButton final : public Component {
public:
    void Construct(ItemCollectionController& collection) { _collection = &collection; }
    /// The chains that it counts, from now on: a tab's, or the whole handbook's (the default).
    void CountIn(const Handbook::Chains& chains);

    /// The item to show, on each click.
    Stream<ItemType> OnFound() const;

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void Refresh();

    ItemCollectionController* _collection = nullptr;
    const Handbook::Chains* _chains = nullptr;
    Ref<Button> _button;
    Ref<Label> _count;
};

}  // namespace orvale
