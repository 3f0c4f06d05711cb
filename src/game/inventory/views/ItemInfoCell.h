#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/views/CellRow.h"
#include "game/inventory/views/UnlockItemInfoView.h"

namespace orvale {

class Button;
struct ItemCategoryDesign;
class Label;
class Refs;
class Sprite;

/// One product or source of a chain. A tap leads to its own chain.
class GoodInfoCell final : public Component {
public:
    void SetInfo(ItemType type);

private:
    void Bind(Refs& refs) override { refs("icon", _icon); }
    void Awake() override;

    Ref<Sprite> _icon;
    ItemType _type = ItemType::None;
};

/// One chain in the handbook's list: its members, what it makes, where it comes from and its reward.
class ItemInfoCell final : public Component {
public:
    /// With `rewardTaken`, the chain's reward row stays as it was when its diamonds were taken in the list on screen.
    static float Height(const ItemCategoryDesign& chain, bool rewardTaken = false);

    void Show(const ItemCategoryDesign& chain, ItemType selected, bool rewardTaken = false);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Label> _title;
    Ref<Button> _details;
    Ref<Button> _rewardButton;
    Ref<Label> _rewardText;
    CellRow<UnlockItemInfoView> _items;
    CellRow<GoodInfoCell> _outItems;
    CellRow<GoodInfoCell> _sourceItems;
    Ref<Label> _waitingLine;
    const ItemCategoryDesign* _chain = nullptr;
};

}  // namespace orvale
