#pragma once

#include <QImage>

class QQuickWindow;
class QSGNode;

namespace orvale {

/// What a sprite or a label looks like just now.
struct Picture {
    /// Premultiplied and shared: an unchanged look keeps its `cacheKey()`. Null when there is nothing to draw.
    QImage image;
    /// Where it goes in the item's own coordinates (y down from its top-left corner).
    QRectF rect;
    qreal opacity = 1;
    /// Drawn over the image with the opacity `flash`.
    QImage silhouette;
    qreal flash = 0;
};

/// `image` resampled smoothly to `pixels`, one copy for all who ask for the same while any of them holds it: the
/// town's trees and lamps are many of a kind, on the ground and off it. With `make` false, only a copy that someone
/// holds already, or a null image. May run on any thread.
QImage FittedCopy(const QImage& image, QSize pixels, bool make = true);
/// Lets go of the copies of FittedCopy that nobody holds any more.
void LetGoOfFittedCopies();

/// Makes or updates the scene-graph node of a picture; deletes `old` and gives null for an empty one. A node made
/// `fitAtOnce` is resampled to the pixels it covers in its first frame already, where others are drawn filtered until
/// their size has held for a frame: for pictures that come into view still, as the world's do on a pan, and are
/// seldom made at a size that changes in the next frame.
QSGNode* SyncPictureNode(QQuickWindow& window, QSGNode* old, const Picture& picture, bool fitAtOnce = false);
/// Tells a node of SyncPictureNode that its size on the screen may have changed: something above it scaled or
/// turned. Changes to the picture itself it finds by itself.
void FollowPictureNode(QSGNode* node);
/// Takes a node of SyncPictureNode off the screen while its item is hidden, and keeps its textures: Qt keeps a hidden
/// item's nodes in the scene at an opacity of 0, and the software renderer weighs every picture in the scene against
/// what it repaints in every frame, drawn or not. The next SyncPictureNode shows it again.
void HidePictureNode(QSGNode* node);

}  // namespace orvale
