/*
 * Fills reward cells, turning an item key or type and a count into a picture and an amount text.
 * The free helpers choose the sprite name; the Simple and Detailed paths differ in the helper they
 * use and in when the amount is visible, and meet in Show. Cells keep the data last given to them,
 * so the flying effect and the information button depend on the setters having run first.
 */
#include "game/offers/views/RewardCells.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/shop/LobbyEventChangeObjectPopup.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/Shop_AdvancedDesign.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

using ShopDataUtils::Kind;

// Lobby event points share one picture name, whatever their key. The kind is tested first, so
// IsLobbyEventXP is asked only about keys of the Item kind.
std::string HeapOf(const std::string& itemKey, int itemCount) {
    const bool isEventPoint = ShopDataUtils::KindOf(itemKey) == Kind::Item && ShopDataUtils::IsLobbyEventXP(itemKey);
    return ShopDataUtils::TryGetSprite_Shop(isEventPoint ? "LobbyEventPoint" : itemKey, itemCount);
}

// For the three currencies the count plays no part: 10 coins and 5000 coins both give icon_coin.
// Other kinds fall back to the heap picture.
std::string MarkOf(const std::string& itemKey, int itemCount) {
    switch (ShopDataUtils::KindOf(itemKey)) {
        case Kind::Coin: return "icon_coin";
        case Kind::Diamond: return "icon_diamond";
        case Kind::Energy: return "icon_energy";
        default: return HeapOf(itemKey, itemCount);
    }
}

}  // namespace

ORVALE_COMPONENT(RewardItemItemView)

void RewardItemItemView::Bind(Refs& refs) {
    refs("image", _imgItem);
    refs.Optional("label", _textCount);
}

void RewardItemItemView::SetView(RewardItemInfo rewardItemData) {
    _rewardItemData = std::move(rewardItemData);
    const auto& [type, key, count] = _rewardItemData;
    // An item type takes precedence over the key; the key is used only when the type is None.
    _imgItem->SetSprite(type != ItemType::None ? AtlasConfig::GetItemIcon(type)
                                               : ShopDataUtils::TryGetSprite(key, count));
    if (!_textCount) return;
    // A count of 0 or less hides the text. A typed reward of 3 reads "x3", while a keyed one
    // leaves the wording to CountText.
    _textCount->SetActive(count > 0);
    _textCount->SetText(type == ItemType::None ? ShopDataUtils::CountText(key, count) : Format("x{0}", count));
}

void RewardItemItemView::GetEffect() const {
    const Vec2 from = _imgItem->GetNode()->Position();
    // Without a type, the effect reuses the sprite name that SetView put on the image.
    if (_rewardItemData.itemType != ItemType::None) GetEffectController::Get(_rewardItemData.itemType, from);
    else GetEffectController::Get(_imgItem->SpriteName(), from);
}

ORVALE_COMPONENT(MultipleItemInfoView)

void MultipleItemInfoView::Bind(Refs& refs) {
    refs("image", _image);
    refs("label", _label);
    refs.Optional("background", _background);
    refs.Optional("btnInfo", _btnInfo);
    refs("viewType", _viewType);
    refs("forceShowCount", _forceShowCount);
    refs("backgrounds", _backgrounds);
}

Ref<Sprite> MultipleItemInfoView::SetView(const std::string& itemKey, int itemCount) {
    return _viewType == ViewType::Simple ? SetView_Simple(itemKey, itemCount) : SetView_Detailed(itemKey, itemCount);
}

Ref<Sprite> MultipleItemInfoView::SetView_Simple(const std::string& itemKey, int itemCount) {
    // The label's present state is passed back in, so a simple cell keeps its amount shown or
    // hidden as it was.
    return Show(MarkOf(itemKey, itemCount), itemKey, itemCount, _label->ActiveSelf());
}

Ref<Sprite> MultipleItemInfoView::SetView_Detailed(const std::string& itemKey, int itemCount) {
    return Show(HeapOf(itemKey, itemCount), itemKey, itemCount, itemCount > 1 || _forceShowCount);
}

Ref<Sprite> MultipleItemInfoView::Show(const std::string& sprite, const std::string& itemKey, int itemCount,
                                       bool showCount) {
    const bool isMinutes = ShopDataUtils::KindOf(itemKey) == Kind::UnlimitedEnergy;
    _label->SetText(ShopDataUtils::CountText(itemKey, itemCount));
    // Unlimited energy shows its amount even where the caller asked to hide it, such as a detailed
    // cell with a count of 1.
    _label->SetActive(showCount || isMinutes);
    _image->SetSprite(sprite);
    return _image;
}

void MultipleItemInfoView::SetOff() { _image->SetSprite(""); }

void MultipleItemInfoView::OnSetInfo(const std::string& offerKey) {
    const auto* offer = Design::Find<Shop_AdvancedDesign>(offerKey);
    if (!offer || !_background || offer->LobbyIconDecoType2 == 1) return;
    // A negative theme becomes a huge index here, so the size check below rejects it and the
    // background stays as it is.
    const auto theme = static_cast<size_t>(offer->LobbyIconDecoType);
    if (theme < _backgrounds.size() && !_backgrounds[theme].empty()) _background->SetSprite(_backgrounds[theme]);
}

void MultipleItemInfoView::OnSetOfferKey(const std::string& offerKey, const std::string& itemKey) {
    _offerKey = offerKey;
    _itemKey = itemKey;
    if (!_btnInfo) return;
    _btnInfo->SetActive(!offerKey.empty() && LobbyObjectController::IsLobbyObject(itemKey));
    // Cells can be given new keys again and again, but the button is subscribed once; otherwise
    // one click would run the handler several times. The handler reads the stored keys, so it uses
    // the latest.
    if (_infoBound) return;
    _infoBound = true;
    ReactiveAssistant::OnClickSoundAsObservable(_btnInfo).Subscribe(this, [this] { OnClickInfoButton(); });
}

void MultipleItemInfoView::OnClickInfoButton() {
    if (!_btnInfo) return;
    // The offer steps aside while the decoration is looked at; the preview's Back brings it again.
    for (const char* view : {ViewDB::ShopPackTimeLimit2, ViewDB::ShopPackTimeLimit3}) {
        if (const auto offer = UIViewController::CheckView<BasePopup>(view); offer && offer->IsShown())
            offer->HideForce();
    }
    if (const auto popup = UIViewController::GetView<LobbyEventChangeObjectPopup>("LobbyEventChangeObject", false)) {
        popup->SetOfferView(_itemKey, _offerKey);
    }
}

}  // namespace orvale
