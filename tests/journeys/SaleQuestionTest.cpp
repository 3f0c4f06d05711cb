// The question before a first sale tells the player how to get the item back: it names the buttons that the board
// shows once the item is gone, as they read, in both languages and at the sizes players used.

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "support/BoardJourney.h"
#include "support/Windows.h"

#include <cstdlib>

namespace orvale {
namespace {

/// Asks to sell the chest at the board's corner and gives the question's words; the chest asks before its first sale.
std::string AskToSellTheChest(Driver& game) {
    game.Tap("0,0");
    game.Wait(1);
    game.Tap("sellButton");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewSellCheck")) << "no question before the first sale of a chest";
    return game.Text("ViewSellCheck/textDescBottom");
}

/// Says yes to the question, and lets the sale play out.
void Sell(Driver& game) {
    game.Tap("ViewSellCheck/buttonSale");
    game.Wait(1.5f);
}

struct SaleQuestion : BoardJourney, testing::WithParamInterface<Window> {
    SaleQuestion() : BoardJourney(WindowOf(GetParam().width, GetParam().height)) {}
};

TEST_P(SaleQuestion, NamesTheButtonsThatTheBoardShowsAfterTheSale) {
    // A chest asks before its first sale.
    Put({0, 0}, ItemType::lansede_xiongbu_01);
    LanguageChoice::Apply(GetParam().language);
    save->Settings->SelectedLanguage = GetParam().language;
    Play();
    const std::string question = AskToSellTheChest(game);
    ASSERT_FALSE(HasFailure());
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/sale-question-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    Sell(game);
    ASSERT_EQ(At({0, 0}), ItemType::None) << "the chest was not sold";
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/sale-after-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    // What a player can tap now to have it back: at once, and later for diamonds.
    for (const char* button : {"undoButton", "recycleButton"}) {
        ASSERT_TRUE(game.Shown(button)) << button << " is not on the board after the sale";
        const std::string label = game.Text(button);
        EXPECT_TRUE(Strings::Contains(question, label))
            << "the question \"" << question << "\" does not name " << button << ", which reads \"" << label << '"';
    }
    // And no word beside Undo reads as the button that the question sends the player to later.
    EXPECT_FALSE(Strings::Contains(game.Text("soldCaption"), game.Text("recycleButton")))
        << "the sold item's caption reads \"" << game.Text("soldCaption") << "\", as the bin's button";
}

/// Before the shop opens the Sold bin is not beside the board, though a full board sells: the question sends the
/// player to Undo alone, which is there after the sale.
struct SaleQuestionBeforeTheShop : BoardJourney {};

TEST_F(SaleQuestionBeforeTheShop, NamesOnlyUndoWhileTheSoldBinIsNotThere) {
    constexpr int ShopOpens = 1080;
    save->QuestOrder->Completed.Remove(ShopOpens);
    Put({0, 0}, ItemType::lansede_xiongbu_01);
    FillFreeCells(ItemType::huapen_01);
    Play();
    ASSERT_FALSE(game.Get<IContentPossible>().PossibleShopSale()) << "the shop is open";
    const std::string question = AskToSellTheChest(game);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(Strings::Contains(question, AppUtils::LocFormat("Recycle_Button")))
        << "the question \"" << question << "\" sends the player to a bin that is not there";
    Sell(game);
    ASSERT_EQ(At({0, 0}), ItemType::None) << "the chest was not sold";
    EXPECT_FALSE(game.Shown("recycleButton")) << "the bin came before the shop";
    ASSERT_TRUE(game.Shown("undoButton"));
    EXPECT_TRUE(Strings::Contains(question, game.Text("undoButton"))) << question;
}

ORVALE_IN_WINDOWS(SaleQuestion, Window{1152, 864, "English"}, Window{540, 960, "Spanish"}, Window{1280, 720, "Spanish"},
                  Window{540, 960, "English"});

}  // namespace
}  // namespace orvale
