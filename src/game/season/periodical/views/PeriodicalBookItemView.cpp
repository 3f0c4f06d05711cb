/*
 * Shows one plant of the book's chain, in full colour once collected and otherwise grey, faded and
 * marked as not collected. The popup calls SetView for each slot it fills.
 */
#include "game/season/periodical/views/PeriodicalBookItemView.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/inventory/ItemCollectionController.h"

namespace orvale {
namespace {

/// A plant not yet grown shows through at about half strength.
constexpr float NotCollectedAlpha = 130.0f / 255.0f;

}  // namespace

void PeriodicalBookItemView::Bind(Refs& refs) {
    refs("imgIcon", _imgIcon);
    refs("goNotCollected", _goNotCollected);
}

void PeriodicalBookItemView::SetView(ItemType itemType) {
    const bool found = _itemCollectionManager->HasCollection(itemType);
    _imgIcon->SetSprite(AtlasConfig::GetItemIcon(itemType));
    _imgIcon->SetGrey(!found);
    // White leaves the sprite's own colours alone, so only the alpha changes, to about 0.51 when
    // not collected. Both cases are written each time, so a reused slot keeps nothing from its
    // previous plant.
    _imgIcon->SetColor(Color{1, 1, 1, found ? 1.0f : NotCollectedAlpha});
    _goNotCollected->SetActive(!found);
}

ORVALE_COMPONENT(PeriodicalBookItemView)

}  // namespace orvale
