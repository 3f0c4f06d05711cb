// Hob's box in the shop leaves the flash sale that his line speaks of in sight, its renewal too, in the windows that
// players used and in both languages: laptops' short screens, whose windows stand as the player left them, included.

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/data/UserData.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/HintPlacement.h"
#include "support/GuideHands.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

struct ShopLessonBox : testing::TestWithParam<Window> {
    Driver game{GetParam().onScreen ? AsThePlayerLeftIt(GetParam()) : WindowOf(GetParam().width, GetParam().height)};
};

TEST_P(ShopLessonBox, LeavesTheFlashSaleAndItsRenewalInSight) {
    LanguageChoice::Apply(GetParam().language);
    auto save = Saves::After();
    save->Shop->IsFirstBuyFlashSaleItem = false;
    *save->Tutorial->TutorialStep[TutorialStep::ShopPurchase] = false;
    game.StartOn(*save);
    game.OpenBoard();
    // Through the lines on the board, to the hand on the shop's button.
    game.Until(&GuideHandClick::IsShow, "the hand on the shop's button", 15);
    while (game.Shown("ViewGuideDialog/buttonOK") && !game.Shown("ViewShop")) {
        game.Tap("ViewGuideDialog/buttonOK");
        game.Pass(0.5f);
    }
    game.Press(Canvas::ToWindow(GuideHandClick::Instance->Aim()));
    game.Until("ViewShop/FlashSale/refresh");
    game.Until("ViewGuideDialog/contentBG");
    game.Pass(1);
    const Ref<Node> contentBG = Targets::Find("ViewGuideDialog/contentBG");
    const Rect box = Targets::ScreenRect(*contentBG);
    const Rect screen{{}, Canvas::Size()};
    // Whole, at its size: drawn smaller to fit beside the sale, its words would come out too small to read.
    EXPECT_GE(box.Size().y, contentBG->Height() - 1) << "Hob's box is drawn smaller";
    EXPECT_TRUE(box.min.y >= screen.min.y - 1 && box.max.y <= screen.max.y + 1) << "Hob's box runs off the screen";
    for (const char* part : {"ViewShop/FlashSale/refresh", "ViewShop/FlashSale/rows"}) {
        const Rect rect = Targets::ScreenRect(*Targets::Find(part));
        if (HintPlacement::OverlapArea(rect, screen) <= 0) continue;
        EXPECT_EQ(HintPlacement::OverlapArea(rect, box), 0) << "Hob's box lies on " << part;
    }
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/shop-lesson-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
}

/// The shop's lines on the board, before the hand goes to its button, beside a board drawn small: a box that finds no
/// room beside the board for a line of its text at its ordinary measure stands elsewhere, rather than squeezed into a
/// strip of grass two or three words wide.
TEST_P(ShopLessonBox, SaysItsLinesOnTheBoardAFewWordsALineAtTheLeast) {
    // Of the letters of a line as the box writes it: four or five words.
    constexpr float FewestLetters = 22;
    LanguageChoice::Apply(GetParam().language);
    auto save = Saves::After();
    *save->Tutorial->TutorialStep[TutorialStep::ShopPurchase] = false;
    game.StartOn(*save);
    game.OpenBoard();
    game.Until([this] { return game.Shown("ViewGuideDialog/buttonOK"); }, "Hob's first line", 15);
    int lines = 0;
    while (game.Shown("ViewGuideDialog/buttonOK") && !game.Shown("ViewShop") && lines < 5) {
        game.Pass(1);
        const Ref<Node> message = Targets::Find("ViewGuideDialog/message");
        const Ref<Label> label = message->GetComponent<Label>();
        const float unwrapped = label->PreferredSize().x, width = message->Width();
        const float letters = unwrapped > width ? label->CharacterCount() * width / unwrapped : 1e9f;
        EXPECT_GE(letters, FewestLetters)
            << "Hob's box writes " << letters << " letters a line at \"" << label->Text().substr(0, 40) << '"';
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/shop-board-{1}x{2}-{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, lines));
        ++lines;
        game.Tap("ViewGuideDialog/buttonOK");
        game.Pass(0.5f);
    }
    EXPECT_GT(lines, 0) << "no line of the shop's lesson on the board";
}

ORVALE_IN_WINDOWS(ShopLessonBox, Window{540, 960, "English"}, Window{442, 786, "Spanish"}, Window{480, 854, "Spanish"},
                  Window{700, 900, "English"}, Window{1920, 1080, "English"}, Window{1024, 600, "Spanish"},
                  Window{1366, 768, "Spanish", true}, Window{1280, 720, "English", true},
                  Window{800, 870, "English", true}, Window{800, 870, "Spanish", true},
                  Window{540, 870, "English", true}, Window{320, 568, "English"});

}  // namespace
}  // namespace orvale
