#include "engine/qt/NodeItem.h"

#include <QJSValue>
#include <QQmlEngine>

#include "engine/qt/NodeState.h"

namespace orvale {

void FollowScales(QQuickItem& item) {
    if (auto* node = qobject_cast<NodeItem*>(&item)) node->FollowScale();
    for (QQuickItem* child : item.childItems()) FollowScales(*child);
}

NodeItem::NodeItem(QQuickItem* parent) : QQuickItem(parent) {
    // A turn is heard in itemChange: a view makes hundreds of items at once, and each connection costs its making.
    connect(this, &QQuickItem::scaleChanged, this, &NodeItem::ScaleChanged);
}

void NodeItem::ScaleChanged() {
    if (_node) _node->State().NoteHitChange();
    FollowScales(*this);
}

void NodeItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_node) _node->State().NoteHitChange();
}

void NodeItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemRotationHasChanged) return ScaleChanged();
    if (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged || change == ItemParentHasChanged ||
        change == ItemChildAddedChange || change == ItemChildRemovedChange)
        if (_node) _node->State().NoteHitChange();
}

QVariant NodeItem::Script() const {
    QStringList names;
    for (const ScriptName& script : _scripts) names << script.name;
    return names.join(' ');
}

void NodeItem::AddScript(const QVariant& names) {
    const QVariant plain = names.userType() == qMetaTypeId<QJSValue>() ? names.value<QJSValue>().toVariant() : names;
    const QString joined = plain.toStringList().join(' ').replace(',', ' ');
    for (const QString& name : joined.split(' ', Qt::SkipEmptyParts)) _scripts.push_back({name, qmlContext(this)});
}

// A name bound to a property that changes, as a reused list cell's, is read again when next asked for.
void NodeItem::ApplyName() {
    if (!_node) return;
    _node->State().name.reset();
    _node->State().NoteChangeBelow();
}

void NodeItem::ApplyInjectId() {
    if (_node) NodeState::ListInjectId(*_node);
}

void NodeItem::ApplyActive() {
    if (_node) _node->SetActive(_active);
    else setVisible(_active);
}

void NodeItem::ApplyPivot() {
    if (_node) _node->SetPivot(ToVec2(_pivot));
}

void NodeItem::ApplyRaycast() {
    if (_node) _node->SetRaycastTarget(_raycast);
}

QRectF NodeItem::clipRect() const {
    const QRectF rect = QQuickItem::clipRect().marginsRemoved(_clipInsets);
    return QRectF(rect.topLeft(), rect.size().expandedTo(QSizeF(0, 0)));
}

void NodeItem::SetClipInsets(const QMarginsF& insets) {
    if (_clipInsets == insets) return;
    _clipInsets = insets;
    if (!clip()) return;
    // The scene graph asks for a clip's rectangle again only when the item's size changes: the height moves and
    // comes back, and a template's binding of it is kept.
    QPropertyBinding<qreal> binding = bindableHeight().takeBinding();
    const qreal height = this->height();
    setHeight(height + 1);
    setHeight(height);
    if (!binding.isNull()) bindableHeight().setBinding(binding);
}

void NodeItem::ApplyOrder(int order) {
    if (_node) _node->State().NoteHitChange();
    setZ(order);
}

void NodeItem::ApplyVisualScale() {
    if (_node) _node->State().TransformChanged();
    ScaleChanged();
}

}  // namespace orvale
