#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Node.h"

namespace orvale {
namespace {

/// Pending layouts run before a position or size is used, so game code never sees a stale one.
void Settle() { Stage::Current().FlushLayouts(); }

float ItemUnits(const NodeState& state) { return state.world ? ArtUnitsPerWorldUnit : 1; }

}  // namespace

Vec2 Node::LocalPosition() const { return LocalToParent().origin; }

void Node::SetLocalPosition(Vec2 position) {
    Settle();
    _state->Pin(position);
}

Vec2 Node::AnchoredPosition() const {
    Settle();
    return _state->Displacement();
}

void Node::SetAnchoredPosition(Vec2 position) {
    Settle();
    _state->pinned.reset();
    _state->offset = position;
    _state->TransformChanged();
}

Vec2 Node::Position() const { return LocalToWorld().origin; }

void Node::SetPosition(Vec2 position) {
    const bool topmost = !Parent() || Parent()->InWorld() != InWorld();
    SetLocalPosition(topmost ? position : Parent()->InverseTransformPoint(position));
}

Vec2 Node::Scale() const { return _state->stretch * static_cast<float>(Item()->scale()); }

void Node::SetScale(Vec2 scale) {
    const bool uniform = scale.x == scale.y;
    const Vec2 stretch = uniform ? Vec2{1, 1} : scale;
    Item()->setScale(uniform ? scale.x : 1);
    if (std::exchange(_state->stretch, stretch) != stretch) _state->TransformChanged();
}

Vec2 Node::WorldScale() const {
    Vec2 total{1, 1};
    for (const Node* node = this; node->Parent() && node->InWorld() == InWorld(); node = node->Parent())
        total = total * node->Scale();
    return total;
}

float Node::Rotation() const { return 0 - static_cast<float>(Item()->rotation()); }
void Node::SetRotation(float degrees) { Item()->setRotation(-degrees); }

Vec2 Node::Size() const {
    Settle();
    return ToVec2(Item()->size()) / ItemUnits(*_state);
}

void Node::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Node::SetWidth(float width) { Item()->setWidth(width * ItemUnits(*_state)); }
void Node::SetHeight(float height) { Item()->setHeight(height * ItemUnits(*_state)); }

Vec2 Node::Pivot() const { return _state->pivot; }

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_state->pivot, pivot) == pivot) return;
    _state->TransformChanged();
    for (Node* child : _state->children)
        if (child->_state->pinned) child->_state->TransformChanged();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size - size * Pivot()};
}

Rect Node::WorldRect() const { return LocalToWorld().Map(LocalRect()); }

Affine Node::LocalToParent() const {
    Settle();
    return _state->LocalToParent();
}

Affine Node::LocalToWorld() const {
    Affine total = LocalToParent();
    for (const Node* node = Parent(); node && node->InWorld() == InWorld(); node = node->Parent())
        total = node->_state->LocalToParent() * total;
    return total;
}

Vec2 Node::LayoutPosition() const {
    Settle();
    return ToVec2(Item()->position());
}

void Node::SetLayoutPosition(Vec2 topLeft) {
    Item()->setPosition(ToQt(topLeft));
    _state->ClearDisplacement();
}

}  // namespace orvale
