#include "engine/qt/BoxItem.h"

#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/ui/Layout.h"

namespace orvale {
namespace {

/// The share of the spare room that goes before the content.
qreal Share(const QString& alignment) {
    if (alignment == "center") return 0.5;
    return alignment == "end" || alignment == "right" || alignment == "bottom" ? 1 : 0;
}

}  // namespace

BoxItem::~BoxItem() {
    for (QQuickItem* child : childItems()) child->disconnect(this);
}

const ComponentType* BoxItem::OwnComponent() const {
    static const ComponentType type = ComponentType::Of<Layout>("Layout");
    return &type;
}

void BoxItem::Invalidate() {
    if (GetNode() && !std::exchange(_pending, true)) Stage::Current().RequestLayout(*this);
}

void BoxItem::Arrange() {
    _pending = false;
    if (!GetNode() || GetNode()->State().buried) return;
    // The bindings that read the children's places and sizes hear of them once the whole box is placed, not after
    // each move: one woken in between read a half-placed box, with a child on top of another. Woken by a single move,
    // one whose reading then took in more places than it ever had (a bar as tall as the icons it holds whole, as an
    // icon moved up) also brought the binding machinery down with it.
    struct Together {
        Together() { Qt::beginPropertyUpdateGroup(); }
        ~Together() { Qt::endPropertyUpdateGroup(); }
    } together;
    Place(LaidOutChildren());
}

BoxItem::Items BoxItem::LaidOutChildren() const {
    Items items;
    for (const Node* child : GetNode()->State().children) {
        const NodeState& state = child->State();
        const bool hidden = !state.active || (isVisible() && !state.item->isVisible());
        if (!hidden && !(state.nodeItem && state.nodeItem->IgnoreLayout())) items.push_back(state.item);
    }
    if (_reverse) std::reverse(items.begin(), items.end());
    return items;
}

void BoxItem::PlaceInLine(const Items& items, Qt::Orientation direction) {
    // Worked out for a row; a column is the same with the axes swapped.
    const auto turned = [direction](auto value) { return direction == Qt::Horizontal ? value : value.transposed(); };
    QSizeF content(items.empty() ? 0 : -_spacing, 0);
    for (const QQuickItem* item : items) {
        const QSizeF size = turned(item->size());
        content = {content.width() + size.width() + _spacing, std::max(content.height(), size.height())};
    }
    const QSizeF padding(2 * _padding, 2 * _padding);
    const QSizeF fitted = turned(content + padding);
    setImplicitSize(fitted.width(), fitted.height());

    const QSizeF room = turned(size()) - padding;
    qreal along = _padding + (room.width() - content.width()) * Share(_justify);
    for (QQuickItem* item : items) {
        const QSizeF size = turned(item->size());
        Move(*item, turned(QPointF(along, _padding + (room.height() - size.height()) * Share(_align))));
        along += size.width() + _spacing;
    }
}

void BoxItem::Move(QQuickItem& item, QPointF position) {
    // A child that keeps its place also keeps whatever a tween is doing to it.
    Node* node = NodeState::Find(&item);
    if (!std::exchange(node->State().placedByLayout, true) || item.position() != position)
        node->SetLayoutPosition(ToVec2(position));
}

void BoxItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Invalidate();
}

void BoxItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(data.item, signal, this, &BoxItem::Invalidate);
    } else if (change == ItemChildRemovedChange) {
        data.item->disconnect(this);
    } else if (change == ItemVisibleHasChanged) {
        Invalidate();
    }
}

void GridBoxItem::Place(const Items& items) {
    QSizeF cell(0, 0);
    for (const QQuickItem* item : items) cell = cell.expandedTo(item->size());
    cell = {_cellWidth > 0 ? _cellWidth : cell.width(), _cellHeight > 0 ? _cellHeight : cell.height()};
    const qreal rowGap = _rowSpacing < 0 ? Spacing() : _rowSpacing;
    const QSizeF pitch(std::max(cell.width() + Spacing(), 1.0), cell.height() + rowGap);
    const auto rowWidth = [&](int cells) { return std::max(cells * pitch.width() - Spacing(), 0.0); };

    const int count = static_cast<int>(items.size());
    const int fitting = widthValid() ? static_cast<int>((width() - 2 * Padding() + Spacing()) / pitch.width()) : count;
    const int columns = std::max(_columns > 0 ? _columns : fitting, 1);
    const int rows = (count + columns - 1) / columns;
    const qreal fullRow = rowWidth(Justify() == "start" && widthValid() ? columns : std::min(columns, count));
    setImplicitSize(fullRow + 2 * Padding(), std::max(rows * pitch.height() - rowGap, 0.0) + 2 * Padding());

    const qreal left = Padding() + (width() - 2 * Padding() - fullRow) * Share(Align());
    for (int i = 0; i < count; ++i) {
        QQuickItem& item = *items[static_cast<size_t>(i)];
        const int row = i / columns;
        const qreal indent = (fullRow - rowWidth(std::min(columns, count - row * columns))) * Share(Justify());
        const QSizeF spare = (cell - item.size()) / 2;
        Move(item, {left + indent + i % columns * pitch.width() + spare.width(),
                    Padding() + row * pitch.height() + spare.height()});
    }
}

}  // namespace orvale
