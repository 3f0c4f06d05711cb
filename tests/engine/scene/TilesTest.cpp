#include <QPainterPath>

#include "engine/qt/Parallel.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Curves, thick strokes and a gradient, drawn as a label draws its letters.
QImage Drawn(QSize tile) {
    QImage image(301, 77, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath path;
    for (int i = 0; i < 12; ++i) {
        path.moveTo(10 + i * 23, 60);
        path.cubicTo(20 + i * 23, -10, 30 + i * 23, 90, 28 + i * 23.5, 12);
        path.closeSubpath();
        path.addEllipse(QPointF(17 + i * 23.3, 35), 6.3, 9.1);
    }
    QLinearGradient gradient(0, 10, 0, 60);
    gradient.setStops({{0, QColor(250, 230, 120)}, {1, QColor(200, 90, 20, 200)}});
    const QTransform toPixels = QTransform::fromTranslate(-3, 2).scale(1.13, 0.97);
    PaintInTiles(image, toPixels, tile, [&](QPainter& painter, const QRectF&) {
        // A path of its own for each tile, as a label builds them: painting a path fills caches in it, and a copy
        // would share them with the other threads.
        QPainterPath own;
        own.addPath(path);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.strokePath(own.translated(0, 3),
                           QPen(QColor(0, 0, 0, 80), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.strokePath(own, QPen(QBrush(gradient), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(own, QBrush(gradient));
    });
    return image;
}

TEST(TilesTest, PaintingInTilesLeavesNoSeams) {
    const QImage whole = Drawn({1000, 1000});
    for (const QSize tile : {QSize(64, 64), QSize(17, 13), QSize(1, 300)}) {
        const QImage tiled = Drawn(tile);
        int differing = 0, worst = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = tiled.pixel(x, y);
                if (a == b) continue;
                ++differing;
                for (const int shift : {0, 8, 16, 24})
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift & 0xff) - (b >> shift & 0xff))));
            }
        // Rounding may move an edge by a 64th of a pixel here and there, and nothing more.
        EXPECT_LE(differing, whole.width() * whole.height() / 200) << tile.width() << "x" << tile.height();
        EXPECT_LE(worst, 4) << tile.width() << "x" << tile.height();
    }
}

}  // namespace
}  // namespace orvale
