#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <string>

namespace orvale {

class Label;
class Refs;

/// A part of a template that can show an item or an amount of a currency. A view that lists needs or
/// rewards sets all its widgets alike.
class ItemBase : public Component {
public:
    virtual void SetItem(ItemType type) = 0;
    virtual void SetItem(Currencies currency, int count) = 0;
};

/// On a Sprite. It takes the picture's own size unless the template sets `ignoreNativeSize`.
class ItemIcon : public ItemBase {
public:
    void SetItem(ItemType type) override;
    void SetItem(Currencies currency, int count) override;
    std::string SpriteName() const;

private:
    void Bind(Refs& refs) override { refs("ignoreNativeSize", _ignoreNativeSize); }
    void ShowSprite(const std::string& sprite);

    bool _ignoreNativeSize = false;
};

/// On a Label.
class ItemName final : public ItemBase {
public:
    void SetItem(ItemType type) override;
    void SetItem(Currencies currency, int count) override;
};

/// On a Label; empty for a currency.
class ItemLevelText final : public ItemBase {
public:
    void SetItem(ItemType type) override;
    void SetItem(Currencies currency, int count) override;
};

/// On a Button with a Sprite in it: shows the picture, and opens the handbook on an item.
class ItemIconButton final : public ItemBase {
public:
    void SetItem(ItemType type) override;
    void SetItem(Currencies currency, int count) override;

private:
    void Awake() override;

    ItemType _itemType = ItemType::None;
};

/// On a Button: opens the handbook on `itemType`, which its owner or its template sets.
class ItemInfoButton final : public Component {
public:
    ItemType itemType = ItemType::None;

private:
    void Bind(Refs& refs) override { refs("itemType", itemType); }
    void Awake() override;
};

/// One reward: the ItemIcon `icon` and, where the template has them, the ItemName `itemName` and the Label `count`.
class ItemRewardView final : public Component {
public:
    /// Both hide the count until SetCount.
    void SetData(ItemType type);
    void SetData(Currencies currency, int count);
    void SetCount(int count);
    /// Flies the reward to where it is kept.
    void EffectReward();

private:
    void Bind(Refs& refs) override;
    void ShowParts(ItemType type);

    Ref<ItemIcon> _icon;
    Ref<ItemName> _name;
    Ref<Label> _count;
    ItemType _itemType = ItemType::None;
};

}  // namespace orvale
