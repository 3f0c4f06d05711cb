/*
 * Keeps the HUD's balances up to date and makes a bar react when a payment fails. Gold and jewels
 * go through a HeldCounter, which holds the number back until the reward's icon lands, while event
 * coins are read directly from the fund. The bars listen for the name of their resource and
 * restart their shake on each notice.
 */
#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"
#include "game/economy/FundController.h"
#include "game/economy/NotifyLack.h"
#include "game/economy/views/HeldCounter.h"
#include "game/foundation/CollectionUtils.h"

namespace orvale {

/// A balance on a label.
class BalanceText : public Component {
protected:
    // The balance is captured by reference and read again at each refresh, so the property must
    // outlive this component.
    void Follow(Invalidate::TargetType target, const ReactiveProperty<int>& balance) {
        _counter.Follow(
            target, [&balance] { return balance.Value(); },
            [label = GetComponent<Label>()](double value) { label->SetText(static_cast<int>(value)); });
    }

private:
    HeldCounter _counter;
};

class TextGold final : public BalanceText {
public:
    void Construct(FundController& fund) { Follow(Invalidate::TargetType::Gold, fund.Gold()); }
};

class JewelText final : public BalanceText {
public:
    void Construct(FundController& fund) { Follow(Invalidate::TargetType::Jewel, fund.Jewel()); }
};

/// The event coins, in the short form that fits the quest button.
class EventCoinText final : public Component {
public:
    void Construct(FundController& fund) {
        const Ref<Label> label = GetComponent<Label>();
        label->SetText(fund.EventCoin().Value());
        // Without a HeldCounter no values are noted per flight: each signal shows the balance of
        // that moment, and enabling the node refreshes it too.
        Merge(Invalidate::DelayedReceiveSpecificTarget(Invalidate::TargetType::EventCoin, true), GetNode()->OnEnabled())
            .Subscribe(this,
                       [label, &fund] { label->SetText(AppCommonUtils::ToCostString(fund.EventCoin().Value())); });
    }
};

/// A bar that shakes its head, and blinks its number, when it cannot pay.
class LackingBar : public Component {
protected:
    void Watch(std::string resource) {
        // The colour is taken once, at rest, and must be read before the first shake; read during
        // a blink, it would make the tint permanent.
        _textColor = _text->GetColor();
        NotifyLack::Receive(std::move(resource)).Subscribe(this, [this] { Shake(); });
    }

private:
    static constexpr Color Warning{0.7735849f, 0.3809455f, 0};

    void Bind(Refs& refs) override { refs("label", _text); }

    void Shake() {
        // A second notice may cut a shake short, leaving the bar displaced and the text half
        // tinted. The old tweens are killed first, then both are put back, so the new ones start
        // from rest. Rest is the anchored position zero.
        _shaking.Clear();
        GetNode()->SetAnchoredPosition({});
        _text->SetColor(_textColor);
        Tweens::PunchPosition(this, {17, 0}, 0.5f, 10).KillWith(_shaking);
        // Four loops of 0.1 seconds go to the warning colour and back twice; an odd number would
        // end on the warning.
        Tweens::Tint(_text, Warning, 0.1f).SetLoops(4, LoopType::Yoyo).KillWith(_shaking);
    }

    Ref<Label> _text;
    Color _textColor;
    Lifetime _shaking{this};
};

class RectGold final : public LackingBar {
public:
    void Construct() { Watch("Coins"); }
};

class TopHudJewelBar final : public LackingBar {
public:
    void Construct() { Watch("Diamonds"); }
};

ORVALE_COMPONENT(TextGold)
ORVALE_COMPONENT(JewelText)
ORVALE_COMPONENT(EventCoinText)
ORVALE_COMPONENT(RectGold)
ORVALE_COMPONENT(TopHudJewelBar)

}  // namespace orvale
