#pragma once

#include "engine/scene/Templates.h"
#include "game/shop/ShopSection.h"

#include <map>

namespace orvale {

class ShopItemView;

/// Up to three cards side by side, each named for its entry.
class ShopRowItemView final : public Component {
public:
    /// Cards that already show these entries stay, so that a purchase does not pull one from under the finger.
    void SetView(const ShopSection::Row& entries, ShopFrom from);
    const std::vector<Ref<ShopItemView>>& Cards() const { return _cards; }

private:
    void SpawnItems(const ShopSection::Row& entries);

    /// By template name.
    std::map<std::string, NodePool> _pools;
    std::vector<Ref<ShopItemView>> _cards;
    std::vector<std::string> _templates;
};

}  // namespace orvale
