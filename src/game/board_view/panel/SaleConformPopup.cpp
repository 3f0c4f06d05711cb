/*
 * Puts one sale question on screen and reports how the player left it. Ask stores the item and the
 * callback, writes the texts and shows the popup. Both click handlers set up in Awake end in Hide,
 * so OnStartHide is the common way out and counts a refusal unless Answer has already run for this
 * showing.
 */
#include "game/board_view/panel/SaleConformPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/tutorial/IContentPossible.h"

namespace orvale {

ORVALE_COMPONENT(SaleConformPopup)

void SaleConformPopup::Bind(Refs& refs) {
    refs("buttonSale", _buttonSale);
    refs("buttonClose", _buttonClose);
    refs("textDesc", _textDesc);
    refs("textDescBottom", _textDescBottom);
    refs("itemIcon", _icon);
}

void SaleConformPopup::Awake() {
    constexpr float ClickInterval = 0.5f;
    ReactiveAssistant::OnClickSoundAsObservable(_buttonSale, ClickInterval).Subscribe(this, [this] {
        // Answer(true) has to come before Hide, which leads to OnStartHide and its Answer(false).
        // That second call is dropped because the flag is already set; in the other order a sale
        // would be counted as a No.
        Answer(true);
        _onSale();
        Hide();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_buttonClose, ClickInterval).Subscribe(this, [this] { Hide(); });
}

void SaleConformPopup::Ask(ItemType type, int saleType, std::function<void()> onSale) {
    // Tested before any field changes, so a bad type throws with the popup untouched. 0 throws
    // too: an item that needs no question must not be sent here.
    if (saleType != 1 && saleType != 2)
        throw std::out_of_range("Item sale confirmation type of " + DataItem::GetName(type));
    _item = type;
    _onSale = std::move(onSale);
    // Left true by the last showing, it would make Answer return at once and log nothing for this
    // one.
    _checkAppEvent = false;
    _icon->SetSprite(AtlasConfig::GetItemIcon(type));
    const char* question = saleType == 1 ? "Popup_itemsellcheck_lowlevel" : "Popup_itemsellcheck_highlevel";
    _textDesc->SetText(AppUtils::LocFormat(question, DataItem::GetNameLoc(type)));
    // Only the main board has a recycle bin, and its button comes with the shop: until then the player is told of
    // Undo alone.
    const bool main = _boards->BoardIdent().Value() == MergeBoardIdent::Main;
    _textDescBottom->SetActive(main);
    if (main)
        _textDescBottom->SetText(AppUtils::LocFormat(_gates->PossibleShopSale() ? "Popup_itemsellcheck_bottom"
                                                                                : "Popup_itemsellcheck_bottom_undo"));
    Show();
}

void SaleConformPopup::OnStartHide() {
    BasePopup::OnStartHide();
    Answer(false);
}

void SaleConformPopup::Answer(bool sell) {
    if (std::exchange(_checkAppEvent, true)) return;
    AnalyticsController::CountButton(sell ? MissiongameButtonCategory::AlertPopupYes
                                          : MissiongameButtonCategory::AlertPopupNo);
    AnalyticsController::LogEvent_MissionGame_SaleConform(DataItem::GetName(_item), sell);
}

}  // namespace orvale
