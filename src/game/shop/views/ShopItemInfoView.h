#pragma once

#include "engine/ui/Button.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class Label;
class Sprite;

/// One reward on a shop card. A tap on a board item tells more about it.
class ShopItemInfoView final : public Component {
public:
    void SetItemInfo(const std::string& key, int count);
    /// With the product's own picture, and no more to tell.
    void SetShopInfo(const std::string& iconKey, int count);
    Vec2 GetIconPos() const;
    Ref<Sprite> Icon() const { return _icon; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Show(const std::string& sprite, const std::string& countText, ItemType type);

    Ref<Sprite> _icon;
    Ref<Label> _count;
    Ref<Node> _information;
    ItemType _type = ItemType::None;
};

}  // namespace orvale
