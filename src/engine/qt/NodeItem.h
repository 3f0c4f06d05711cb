#pragma once

#include <QMarginsF>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>

#include <functional>
#include <vector>

/// A QML property with a getter, a setter, a change signal and a statement to run on every change.
#define ORVALE_PROPERTY(Type, name, Name, initial, onChange)             \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
public:                                                                  \
    Type Name() const { return _##name; }                                \
    void Set##Name(const Type& value) {                                  \
        if (_##name == value) return;                                    \
        _##name = value;                                                 \
        onChange;                                                        \
        Q_EMIT name##Changed();                                          \
    }                                                                    \
    Q_SIGNAL void name##Changed();                                       \
                                                                         \
private:                                                                 \
    Type _##name = initial;

namespace orvale {

class Node;
struct ComponentType;

/// Tells the item and all below it that their scale or turn on the screen may have changed.
void FollowScales(QQuickItem& item);

/// The QML type `Node`: an item that can name components and be switched off.
class NodeItem : public QQuickItem {
    Q_OBJECT
    ORVALE_PROPERTY(QString, name, Name, {}, ApplyName())
    ORVALE_PROPERTY(QString, injectId, InjectId, {}, ApplyInjectId())
    ORVALE_PROPERTY(bool, active, Active, true, ApplyActive())
    ORVALE_PROPERTY(QPointF, pivot, Pivot, QPointF(0.5, 0.5), ApplyPivot())
    ORVALE_PROPERTY(bool, raycast, Raycast, false, ApplyRaycast())
    ORVALE_PROPERTY(bool, ignoreLayout, IgnoreLayout, false, {})
    ORVALE_PROPERTY(int, order, Order, 0, ApplyOrder(value))
    /// In a world only; see the World component.
    ORVALE_PROPERTY(bool, sortGroup, SortGroup, false, {})
    ORVALE_PROPERTY(bool, mark, Mark, false, {})
    /// A scale about the centre that is only drawn: positions and hit tests ignore it.
    ORVALE_PROPERTY(qreal, visualScale, VisualScale, 1, ApplyVisualScale())
    /// Component names. Assignments add up, so a template keeps the components of the type it extends.
    Q_PROPERTY(QVariant script READ Script WRITE AddScript)

public:
    struct ScriptName {
        QString name;
        /// The file that named it, where its ids are looked up first.
        QPointer<QQmlContext> context;
    };

    explicit NodeItem(QQuickItem* parent = nullptr);

    /// Null until the item's template has been instantiated completely.
    Node* GetNode() const { return _node; }

    QVariant Script() const;
    void AddScript(const QVariant& names);
    const std::vector<ScriptName>& Scripts() const { return _scripts; }

    /// The component that every item of this type carries.
    virtual const ComponentType* OwnComponent() const { return nullptr; }

    /// Below a world root, `x` and `y` are the pivot's position in world units with y up, sizes stay in art
    /// units (100 to a world unit), and items are neither drawn nor hit by the canvas.
    virtual bool IsWorldRoot() const { return false; }
    /// On a world root: that node moved, changed its look, order or activity, or joined or left the world.
    virtual void WorldNodeChanged(Node&) {}
    /// On a world root, after WorldNodeChanged: what changed was that node's look.
    virtual void WorldLookChanged(Node&) {}
    /// The item has joined or left a world.
    virtual void WorldChanged() {}
    /// Something at or above the item may have changed its scale or turn on the screen.
    virtual void FollowScale() {}
    void ScaleChanged();

    /// With `clip`, how far the clip stands in from each edge.
    const QMarginsF& ClipInsets() const { return _clipInsets; }
    void SetClipInsets(const QMarginsF& insets);
    QRectF clipRect() const override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend struct NodeState;

    void ApplyName();
    void ApplyInjectId();
    void ApplyActive();
    void ApplyPivot();
    void ApplyRaycast();
    void ApplyVisualScale();
    void ApplyOrder(int order);

    Node* _node = nullptr;
    std::vector<ScriptName> _scripts;
    QMarginsF _clipInsets;
};

/// Turns a property's change signal into a call.
class PropertyRelay final : public QObject {
    Q_OBJECT

public:
    explicit PropertyRelay(std::function<void()> onChange) : _onChange(std::move(onChange)) {}
    Q_SLOT void Relay() { _onChange(); }

private:
    std::function<void()> _onChange;
};

}  // namespace orvale
