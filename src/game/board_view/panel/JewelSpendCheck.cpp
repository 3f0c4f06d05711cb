#include "game/board_view/panel/JewelSpendCheck.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/IItemContent.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/UIViewController.h"

namespace orvale {

ORVALE_COMPONENT(JewelSpendCheck)

void JewelSpendCheck::Bind(Refs& refs) {
    refs("buttonSpend", _buttonSpend);
    refs("buttonKeep", _buttonKeep);
    refs("textDesc", _textDesc);
    refs("textPrice", _price);
    refs("itemIcon", _icon);
}

void JewelSpendCheck::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonSpend).Subscribe(this, [this] {
        // Taken before the popup goes, so that nothing but this answer spends.
        const std::function<void()> spend = std::exchange(_spend, nullptr);
        Hide();
        if (spend) spend();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_buttonKeep).Subscribe(this, [this] { Hide(); });
}

void JewelSpendCheck::Ask(IItemContent& item, const std::string& question, PriceNow price,
                          std::function<void(IItemContent&)> spend) {
    // Checked this often while it is open: a wait's price falls by the minute at most.
    constexpr double RecheckSeconds = 0.25;
    _item = Ref(&item);
    _question = question;
    _priceNow = std::move(price);
    _asked = _priceNow(item);
    _whileAsked.Clear();
    Stream<>().TakeUntil(_item).Subscribe(_whileAsked, [] {}, [this] { Withdraw(); });
    Clock::Interval(RecheckSeconds, TimeKind::Real).Subscribe(_whileAsked, [this] { Recheck(); });
    Pose(AtlasConfig::GetItemIcon(item.ItemType()),
         AppUtils::LocFormat(question, DataItem::GetNameLoc(item.ItemType()), Diamonds(_asked)), _asked,
         [asked = _item, spend = std::move(spend)] {
             if (asked) spend(*asked);
         });
}

void JewelSpendCheck::Recheck() {
    if (!_item) return;
    const int now = _priceNow(*_item);
    if (now <= 0) return Withdraw();
    if (now == _asked) return;
    _asked = now;
    _textDesc->SetText(AppUtils::LocFormat(_question, DataItem::GetNameLoc(_item->ItemType()), Diamonds(now)));
    _price->SetText(now);
}

void JewelSpendCheck::Withdraw() {
    _spend = nullptr;
    _whileAsked.Clear();
    // Under another popup it is hidden already: it only leaves the stack, so as not to come back.
    if (IsShown()) Hide();
    else if (ViewManager().Contains(GetView())) ViewManager().Remove(GetView());
}

std::string JewelSpendCheck::Diamonds(int count) {
    return AppUtils::LocFormat(count == 1 ? "Popup_jewelcheck_one" : "Popup_jewelcheck_many", count);
}

std::string JewelSpendCheck::CoinsToo(int held, int missing) {
    if (held <= 0) return {};
    return AppUtils::LocFormat(held == 1 ? "Popup_jewelcheck_coins_one" : "Popup_jewelcheck_coins_many", held, missing);
}

void JewelSpendCheck::Ask(std::string_view picture, const std::string& text, int price, std::function<void()> spend) {
    _item = nullptr;
    _priceNow = nullptr;
    _whileAsked.Clear();
    Pose(picture, text, price, std::move(spend));
}

void JewelSpendCheck::Pose(std::string_view picture, const std::string& text, int price, std::function<void()> spend) {
    _spend = std::move(spend);
    _icon->SetSprite(picture);
    _textDesc->SetText(text);
    _price->SetText(price);
    Show();
}

void JewelSpendCheck::OnStartShow() {
    BasePopup::OnStartShow();
    // Coming back from under another popup, it says what holds now.
    Recheck();
    // Also as it comes back from under another popup. The dimmed screen round it rests too: the second tap of a
    // double tap on the panel would close the question as it came.
    const Ref<Node> outside = GetNode()->FindDeep("outside");
    const Ref<Button> around = outside ? outside->GetComponent<Button>() : nullptr;
    for (const Ref<Button>& button : {_buttonSpend, around})
        if (button) button->SetInteractable(false);
    _arm.Clear();
    Clock::After(
        _arm, ArmSeconds,
        [spend = _buttonSpend, around] {
            for (const Ref<Button>& button : {spend, around})
                if (button) button->SetInteractable(true);
        },
        TimeKind::Real);
}

}  // namespace orvale
