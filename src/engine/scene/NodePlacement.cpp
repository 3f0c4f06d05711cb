/*
 * Turns the y-up, pivot-based placement that game code uses into the top-left, y-down geometry of
 * the node's QQuickItem, and back. Size, rotation and uniform scale live on the item, while pivot,
 * uneven stretch, pin, offset and anchoring live in the shared NodeState. Positions and sizes are
 * read after pending layouts have run, and world values are built by walking up the parents until
 * the tree ends or the kind of space changes.
 */
#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Node.h"

namespace orvale {
namespace {

/// Pending layouts run before a position or size is used, so game code never sees a stale one.
void Settle() { Stage::Current().FlushLayouts(); }

// Items under a world root are sized in art units, so sizes are multiplied by this factor on the
// way in and divided by it on the way out.
float ItemUnits(const NodeState& state) { return state.world ? ArtUnitsPerWorldUnit : 1; }

QObject* QtAnchors(const QQuickItem& item) { return item.property("anchors").value<QObject*>(); }

// The parent is tested before the comparison because an item with neither parent nor fill would
// otherwise match null with null. Filling a sibling does not count.
bool FillsParent(const QQuickItem& item) {
    const QObject* anchors = QtAnchors(item);
    return anchors && item.parentItem() && anchors->property("fill").value<QQuickItem*>() == item.parentItem();
}

// Any line left bound would keep moving or sizing the item against later setPosition and setSize
// calls.
void DropQtAnchors(QQuickItem& item) {
    QObject* anchors = QtAnchors(item);
    if (!anchors) return;
    const QMetaObject& meta = *anchors->metaObject();
    for (const char* line :
         {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter", "baseline"})
        meta.property(meta.indexOfProperty(line)).reset(anchors);
}

/// The item's corners, y up from its parent's bottom-left corner.
Rect CornersInParent(const QQuickItem& item) {
    // The item must have a parent. In a parent 100 high, an item at y 10 with height 30 gets
    // bottom 60 and top 90.
    const float parentHeight = static_cast<float>(item.parentItem()->height());
    const Vec2 topLeft = ToVec2(item.position());
    const Vec2 size = ToVec2(item.size());
    return {{topLeft.x, parentHeight - topLeft.y - size.y}, {topLeft.x + size.x, parentHeight - topLeft.y}};
}

// With anchors 0 to 1 and offsets 10 and -10, a parent 200 wide gives a span of 10 to 190; widened
// to 300, it gives 10 to 290.
void FollowAnchors(QQuickItem& item, const Rect& anchors, const Rect& offsets) {
    const Vec2 parent = ToVec2(item.parentItem()->size());
    const Vec2 min = parent * anchors.min + offsets.min;
    const Vec2 max = parent * anchors.max + offsets.max;
    item.setPosition(ToQt(Vec2{min.x, parent.y - max.y}));
    item.setSize(QSizeF(max.x - min.x, max.y - min.y));
}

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
    // A pin and a displacement are alternatives: the pin goes so that the node rests on its layout
    // place plus this offset.
    _state->pinned.reset();
    _state->offset = position;
    _state->TransformChanged();
}

Vec2 Node::Position() const { return LocalToWorld().origin; }

void Node::SetPosition(Vec2 position) {
    // At the top of its space a node's local position already is its world position, which matches
    // where LocalToWorld stops.
    const bool topmost = !Parent() || Parent()->InWorld() != InWorld();
    SetLocalPosition(topmost ? position : Parent()->InverseTransformPoint(position));
}

Vec2 Node::Scale() const { return _state->stretch * static_cast<float>(Item()->scale()); }

// Qt's item scale is a single number, so (2, 2) becomes item scale 2 with stretch (1, 1), while
// (2, 3) becomes item scale 1 with stretch (2, 3).
void Node::SetScale(Vec2 scale) {
    const bool uniform = scale.x == scale.y;
    const Vec2 stretch = uniform ? Vec2{1, 1} : scale;
    Item()->setScale(uniform ? scale.x : 1);
    // Going from one uniform scale to another leaves the stretch at (1, 1), and the item's own
    // scale has already been set.
    if (std::exchange(_state->stretch, stretch) == stretch) return;
    _state->TransformChanged();
    FollowScales(*Item());
}

Vec2 Node::WorldScale() const {
    Vec2 total{1, 1};
    for (const Node* node = this; node->Parent() && node->InWorld() == InWorld(); node = node->Parent())
        total = total * node->Scale();
    return total;
}

// Qt counts clockwise, hence the sign change; subtracting from 0 also gives plain 0 rather than -0
// for an unrotated item.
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

void Node::SetClipInsets(ClipInsets insets) {
    const float units = ItemUnits(*_state);
    if (auto* item = qobject_cast<NodeItem*>(Item()))
        item->SetClipInsets(
            QMarginsF(insets.left * units, insets.top * units, insets.right * units, insets.bottom * units));
}

void Node::SetWidth(float width) { Item()->setWidth(width * ItemUnits(*_state)); }
void Node::SetHeight(float height) { Item()->setHeight(height * ItemUnits(*_state)); }

Vec2 Node::Pivot() const { return _state->pivot; }

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_state->pivot, pivot) == pivot) return;
    _state->TransformChanged();
    // Pinned children are measured from this pivot, so their placement has to be worked out again
    // when it moves.
    for (Node* child : _state->children)
        if (child->_state->pinned) child->_state->TransformChanged();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A 100 by 40 node with pivot (0.5, 0) spans -50 to 50 across and 0 to 40 up.
    return {-size * Pivot(), size - size * Pivot()};
}

Rect Node::WorldRect() const { return LocalToWorld().Map(LocalRect()); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    QQuickItem* item = Item();
    QQuickItem* parent = item->parentItem();
    if (!parent || _state->world) return Log::Error("Only a node on a screen takes anchors: " + Path());
    Settle();
    const Vec2 parentSize = ToVec2(parent->size());
    const Rect corners = CornersInParent(*item);
    const Rect offsets{corners.min - parentSize * AnchorMin(), corners.max - parentSize * AnchorMax()};
    // Connections from an earlier call must go, or the old anchors would also reposition the item
    // at each resize.
    if (_state->anchoring) {
        QObject::disconnect(_state->anchoring->width);
        QObject::disconnect(_state->anchoring->height);
    }
    DropQtAnchors(*item);
    const Rect anchors{min, max};
    // Anchors and offsets are captured by value, and the item is the connections' context, so Qt
    // drops them when the item is destroyed.
    const auto follow = [item, anchors, offsets] { FollowAnchors(*item, anchors, offsets); };
    _state->anchoring =
        NodeState::Anchoring{anchors, offsets, QObject::connect(parent, &QQuickItem::widthChanged, item, follow),
                             QObject::connect(parent, &QQuickItem::heightChanged, item, follow)};
    follow();
}

Vec2 Node::AnchorMin() const {
    if (_state->anchoring) return _state->anchoring->anchors.min;
    return FillsParent(*Item()) ? Vec2{0, 0} : Vec2{0, 1};
}

Vec2 Node::AnchorMax() const {
    if (_state->anchoring) return _state->anchoring->anchors.max;
    return FillsParent(*Item()) ? Vec2{1, 1} : Vec2{0, 1};
}

Affine Node::LocalToParent() const {
    Settle();
    return _state->LocalToParent();
}

Affine Node::LocalToWorld() const {
    // This first call settles layouts; the ancestors' matrices are then read straight from their
    // state, each multiplied on the left so that the innermost applies first.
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
