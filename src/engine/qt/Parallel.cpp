#include "engine/qt/Parallel.h"

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <latch>
#include <memory>

namespace orvale {
namespace {

constexpr int MostWorkers = 4;

/// Its own, so that work waiting in other pools never holds up these pieces. Never destroyed: its threads end by
/// themselves when idle.
QThreadPool& Workers() {
    static QThreadPool& pool = OwnPool(std::clamp(QThread::idealThreadCount() - 1, 1, MostWorkers));
    return pool;
}

struct Run {
    explicit Run(int count) : count(count), left(count) {}

    /// Takes pieces until none is left.
    void Take(const std::function<void(int)>& work) {
        for (int piece = next++; piece < count; piece = next++) {
            work(piece);
            left.count_down();
        }
    }

    const int count;
    std::atomic<int> next = 0;
    std::latch left;
};

}  // namespace

void InParallel(int count, const std::function<void(int)>& work, QThreadPool* workers) {
    if (count <= 1) {
        if (count == 1) work(0);
        return;
    }
    QThreadPool& pool = workers ? *workers : Workers();
    // A worker that starts after the last piece finds nothing to take, and touches only the run that it shares.
    const auto run = std::make_shared<Run>(count);
    for (int worker = 1; worker < std::min(count, pool.maxThreadCount() + 1); ++worker)
        pool.start([run, &work] { run->Take(work); });
    run->Take(work);
    run->left.wait();
}

QImage PaintingOn(QImage& image) {
    return {image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format()};
}

void PaintInTiles(QImage& image, const QTransform& toPixels, QSize tile,
                  const std::function<void(QPainter& painter, const QRectF& area)>& paint) {
    const int columns = (image.width() + tile.width() - 1) / tile.width();
    const int rows = (image.height() + tile.height() - 1) / tile.height();
    const QTransform toUnits = toPixels.inverted();
    // Once, here: bits() may detach the image, which is no work for several threads at once.
    uchar* const bits = image.bits();
    InParallel(columns * rows, [&](int index) {
        const QRect pixels = QRect(QPoint(index % columns * tile.width(), index / columns * tile.height()), tile)
                                 .intersected(image.rect());
        // On the same pixels, but an image of its own, since the rasteriser works on the whole of its device.
        QImage part(bits + pixels.y() * image.bytesPerLine() + pixels.x() * image.depth() / 8, pixels.width(),
                    pixels.height(), image.bytesPerLine(), image.format());
        QPainter painter(&part);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        paint(painter, toUnits.mapRect(QRectF(pixels)));
    });
}

QThreadPool& OwnPool(int mostThreads) {
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(std::min(mostThreads, QThread::idealThreadCount()));
    return *pool;
}

}  // namespace orvale
