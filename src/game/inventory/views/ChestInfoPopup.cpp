/*
 * Fills the popup with an item's icon and name and a cell for each entry of its producer row.
 * ProducerOf chooses that row both for HasContents and for SetDatas, so the check and the list
 * speak of the same one.
 */
#include "game/inventory/views/ChestInfoPopup.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"

namespace orvale {

ORVALE_COMPONENT(ChestInfoPopup)

namespace {

// The first match wins, in the order disposable product, chest, reaching product. The result is
// null if none of them leads to a row.
const ProducerDesign* ProducerOf(const ItemDesign& item) {
    if (item.DisposableProduct) {
        return &*item.DisposableProduct;
    }
    if (item.Chest) {
        return &*item.Chest;
    }
    return item.ReachingProduct.Find();
}

}  // namespace

bool ChestInfoPopup::HasContents(ItemType type) {
    return ProducerOf(DataItem::Require(type)) && !ExceptedReachingProduct(type);
}

bool ChestInfoPopup::ExceptedReachingProduct(ItemType type) {
    return DataItem::IsFlowerGardenFixedItem(type) && DataItem::GetLevel(type) == 1;
}

void ChestInfoPopup::Bind(Refs& refs) {
    refs("icon", _icon);
    refs("title", _title);
    _itemInfos.Bind(refs, "results", "resultPrefab");
}

void ChestInfoPopup::Show(bool instantAction, const ViewArgs& args) {
    // Without an ItemType in the arguments the popup keeps what it was last filled with.
    if (const auto type = ArgAt<ItemType>(args)) {
        SetDatas(*type);
    }
    BasePopup::Show(instantAction);
}

void ChestInfoPopup::SetDatas(ItemType type) {
    const ItemDesign& item = DataItem::Require(type);
    const ProducerDesign* producer = ProducerOf(item);
    _icon->SetSprite(AtlasConfig::GetItemIcon(type));
    _title->SetTerm(DataItem::GetNameLocKey(type));
    // A count of 0 for a null producer means the lambda is never called, so the pointer is not
    // read; cells from an earlier item are switched off.
    _itemInfos.Show(producer ? producer->Items.size() : 0, [&](ItemInfoView& view, int index) {
        view.SetItemInfo(producer->Items[index]);
        view.SetLevel(true);
        view.SetWeb(item.DisposableProduct && item.DisposableProduct->IsLock);
    });
}

}  // namespace orvale
