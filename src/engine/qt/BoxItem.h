#pragma once

#include "engine/qt/NodeItem.h"

namespace orvale {

/// What the layout types share; see the component `Layout`.
class BoxItem : public NodeItem {
    Q_OBJECT
    ORVALE_PROPERTY(qreal, spacing, Spacing, 0, Invalidate())
    ORVALE_PROPERTY(qreal, padding, Padding, 0, Invalidate())
    ORVALE_PROPERTY(QString, align, Align, QStringLiteral("center"), Invalidate())
    ORVALE_PROPERTY(QString, justify, Justify, QStringLiteral("start"), Invalidate())
    ORVALE_PROPERTY(bool, reverse, Reverse, false, Invalidate())

public:
    using NodeItem::NodeItem;
    ~BoxItem() override;

    void Invalidate();
    void Arrange();
    const ComponentType* OwnComponent() const override;

protected:
    using Items = std::vector<QQuickItem*>;

    virtual void Place(const Items& items) = 0;
    void PlaceInLine(const Items& items, Qt::Orientation direction);
    static void Move(QQuickItem& item, QPointF position);

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Items LaidOutChildren() const;

    bool _pending = false;
};

class HBoxItem : public BoxItem {
    Q_OBJECT
    void Place(const Items& items) override { PlaceInLine(items, Qt::Horizontal); }
};

class VBoxItem : public BoxItem {
    Q_OBJECT
    void Place(const Items& items) override { PlaceInLine(items, Qt::Vertical); }
};

/// Equal cells, each child in the middle of its own.
class GridBoxItem : public BoxItem {
    Q_OBJECT
    /// 0 takes as many as fit the width.
    ORVALE_PROPERTY(int, columns, Columns, 0, Invalidate())
    /// Negative takes `spacing`.
    ORVALE_PROPERTY(qreal, rowSpacing, RowSpacing, -1, Invalidate())
    /// 0 takes that of the largest child.
    ORVALE_PROPERTY(qreal, cellWidth, CellWidth, 0, Invalidate())
    ORVALE_PROPERTY(qreal, cellHeight, CellHeight, 0, Invalidate())

    void Place(const Items& items) override;
};

}  // namespace orvale
