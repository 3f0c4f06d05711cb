/*
 * Builds tweens in two ways. Some drive a property from its present value to an end and write it
 * outright, so two of them on one property overwrite each other. Others add small steps to
 * whatever the property holds, so they mix with other motion. Each is made for a node or a
 * component, and Kill ends them by that target.
 */
#include "engine/anim/Tweens.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace orvale::Tweens {
namespace {

// Where Target is not named, it is deduced from the reference and both member pointers, so the
// reference must be to the very class that declares the accessors.
template <class Target, class T>
Tween Property(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
    return Tween::To(target, [=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, end, duration);
}

// Reads the whole position anew at each step and changes one axis, so a move along x and one along
// y can run together.
Tween LocalMoveAlong(Ref<Node> node, float Vec2::* axis, float end, float duration) {
    const auto set = [=](float value) {
        Vec2 position = node->LocalPosition();
        position.*axis = value;
        node->SetLocalPosition(position);
    };
    return Tween::To(node, [=] { return node->LocalPosition().*axis; }, set, end, duration);
}

/// Hands `add` the growth of the eased fraction since its last call.
template <class Add>
Tween Additive(Ref<Node> node, float duration, Add add) {
    // Fractions 0.25, 0.6 and 1 hand out steps of 0.25, 0.35 and 0.4, which add up to the whole.
    // When the eased fraction falls, the step is negative.
    return Tween::Run(node, duration, [=, last = 0.f](float t) mutable { add(*node, t - std::exchange(last, t)); });
}

// The swings are half waves, shrunk by 1 - t. With 3 of them the value is about 0.83 at t = 1/6,
// -0.5 at t = 1/2 and 0 at t = 1.
float Swing(float t, int swings) { return std::sin(t * Pi * swings) * (1 - t); }

// The ease itself swings and comes back to 0, so the steps cancel out and the node keeps only what
// other motion did to it meanwhile.
template <class Add>
Tween Punch(Ref<Node> node, float duration, int swings, Add add) {
    return Additive(node, duration, add).SetEase([swings](float t) { return Swing(t, swings); });
}

}  // namespace

Tween Move(NodeArg node, Vec2 worldPosition, float duration) {
    return Property<Node>(node.Get(), &Node::Position, &Node::SetPosition, worldPosition, duration);
}

Tween LocalMove(NodeArg node, Vec2 position, float duration) {
    return Property<Node>(node.Get(), &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween LocalMoveX(NodeArg node, float x, float duration) { return LocalMoveAlong(node.Get(), &Vec2::x, x, duration); }
Tween LocalMoveY(NodeArg node, float y, float duration) { return LocalMoveAlong(node.Get(), &Vec2::y, y, duration); }

Tween AnchoredMove(NodeArg node, Vec2 displacement, float duration) {
    return Property<Node>(node.Get(), &Node::AnchoredPosition, &Node::SetAnchoredPosition, displacement, duration);
}

Tween MoveBy(NodeArg node, Vec2 localOffset, float duration) {
    return Additive(node.Get(), duration, [=](Node& moved, float step) {
        moved.SetLocalPosition(moved.LocalPosition() + localOffset * step);
    });
}

Tween Jump(NodeArg node, Vec2 worldPosition, float height, float duration) {
    const Ref<Node> target = node.Get();
    // The start is read at the first step, not when the tween is built. The arc peaks halfway: a
    // height of 80 adds 60 at t = 0.25 and 80 at t = 0.5.
    const auto fly = [=, start = std::optional<Vec2>()](float t) mutable {
        if (!start) start = target->Position();
        target->SetPosition(Lerp(*start, worldPosition, t) + Vec2{0, 4 * height * t * (1 - t)});
    };
    return Tween::Run(target, duration, fly).SetEase(Ease::Linear);
}

Tween Scale(NodeArg node, Vec2 scale, float duration) {
    return Property<Node, Vec2>(node.Get(), &Node::Scale, &Node::SetScale, scale, duration);
}

Tween Scale(NodeArg node, float scale, float duration) { return Scale(node, Vec2{scale, scale}, duration); }

Tween Rotate(NodeArg node, float degrees, float duration) {
    return Property<Node>(node.Get(), &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Resize(NodeArg node, Vec2 size, float duration) {
    return Property<Node>(node.Get(), &Node::Size, &Node::SetSize, size, duration);
}

Tween Fade(NodeArg node, float alpha, float duration) {
    return Property<Node>(node.Get(), &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween PunchScale(NodeArg node, float strength, float duration, int swings) {
    return Punch(node.Get(), duration, swings, [=](Node& punched, float step) {
        punched.SetScale(punched.Scale() + Vec2{strength, strength} * step);
    });
}

Tween PunchPosition(NodeArg node, Vec2 strength, float duration, int swings) {
    return Punch(node.Get(), duration, swings, [=](Node& punched, float step) {
        punched.SetAnchoredPosition(punched.AnchoredPosition() + strength * step);
    });
}

Tween PunchRotation(NodeArg node, float degrees, float duration, int swings) {
    return Punch(node.Get(), duration, swings,
                 [=](Node& punched, float step) { punched.SetRotation(punched.Rotation() + degrees * step); });
}

// The two can run together because each adds its steps to the anchored position; writing it
// outright, they would wipe out each other's axis.
Tween Shake(NodeArg node, float strength, float duration) {
    // Swings that are out of step on the two axes look like a tremble.
    return Tween::Sequence(Ref<Node>(node.Get()))
        .Append(PunchPosition(node, {strength, 0}, duration, 9))
        .Join(PunchPosition(node, {0, strength}, duration, 7));
}

Tween Tint(Ref<Graphic> graphic, Color color, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween FadeColor(Ref<Graphic> graphic, float alpha, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fill(Ref<Sprite> sprite, float amount, float duration) {
    return Property(sprite, &Sprite::FillAmount, &Sprite::SetFillAmount, amount, duration);
}

Tween Slide(Ref<Slider> slider, float value, float duration) {
    return Property(slider, &Slider::GetValue, &Slider::SetValue, value, duration);
}

// Tint, Fill and the like are made for a component, so killing by node alone would miss them. An
// empty node is ignored.
void Kill(NodeArg node, bool complete) {
    if (!node.Get()) return;
    const std::vector<Component*> components = node.Get()->Components();
    Tween::KillAll(node.Get(), complete);
    for (Component* component : components) Tween::KillAll(component, complete);
}

}  // namespace orvale::Tweens
