#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/views/CellRow.h"
#include "game/inventory/views/ItemInfoView.h"
#include "game/inventory/views/UnlockItemInfoView.h"

namespace orvale {

class Button;
struct ItemCategoryDesign;
class Label;
class Node;
class Refs;
class ScrollView;
class Slider;

/// A strip of the items that a chain comes from. A source whose chain waits in the reward stack of the board in play
/// (the main board's from the town) is marked, and a line under the strip says where it is.
class ProductedFromItemView final : public Component {
public:
    void SetView(ItemCategory category);
    /// The source that waits in the stack, or None.
    ItemType Waiting() const { return _waiting; }

private:
    void Bind(Refs& refs) override;

    Ref<ScrollView> _scroll;
    Ref<Node> _fromFriends;
    Ref<Label> _waitingLine;
    ItemType _waiting = ItemType::None;
    CellRow<ItemInfoView> _itemInfos;
};

/// The handbook's page for a single chain: its description, members, reward and sources.
class ItemChainPage final : public Component {
public:
    void Show(const ItemCategoryDesign& chain, ItemType selected);
    void Refresh();

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnDisable() override { OnOffFromItems(false); }
    void OnOffFromItems(bool shown);
    void CloseSourcesSoon();

    Ref<Label> _description;
    Ref<Label> _reward;
    Ref<Slider> _progress;
    Ref<Label> _progressText;
    Ref<Button> _showSources;
    Ref<Button> _sourcesBackground;
    Ref<ProductedFromItemView> _sources;
    CellRow<UnlockItemInfoView> _items;
    Lifetime _closeTimer{this};
    const ItemCategoryDesign* _chain = nullptr;
    ItemType _selected = ItemType::None;
};

}  // namespace orvale
