#include <QImage>
#include <QSet>

#include "engine/qt/Application.h"
#include "engine/qt/SpriteLibrary.h"
#include "support/Testing.h"

namespace orvale {
namespace {

int ColoursIn(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// A slice of one colour is filled rather than scaled, which holds only while Qt's smooth scaling keeps one colour
// exactly as it is, translucent ones too, up and down.
TEST(SlicedSpriteTest, OneColourScaledSmoothlyStaysThatColour) {
    for (const QRgb colour :
         {qRgba(255, 250, 240, 255), qRgba(91, 58, 36, 255), qRgba(5, 100, 15, 128), qRgba(3, 2, 1, 7)})
        for (const QSize from : {QSize(1, 1), QSize(1, 40), QSize(96, 96), QSize(7, 13)})
            for (const QSize to : {QSize(3, 1), QSize(500, 787), QSize(13, 7), QSize(2, 64)}) {
                QImage source(from, QImage::Format_ARGB32_Premultiplied);
                source.fill(QColor::fromRgba(colour));
                const QImage scaled = source.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QImage filled(to, QImage::Format_ARGB32_Premultiplied);
                filled.fill(reinterpret_cast<const QRgb*>(source.constScanLine(0))[0]);
                EXPECT_EQ(scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied), filled)
                    << std::hex << colour << " from " << from.width() << "x" << from.height();
            }
}

// An image that the cache lets go while something still shows it is the one given again, not a second copy of its
// pixels; once nothing shows it, it goes.
TEST(SlicedSpriteTest, AnImageStillShownIsGivenAgainOnceTheCacheLetsItGo) {
    Application app;
    // Larger than the whole cache, which lets it go at once.
    const auto large = [] { return SpriteLibrary::Sliced("ui_panel", {4100, 4100}, 1, 1); };
    QImage shown = large();
    ASSERT_EQ(shown.size(), QSize(4100, 4100));
    EXPECT_EQ(large().cacheKey(), shown.cacheKey());
    SpriteLibrary::LetGo();
    EXPECT_EQ(large().cacheKey(), shown.cacheKey()) << "let go while shown";

    const qint64 was = shown.cacheKey();
    shown = {};
    SpriteLibrary::LetGo();
    {
        const SpriteLibrary::KeptOnly kept;
        EXPECT_TRUE(large().isNull()) << "kept once nothing showed it";
    }
    EXPECT_NE(large().cacheKey(), was);
}

// The panel's middle is one colour and comes out as that colour; the ribbon's is not, and is still scaled.
TEST(SlicedSpriteTest, OnlyASliceOfOneColourIsFilled) {
    Application app;
    const QImage panel = SpriteLibrary::Sliced("ui_panel", {500, 787}, 1, 1);
    ASSERT_EQ(panel.size(), QSize(500, 787));
    const QImage source = SpriteLibrary::Image("ui_panel", 1);
    EXPECT_EQ(ColoursIn(panel, QRect(150, 200, 200, 400)), 1);
    EXPECT_EQ(panel.pixel(250, 400), source.pixel(source.width() / 2, source.height() / 2));

    const QImage ribbon = SpriteLibrary::Sliced("ui_ribbon_teal", {600, 136}, 1, 1);
    ASSERT_EQ(ribbon.size(), QSize(600, 136));
    EXPECT_GT(ColoursIn(ribbon, QRect(250, 40, 100, 56)), 1);
}

}  // namespace
}  // namespace orvale
