#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIView.h"
#include "game/tutorial/views/GuideHandAnimation.h"
#include "game/tutorial/views/GuideHands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

/// The button that holds the hand, or else the one beside it that its fingertip touches, as the book's claim button
/// beside its hand.
const Node* PointedAt(Node& hand) {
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
        KeepOffTheWords(Away);
        Tweens::LocalMove(_handType, _handType->LocalPosition() + Away, 1)
            .SetEase(&GuideHands::Curve)
            .SetLoops(-1)
            .KillWith(WhileEnabled());
    }

    /// The fingertip comes down on the claim button's edge where nothing is written: from its place in the template
    /// it moves along the edge, away from the button's middle, until the glove as drawn lies on none of the button's
    /// words at either end of its slide. Where the claim's figure grew, as "3" drawn larger, the finger lay on it.
    void KeepOffTheWords(Vec2 away) {
        constexpr float Step = 6, Touch = 16;
        const Node* button = PointedAt(*GetNode());
        const Ref<Node> picture = _handType->FindDeep("glove");
        if (!button || !picture) return;
        const std::vector<Rect> words = GuideHands::WordsOf(*button);
        const GuideHands::GloveShape shape = GuideHands::ShapeOf(*picture);
        if (words.empty() || shape.points.empty()) return;
        const Vec2 scale = picture->WorldScale();
        const float each = shape.each * std::abs(scale.x * scale.y);
        const Rect face = button->WorldRect();
        const Vec2 start = _handType->LocalPosition();
        const float outwards = _handType->WorldRect().Center().x >= face.Center().x ? 1.f : -1.f;
        const auto onTheWords = [&] {
            float on = 0;
            for (const float part : {0.f, GuideHands::Curve(0.5f)}) {
                const Vec2 at = _handType->LocalPosition();
                _handType->SetLocalPosition(at + away * part);
                std::vector<Vec2> points;
                points.reserve(shape.points.size());
                for (const Vec2 point : shape.points) points.push_back(picture->TransformPoint(point));
                on = std::max(on, GuideHands::WordsOn(points, each, words));
                _handType->SetLocalPosition(at);
            }
            return on;
        };
        for (float along = 0;; along += Step) {
            _handType->SetLocalPosition(start + Vec2{outwards * along, 0});
            const float tip = _handType->WorldRect().Center().x;
            if (tip < face.min.x + Touch || tip > face.max.x - Touch) break;
            if (onTheWords() == 0) return;
        }
        _handType->SetLocalPosition(start);
    }

    Ref<Node> _handType;
    RingFit _ring;
};

ORVALE_COMPONENT(GuideHandAnimation)
ORVALE_COMPONENT(GuideHandClickAnim)
ORVALE_COMPONENT(BookGuideHand)

}  // namespace orvale
