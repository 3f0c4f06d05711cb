#pragma once

#include "engine/qt/NodeItem.h"
#include "engine/qt/PictureNode.h"

namespace orvale {

class FlatItem;

/// An item that is one picture. On the canvas it draws itself; in a world the root collects the pictures.
class GraphicItem : public NodeItem {
    Q_OBJECT

public:
    explicit GraphicItem(QQuickItem* parent = nullptr);

    /// `resolution` is the screen pixels that one unit of the item covers. May run on any thread.
    virtual Picture CurrentPicture(qreal resolution) = 0;
    /// Draws the picture ahead of the frame, on any thread; what it leaves undone CurrentPicture does.
    virtual void Prepare(qreal resolution) { CurrentPicture(resolution); }
    /// Work that a thread of the background may do while the item cannot be seen yet, so that its picture costs less
    /// once it can: the parts that do not depend on the item, made from what it is now. Empty if there is none.
    virtual std::function<void()> WorkAhead(qreal) { return {}; }
    /// Whether CurrentPicture at `resolution` would only give what it has drawn already, as far as the item itself
    /// draws it: a sprite's art may still have to come from the library.
    virtual bool PictureAtHand(qreal) const { return true; }

    /// Asks for the picture anew in the next frame.
    void Redraw();

    /// Before the scene graph takes the pictures: draws, several at once, those of the shown items whose look changed,
    /// so that a screen full of new pictures costs about the longest of them rather than their sum. The scene graph
    /// then finds them drawn, or their images in the library.
    static void PrepareChanged();

protected:
    /// The resolution that the next repaint asks of CurrentPicture.
    qreal PaintResolution() const;
    void LookChanged();
    void WorldChanged() override { Redraw(); }
    void FollowScale() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// It draws the pictures below it.
    friend class FlatItem;

    void AwaitPrepare();
    static void StartWorkAhead();
    /// Keeps its picture for the first frame in which no item above it is wholly transparent.
    void WaitUntilSeen();
    /// The Flat that draws it, if any.
    FlatItem* FlatOver();

    /// Whether it waits for PrepareChanged.
    bool _changed = false;
    /// Whether it waits to be seen.
    bool _unseen = false;
    /// Whether the next repaint takes a picture, or only tells the node to look at its size again.
    bool _redraw = true;
};

}  // namespace orvale
