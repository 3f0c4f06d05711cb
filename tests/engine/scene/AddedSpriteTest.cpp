#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/qt/Application.h"
#include "engine/qt/Parallel.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/ui/Sprite.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace orvale {
namespace {

TEST(AddedSpriteTest, ADownloadedPictureBecomesASpriteOfItsPixelSizeAndGarbageDoesNot) {
    Application app;
    const auto png = Files::Read(Paths::BuiltContent("sprites/promo_heronwick_icon.png"));
    ASSERT_TRUE(png.has_value());
    EXPECT_FALSE(Sprite::AddImage("download:broken", "<html>no picture</html>"));
    EXPECT_FALSE(Sprite::Exists("download:broken"));

    ASSERT_TRUE(Sprite::AddImage("download:icon", *png));
    const SpriteInfo* info = Sprite::Find("download:icon");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size, (Vec2{124, 124}));
    // A name that is taken keeps its picture.
    EXPECT_TRUE(Sprite::AddImage("pearl_jar_point", *png));
    EXPECT_NE(Sprite::Find("pearl_jar_point")->size, (Vec2{124, 124}));
}

TEST(AddedSpriteTest, ManyThreadsAskingForOnePictureShareOneDecoding) {
    Application app;
    // As a new screen full of the same tile asks for it, several at once: each gets the one picture decoded.
    constexpr int Asks = 24;
    std::vector<QImage> images(Asks);
    InParallel(Asks, [&](int i) { images[static_cast<size_t>(i)] = SpriteLibrary::Image("town_grass", 1); });
    ASSERT_FALSE(images[0].isNull());
    for (const QImage& image : images) EXPECT_EQ(image.cacheKey(), images[0].cacheKey());
}

TEST(AddedSpriteTest, AHalvingIsTheSameWhicheverHalvingsWereAskedForBefore) {
    Application app;
    const QString name = "town_glasshouse";
    const QImage full = QImage(QString::fromStdString(Paths::BuiltContent("sprites/town_glasshouse.png")))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(full.isNull());
    std::vector<QImage> halved{full};
    for (int times = 1; times <= 3; ++times)
        halved.push_back(halved.back().scaled((halved.back().size() / 2).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
    // The resolution at which the library takes `times` halvings.
    const float units = SpriteLibrary::Find(name.toStdString())->size.x;
    const auto at = [&](int times) { return full.width() / (units * 1.1 * ((1 << times) + 0.5)); };
    // Only the halving asked for is kept, so each is made from the nearest larger one kept, or from the file.
    for (const int times : {2, 1, 3, 0, 2}) {
        const QImage image = SpriteLibrary::Image(name, at(times));
        EXPECT_EQ(image.size(), halved[static_cast<size_t>(times)].size()) << times;
        EXPECT_TRUE(image == halved[static_cast<size_t>(times)]) << times;
    }
}

// The background's threads take what waits until nothing does: work handed over as the last of them leaves still runs,
// once, and what waits when the background is stopped never does.
TEST(AddedSpriteTest, WorkHandedToTheBackgroundRunsOnceUnlessItIsStoppedFirst) {
    Application app;
    constexpr int Bursts = 300, PerBurst = 4;
    std::atomic<int> done = 0;
    for (int burst = 0; burst < Bursts; ++burst) {
        for (int i = 0; i < PerBurst; ++i) SpriteLibrary::DoAhead([&] { ++done; }, burst % 3 - 1);
        // Now and then time enough for the threads to run out of work and leave, as between two frames.
        std::this_thread::sleep_for(std::chrono::microseconds(burst % 5 * 30));
    }
    QElapsedTimer waited;
    for (waited.start(); done < Bursts * PerBurst && waited.elapsed() < 20'000;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(done, Bursts * PerBurst);

    // More that hold a thread each than there are threads, and one more behind them.
    std::atomic<bool> held = true;
    for (int i = 0; i < 8; ++i)
        SpriteLibrary::DoAhead([&] {
            QElapsedTimer holding;
            for (holding.start(); held && holding.elapsed() < 20'000;)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    std::atomic<bool> behind = false;
    SpriteLibrary::DoAhead([&] { behind = true; });
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held = false;
    });
    SpriteLibrary::AwaitForesight();
    letGo.join();
    EXPECT_FALSE(behind);
}

}  // namespace
}  // namespace orvale
