/*
 * Fills one item's picture and whichever optional parts its template has, and opens the handbook
 * when the info button is clicked. A string key resolves either to a fixed currency picture or to
 * an item type, and the item type goes through the plain SetItemInfo, which resets the picture.
 * The overload with `checkHas` then lays the collection's state on top. The stored type links
 * these setters to the button: while it is None, a click does nothing.
 */
#include "game/inventory/views/ItemInfoView.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/ItemInfoPopup.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace orvale {

ORVALE_COMPONENT(ItemInfoView)

namespace {

// About 0.59 of full opacity.
constexpr float UnfoundAlpha = 150 / 255.f;
// These keys are looked up before the item table, so they win over an item of the same name.
constexpr std::pair<std::string_view, ItemType> CurrencyPictures[] = {
    {"Diamond", ItemType::Jewel_04}, {"Coin", ItemType::Gold_06}, {"Energy", ItemType::huoli_05}};

void SetShown(NodeArg optionalPart, bool shown) {
    if (Node* node = optionalPart.Get()) {
        node->SetActive(shown);
    }
}

}  // namespace

void ItemInfoView::Bind(Refs& refs) {
    refs("icon", _icon);
    refs.Optional("itemName", _name);
    refs.Optional("level", _level);
    refs.Optional("web", _web);
    refs.Optional("question", _question);
    refs.Optional("info", _info);
    refs("isShowJumpSelect", _isShowJumpSelect);
}

void ItemInfoView::Awake() {
    if (_info) {
        _info->OnClick().Subscribe(this, [this] { OnInfoButtonClicked(); });
    }
}

void ItemInfoView::OnInfoButtonClicked() const {
    if (_type != ItemType::None) {
        GameSoundController::PlayClick();
        ItemInfoPopup::CheckAndShow(_type, _isShowJumpSelect);
    }
}

// The type is cleared first and set again only when the key names an item, so a currency or an
// unknown key leaves the info button without effect. An unknown key also leaves the picture as it
// was.
void ItemInfoView::SetItemInfo(const std::string& key) {
    _type = ItemType::None;
    if (const auto currency = std::ranges::find(CurrencyPictures, key, &std::pair<std::string_view, ItemType>::first);
        currency != std::end(CurrencyPictures)) {
        _icon->SetSprite(AtlasConfig::GetItemIcon(currency->second));
    } else if (const ItemDesign* item = DataItem::GetDataByName(key)) {
        SetItemInfo(item->ItemType());
    }
}

void ItemInfoView::SetItemInfo(ItemType type) {
    _type = type;
    _icon->SetSprite(AtlasConfig::GetItemIcon(type));
    _icon->SetAlpha(1);
    _icon->SetGrey(false);
    SetQuestion(false);
    if (_name) {
        _name->SetTerm(DataItem::GetNameLocKey(type));
    }
    if (_level) {
        AppUtils::LocFormat(_level, "Tooltip_Level", DataItem::GetLevel(type));
    }
}

// The plain overload has to run first, because it restores full alpha, clears the grey and hides
// the question mark. An item that is wanted but not found ends up pale and grey with no question
// mark; one that is neither gets the mark if `checkHas` is set.
void ItemInfoView::SetItemInfo(ItemType type, bool checkHas) {
    const auto collection = ItemCollectionController::Instance;
    SetItemInfo(type);
    ShowCollectionState(*_icon, type);
    SetQuestion(checkHas && !collection->HasCollection(type) && !collection->HasCollectionQuest(type));
}

void ItemInfoView::ShowCollectionState(Sprite& icon, ItemType type) {
    icon.SetAlpha(ItemCollectionController::Instance->HasCollection(type) ? 1 : UnfoundAlpha);
    icon.SetGrey(ItemCollectionController::Instance->HasCollectionQuest(type));
}

void ItemInfoView::SetAll() {
    SetLevel(false);
    SetWeb(false);
    SetQuestion(false);
}

void ItemInfoView::SetLevel(bool shown) { SetShown(_level, shown); }

void ItemInfoView::SetWeb(bool shown) { SetShown(_web, shown); }

// The icon and the question mark take turns. The icon is switched even where the template has no
// `question` node.
void ItemInfoView::SetQuestion(bool shown) {
    _icon->SetActive(!shown);
    SetShown(_question, shown);
}

Vec2 ItemInfoView::GetIconPos() const { return _icon->GetNode()->Position(); }

}  // namespace orvale
