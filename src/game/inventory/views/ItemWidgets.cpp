/*
 * Small widgets that show an item or a currency amount on the Sprite, Label or Button of their own
 * node. Those derived from ItemBase take either kind through the two SetItem overloads, while
 * ItemRewardView combines an icon with an optional name and count. Item type None stands for "not
 * an item" throughout: it keeps the buttons from opening the handbook and makes a reward fly by
 * its sprite name.
 */
#include "game/inventory/views/ItemWidgets.h"

#include "engine/base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"

namespace orvale {

ORVALE_COMPONENT(ItemIcon)
ORVALE_COMPONENT(ItemName)
ORVALE_COMPONENT(ItemLevelText)
ORVALE_COMPONENT(ItemIconButton)
ORVALE_COMPONENT(ItemInfoButton)
ORVALE_COMPONENT(ItemRewardView)

void ItemIcon::SetItem(ItemType type) { ShowSprite(AtlasConfig::GetItemIcon(type)); }

void ItemIcon::SetItem(Currencies currency, int count) { ShowSprite(CurrenciesData::GetCurrencyIcon(currency, count)); }

std::string ItemIcon::SpriteName() const { return GetComponent<Sprite>()->SpriteName(); }

void ItemIcon::ShowSprite(const std::string& sprite) {
    const auto image = GetComponent<Sprite>();
    image->SetSprite(sprite);
    // The native size is that of the current picture, so this has to follow SetSprite.
    if (!_ignoreNativeSize) {
        image->SetNativeSize();
    }
}

void ItemName::SetItem(ItemType type) { GetComponent<Label>()->SetTerm(DataItem::GetNameLocKey(type)); }

// The amount plays no part in a currency's name.
void ItemName::SetItem(Currencies currency, int) {
    GetComponent<Label>()->SetText(CurrenciesData::GetLocalize(currency));
}

void ItemLevelText::SetItem(ItemType type) {
    AppUtils::LocFormat(GetComponent<Label>(), "Tooltip_Level", DataItem::GetLevel(type));
}

void ItemLevelText::SetItem(Currencies, int) { GetComponent<Label>()->SetText(""); }

void ItemIconButton::Awake() {
    // The type is tested at each click, not when subscribing, so this one subscription serves
    // whatever SetItem stores later.
    GetComponent<Button>()->OnClick().Where([this] { return _itemType != ItemType::None; }).Subscribe(this, [this] {
        ItemInfoPopup::CheckAndShow(_itemType);
    });
}

void ItemIconButton::SetItem(ItemType type) {
    _itemType = type;
    GetComponentInChildren<Sprite>()->SetSprite(AtlasConfig::GetItemIcon(type));
}

void ItemIconButton::SetItem(Currencies currency, int count) {
    // Drops an item shown earlier; otherwise a click on the currency would still open the handbook
    // on it.
    _itemType = ItemType::None;
    GetComponentInChildren<Sprite>()->SetSprite(CurrenciesData::GetCurrencyIcon(currency, count));
}

void ItemInfoButton::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>())
        .Where([this] { return itemType != ItemType::None; })
        .Subscribe(this, [this] { ItemInfoPopup::CheckAndShow(itemType); });
}

void ItemRewardView::Bind(Refs& refs) {
    refs("icon", _icon);
    refs.Optional("itemName", _name);
    refs.Optional("count", _count);
}

void ItemRewardView::SetData(ItemType type) {
    _icon->SetItem(type);
    ShowParts(type);
    if (_name) {
        _name->SetItem(type);
    }
}

// The name is hidden for a currency, and the amount only helps to choose the picture. To show it
// as text, call SetCount as well.
void ItemRewardView::SetData(Currencies currency, int count) {
    _icon->SetItem(currency, count);
    ShowParts(ItemType::None);
}

// Both SetData overloads come through here and hide the count, so that a reused view doesn't keep
// the last reward's number. SetCount must therefore come after SetData.
void ItemRewardView::ShowParts(ItemType type) {
    _itemType = type;
    if (_name) {
        _name->SetActive(type != ItemType::None);
    }
    if (_count) {
        _count->SetActive(false);
    }
}

// A count of 3 reads "x3"; 0 and 1 are written out too, as "x0" and "x1".
void ItemRewardView::SetCount(int count) {
    if (_count) {
        _count->SetActive(true);
        _count->SetText(Format("x{0}", count));
    }
}

// A currency leaves no item type behind, so the name of the sprite now on the icon tells the
// effect what to fly. SetData has to come first, since it sets both the icon and the type.
void ItemRewardView::EffectReward() {
    if (_itemType == ItemType::None) {
        GetEffectController::Get(_icon->SpriteName(), GetNode()->Position());
    } else {
        GetEffectController::Get(_itemType, GetNode()->Position());
    }
}

}  // namespace orvale
