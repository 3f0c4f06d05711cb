#pragma once

#include "engine/base/Fields.h"
#include "game/foundation/ItemType.h"

namespace orvale {

/// One gift that an ad can bring.
struct DailyAdsGiftDesign {
    static constexpr int DailyPool = 0;
    static constexpr int FreeGiftPool = 1;

    int ID = 0;
    /// The pool that it belongs to.
    int Type = 0;
    ItemType ItemKey{};
    int Count = 0;
    int Weight = 0;
    ORVALE_FIELDS(ID, Type, ItemKey, Count, Weight)
};

}  // namespace orvale
