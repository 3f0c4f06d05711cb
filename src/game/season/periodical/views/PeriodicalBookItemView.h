#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class ItemCollectionController;
class Node;
class Sprite;

/// One plant of a rare plant's chain: in full colour once the player has grown it, greyed and faint before.
class PeriodicalBookItemView final : public Component {
public:
    void Construct(ItemCollectionController& collection) { _itemCollectionManager = &collection; }

    void SetView(ItemType itemType);

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> _imgIcon;
    Ref<Node> _goNotCollected;
    ItemCollectionController* _itemCollectionManager = nullptr;
};

}  // namespace orvale
