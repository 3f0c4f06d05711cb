#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIView.h"
#include "game/tutorial/views/GuideHandAnimation.h"
#include "game/tutorial/views/GuideHands.h"

#include <optional>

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

namespace {

/// The ring of a hand kept in a screen's template passes round the texts of its screen. It is sized again when the
/// hand moves, as while its popup grows in or its list scrolls, and now and then as texts come and go.
class RingFit {
public:
    void Reset() { _fittedAt.reset(); }

    void Update(Component& hand) {
        constexpr float Moved = 1;
        constexpr int RingFrames = 20;
        const Ref<Node> ring = hand.GetNode()->FindDeep("ring");
        if (!ring || !ring->Parent()) return;
        // It ripples round the middle of the button that the hand points at, not round the fingertip at its edge.
        if (const Node* button = PointedAt(*hand.GetNode())) ring->Parent()->SetPosition(button->WorldRect().Center());
        const Vec2 at = ring->Parent()->WorldRect().Center(), size = Canvas::Size();
        if (_fittedAt && (at - *_fittedAt).SqrMagnitude() < Moved * Moved && size == _fittedFor &&
            ++_frames < RingFrames)
            return;
        _fittedAt = at, _fittedFor = size, _frames = 0;
        const Ref<UIView> view = hand.GetComponentInParent<UIView>();
        const Node* scope = view ? view->GetNode() : Canvas::Root();
        if (scope) GuideHands::FitRing(*ring->Parent(), *ring, *scope, *hand.GetNode());
    }

private:
    /// The button that holds the hand, or else the one beside it that its fingertip touches, as the book's claim
    /// button beside its hand.
    static const Node* PointedAt(Node& hand) {
        for (const Node* node = hand.Parent(); node; node = node->Parent())
            if (node->GetComponent<Button>()) return node;
        const Node* holder = hand.Parent();
        if (!holder) return nullptr;
        const Vec2 tip = hand.WorldRect().Center();
        for (const Ref<Button>& button : holder->GetComponentsInChildren<Button>(false))
            if (!button->GetNode()->IsChildOf(hand) && button->GetNode()->WorldRect().Contains(tip))
                return button->GetNode();
        return nullptr;
    }

    std::optional<Vec2> _fittedAt;
    Vec2 _fittedFor;
    int _frames = 0;
};

}  // namespace

/// A hand that only presses.
class GuideHandClickAnim final : public Component {
    void Bind(Refs& refs) override { refs("hand", _hand); }
    void OnEnable() override {
        GuideHands::Press(_hand).KillWith(WhileEnabled());
        _ring.Reset();
    }
    void LateUpdate() override { _ring.Update(*this); }

    Ref<Node> _hand;
    RingFit _ring;
};

/// The book's hand. It waits for its screen to fade in, and then beckons from straight below the right end of the
/// chain's claim button, off the button's diamond and count, over the row's empty end.
class BookGuideHand final : public Component {
    void Bind(Refs& refs) override { refs("handType", _handType); }
    void OnEnable() override {
        _ring.Reset();
        Slide().CancelWith(WhileEnabled());
    }
    void LateUpdate() override { _ring.Update(*this); }

    Task<> Slide() {
        constexpr Vec2 Away{0, -70};
        constexpr float FromBelow = -45;
        _handType->SetActive(false);
        const Ref<UIView> view = GetComponentInParent<UIView>();
        co_await WaitWhile([view] { return view && view->IsShowing(); });
        _handType->SetActive(true);
        _handType->SetRotation(FromBelow);
        _handType->SetLocalPosition({});
        Tweens::LocalMove(_handType, Away, 1).SetEase(&GuideHands::Curve).SetLoops(-1).KillWith(WhileEnabled());
    }

    Ref<Node> _handType;
    RingFit _ring;
};

ORVALE_COMPONENT(GuideHandAnimation)
ORVALE_COMPONENT(GuideHandClickAnim)
ORVALE_COMPONENT(BookGuideHand)

}  // namespace orvale
