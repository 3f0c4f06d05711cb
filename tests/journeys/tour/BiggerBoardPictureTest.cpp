// The offer of a bigger board shows what buying it gives: under the board, a new row of as many cells as the board is
// wide, each marked as new.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/base/Paths.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/Define.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/Testing.h"

#include <QImage>
#include <algorithm>
#include <string>

namespace orvale {
namespace {

/// The new cells that a picture of the offer shows: the green marks across its lowest band, where the row that the
/// board gains is drawn, counted along the line that crosses most of them.
int NewCellsIn(const QImage& picture) {
    constexpr double BandTop = 0.7, BandBottom = 0.97, WidestGap = 0.04;
    const int least = static_cast<int>(picture.width() * WidestGap);
    const auto green = [](QRgb pixel) {
        return qAlpha(pixel) > 200 && qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 60 &&
               qRed(pixel) < 150;
    };
    int most = 0;
    for (int y = static_cast<int>(picture.height() * BandTop); y < picture.height() * BandBottom; ++y) {
        int marks = 0, run = 0;
        for (int x = 0; x <= picture.width(); ++x) {
            if (x < picture.width() && green(picture.pixel(x, y))) {
                ++run;
                continue;
            }
            marks += run >= least;
            run = 0;
        }
        most = std::max(most, marks);
    }
    return most;
}

TEST(BiggerBoardPicture, ShowsAWholeNewRowOfTheBoard) {
    Driver game;
    game.StartOn(*Saves::After());
    ASSERT_TRUE(UIViewController::ShowView(ViewDB::ExpandBoard)) << "the offer";
    game.Wait(1);
    constexpr int Gained = Define::BoardCol * (Define::BoardRowExpand - Define::BoardRow);
    int pictures = 0;
    for (const Ref<Sprite>& sprite : Canvas::Root()->GetComponentsInChildren<Sprite>(false)) {
        if (!sprite->SpriteName().starts_with("shop_board_expand")) continue;
        ++pictures;
        const QImage picture(QString::fromStdString(Paths::BuiltContent("sprites/" + sprite->SpriteName() + ".png")));
        ASSERT_FALSE(picture.isNull()) << sprite->SpriteName();
        EXPECT_EQ(NewCellsIn(picture), Gained) << sprite->SpriteName() << " shows another number of new cells";
    }
    EXPECT_GT(pictures, 0) << "the offer shows no picture of the board";
}

}  // namespace
}  // namespace orvale
