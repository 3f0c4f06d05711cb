#include "engine/anim/Tweens.h"
#include "engine/ui/UIView.h"
#include "game/tutorial/views/GuideHandAnimation.h"
#include "game/tutorial/views/GuideHands.h"

// The hands that stand in a screen's own template.
namespace orvale {

void GuideHandAnimation::Bind(Refs& refs) {
    refs("animRectTransform", _animRectTransform);
    refs("animationDistance", _animationDistance);
}

void GuideHandAnimation::OnEnable() {
    constexpr double BriefSeconds = 3;
    _animRectTransform->SetAnchoredPosition({});
    if (_animationType != Kind::Endless && _animationType != Kind::Brief) return;
    Tweens::AnchoredMove(_animRectTransform, {0, _animationDistance}, 1)
        .SetEase(&GuideHands::Curve)
        .SetLoops(-1)
        .KillWith(WhileEnabled());
    if (_animationType == Kind::Brief) Clock::After(WhileEnabled(), BriefSeconds, [this] { SetActive(false); });
}

/// A hand that only presses.
class GuideHandClickAnim final : public Component {
    void Bind(Refs& refs) override { refs("hand", _hand); }
    void OnEnable() override { GuideHands::Press(_hand).KillWith(WhileEnabled()); }

    Ref<Node> _hand;
};

/// The book's hand. It waits for its screen to fade in, and then beckons from above.
class BookGuideHand final : public Component {
    void Bind(Refs& refs) override { refs("handType", _handType); }
    void OnEnable() override { Slide().CancelWith(WhileEnabled()); }

    Task<> Slide() {
        constexpr Vec2 Away{-95, 80};
        constexpr float FromAbove = 180;
        _handType->SetActive(false);
        const Ref<UIView> view = GetComponentInParent<UIView>();
        co_await WaitWhile([view] { return view && view->IsShowing(); });
        _handType->SetActive(true);
        _handType->SetRotation(FromAbove);
        _handType->SetLocalPosition({});
        Tweens::LocalMove(_handType, Away, 1).SetEase(&GuideHands::Curve).SetLoops(-1).KillWith(WhileEnabled());
    }

    Ref<Node> _handType;
};

ORVALE_COMPONENT(GuideHandAnimation)
ORVALE_COMPONENT(GuideHandClickAnim)
ORVALE_COMPONENT(BookGuideHand)

}  // namespace orvale
