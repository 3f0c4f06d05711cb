#pragma once

#include "game/foundation/ItemType.h"

#include <string>
#include <vector>

namespace orvale {

struct ChangeableObjectDesign;

/// One entry of the change popup: the default look, a variant that costs items, or one that needs a decoration.
struct ChangeObjectData {
    int Index = -1;
    orvale::ItemType ItemType{};
    int NeedCount = 0;
    std::string ObjectKey;
    /// The picture of the default look.
    std::string ImageKey;

    /// The variants that are always listed or that the player has something for, in the table's order.
    static std::vector<ChangeObjectData> VariantsOf(const ChangeableObjectDesign& kind);
    /// Those and the default look, with what can be taken first.
    static std::vector<ChangeObjectData> RowsOf(const ChangeableObjectDesign& kind);

    bool IsBase() const { return !ImageKey.empty(); }
    bool IsItem() const { return ItemType != orvale::ItemType::None; }
    /// Too few items, or not owned.
    bool IsLack() const;
    /// Never found, or not owned.
    bool IsNeedUnlock() const;
};

}  // namespace orvale
