#pragma once

#include "game/board_view/item/ItemFacade.h"

namespace orvale {

/// The item's picture: smaller in a bubble, and dull while it cannot be used.
class ViewFacadeIcon final : public ViewFacadeIndicator {
public:
    void Initialize(IItemContent& item, const ItemSpawnInfo& spawnInfo) override;
    void SetIcon(ItemType type);
};

}  // namespace orvale
