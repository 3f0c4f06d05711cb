/*
 * Fills one handbook tile from the player's collection and answers taps on it. SetView must run
 * before a tap can mean anything, since it stores the type and whether there are contents to list,
 * and OnClick works from those two alone.
 */
#include "game/inventory/views/UnlockItemInfoView.h"

#include "engine/base/Enum.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/ChestInfoPopup.h"
#include "game/inventory/views/ItemInfoView.h"
#include "game/ui/UIViewController.h"

namespace orvale {

ORVALE_COMPONENT(UnlockItemInfoView)

void UnlockItemInfoView::Bind(Refs& refs) {
    refs("tile", _button);
    refs("icon", _icon);
    refs("level", _level);
}

void UnlockItemInfoView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_button).Subscribe(this, [this] { OnClick(); });
}

void UnlockItemInfoView::SetView(ItemType type, bool selected, bool isLast) {
    const auto collection = ItemCollectionController::Instance;
    const int level = DataItem::GetLevel(type);
    _type = type;
    _listsContents = collection->HasCollectionReward(type) && ChestInfoPopup::HasContents(type);
    const bool met = collection->HasCollection(type) || collection->HasCollectionQuest(type);
    _icon->SetSprite(met ? AtlasConfig::GetItemIcon(type) : "");
    ItemInfoView::ShowCollectionState(*_icon, type);
    // Comes after ShowCollectionState, so the icon ends up without grey whatever that call did.
    _icon->SetGrey(false);
    _level->SetText(level);

    Node& node = *GetNode();
    node.SetName(EnumName(type));
    node.Set("met", met);
    node.Set("claimable", collection->CanClaim(type));
    node.Set("producer", _listsContents);
    node.Set("selected", selected);
    // The arrow points to the next tile in the same row. With 4 per row, level 3 has one, level 4
    // ends the row and has none, and level 5 has one unless it is the last.
    node.Set("arrow", !isLast && level % PerRow != 0);
}

void UnlockItemInfoView::OnClick() {
    // The claim is tried first, and a tap that claims opens nothing; the contents need another
    // tap.
    if (!Handbook::ClaimItem(_type, _icon->GetNode()->Position()) && _listsContents) {
        UIViewController::ShowView(ChestInfoPopup::ViewName, {_type});
    }
}

}  // namespace orvale
