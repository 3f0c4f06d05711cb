#pragma once

#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class Button;
class ItemCollectionController;
class Label;
class Refs;

/// Counts the handbook's unclaimed rewards, is shown while there are any, and leads to the first.
class FindRewardButton final : public Component {
public:
    void Construct(ItemCollectionController& collection) { _collection = &collection; }

    /// The item to show, on each click.
    Stream<ItemType> OnFound() const;

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void Refresh();

    ItemCollectionController* _collection = nullptr;
    Ref<Button> _button;
    Ref<Label> _count;
};

}  // namespace orvale
