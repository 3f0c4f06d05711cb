#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

class QThreadPool;

namespace orvale {

/// Runs `work(0)` to `work(count - 1)` on the calling thread and on threads of `workers` (by default a pool of its
/// own), taking them in that order as each becomes free, and returns when all are done. The work must not wait for
/// anything that another call of it holds. May run on any thread.
void InParallel(int count, const std::function<void(int)>& work, QThreadPool* workers = nullptr);

/// A pool of its own of at most `mostThreads`, and no more than the machine runs at once; never destroyed, since
/// Qt's own statics may be gone before it would be. Its threads end by themselves when idle.
QThreadPool& OwnPool(int mostThreads);

/// The pixels of `image` as an image of their own, to paint on. A painter leaves its engine with the image that it
/// painted, for as long as that lives, with buffers as large as the largest path that it filled: some kilobytes, more
/// than the pixels of a small label, that every picture kept would hold. The engine of this one goes with it.
QImage PaintingOn(QImage& image);

/// Paints `image` in tiles of at most `tile` pixels, several at once, for work that grows faster than the pixels
/// it covers. `paint` gets an antialiasing painter on one tile that draws as one on the whole image would with
/// `toPixels`, and the area of that tile in its own units, so that it may leave out what lies outside.
void PaintInTiles(QImage& image, const QTransform& toPixels, QSize tile,
                  const std::function<void(QPainter& painter, const QRectF& area)>& paint);

}  // namespace orvale
