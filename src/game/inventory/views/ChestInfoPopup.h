#pragma once

#include "engine/core/Object.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/views/CellRow.h"
#include "game/inventory/views/ItemInfoView.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ViewArgs.h"

#include <string_view>

namespace orvale {

class Label;
class Refs;
class Sprite;

/// Lists what a one-use producer, a chest or a generator can give. Its argument is the ItemType.
class ChestInfoPopup final : public BasePopup {
public:
    static constexpr std::string_view ViewName = "ChestInfo";

    /// Whether there is anything to list. The garden's fixed producers speak for themselves.
    static bool HasContents(ItemType type);
    static bool ExceptedReachingProduct(ItemType type);

    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

private:
    void Bind(Refs& refs) override;
    void SetDatas(ItemType type);

    Ref<Sprite> _icon;
    Ref<Label> _title;
    CellRow<ItemInfoView> _itemInfos;
};

}  // namespace orvale
