#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/qt/Application.h"
#include "engine/qt/Parallel.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/ui/Sprite.h"
#include "support/Testing.h"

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

}  // namespace
}  // namespace orvale
