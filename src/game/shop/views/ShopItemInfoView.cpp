/*
 * Draws one reward as a picture with an optional amount, and opens the item's details on a tap.
 * Both setters end in Show, which stores the item type that the tap handler reads later, so a view
 * can be filled again without wiring its button anew.
 */
#include "game/shop/views/ShopItemInfoView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/shop/ShopDataUtils.h"

namespace orvale {

ORVALE_COMPONENT(ShopItemInfoView)

void ShopItemInfoView::Bind(Refs& refs) {
    refs("picture", _icon);
    refs("count", _count);
    refs("information", _information);
}

void ShopItemInfoView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
        ItemInfoPopup::CheckAndShow(_type);
    });
}

// A key that is not a board item gets the type None: it has a picture and an amount, but nothing
// to tap. A count of 1 is shown without text.
void ShopItemInfoView::SetItemInfo(const std::string& key, int count) {
    const std::string amount = ShopDataUtils::TryGetText(key, count);
    const bool isItem = ShopDataUtils::KindOf(key) == ShopDataUtils::Kind::Item;
    const ItemType type = isItem ? ShopDataUtils::ItemOf(key) : ItemType::None;
    // The developer's gift box keeps its secret.
    Show(ShopDataUtils::TryGetSprite_Shop(key, count), count == 1 ? "" : amount,
         type == ItemType::lihelaizi_kaifa_01 ? ItemType::None : type);
}

void ShopItemInfoView::SetShopInfo(const std::string& iconKey, int count) {
    Show(AtlasConfig::GetShopIcon(iconKey), count == 1 ? "" : ToText(count), ItemType::None);
}

// The type alone drives both the information mark and the button, so the mark appears exactly when
// a tap is accepted.
void ShopItemInfoView::Show(const std::string& sprite, const std::string& countText, ItemType type) {
    _type = type;
    _icon->SetSprite(sprite);
    _count->SetText(countText);
    _information->SetActive(type != ItemType::None);
    GetComponent<Button>()->SetInteractable(type != ItemType::None);
}

Vec2 ShopItemInfoView::GetIconPos() const { return _icon->GetNode()->Position(); }

}  // namespace orvale
