#pragma once

#include "game/board/features/ItemFeature.h"
#include "game/foundation/ItemType.h"

namespace orvale {

struct ItemSpawnInfo;

/// Turns a lobby event's item into coins once the event earns no more points.
class ItemEndEventReplace final : public ItemFeature {
public:
    using ItemFeature::ItemFeature;

    static bool IsEventItem(ItemType type);

    void HandlerInitialize(const ItemSpawnInfo&) override;
    /// Keeps trying, since an item in the inventory has no cell to be replaced on.
    void HandlerLateProcess() override { ReplaceIfExpired(); }

private:
    void ReplaceIfExpired();

    bool _expired = false;
};

}  // namespace orvale
