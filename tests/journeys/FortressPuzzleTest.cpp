/*
 * Plays the fortress picture puzzle through the game's buttons and checks what the event record
 * holds afterwards. Each test first calls Hold, which fills the record in the save, starts the
 * game on it and goes as far as the fortress dialogue. The test then opens the puzzle and reads
 * the outcome back through State and Event. A piece's key in CustomKeyList carries its progress:
 * absent while never found, 0 once found, 1 once laid.
 */
#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/fortress/FortressPuzzleViews.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// Pads to two digits, so 3 gives baolei_zhenxiang_03, the same text that ends the puzzlePiece_
// targets below.
std::string Piece(int number) { return Format("baolei_zhenxiang_{0:D2}", number); }

/// A player in the fortress's story at the row that waits for the finished picture, every piece handed in on the
/// way there; `found` of them have turned up on the board.
struct FortressPuzzle : testing::Test {
    void Hold(int found, int laid = 0) {
        EventDataLocal& event =
            Saves::HoldEvent(*save, "Fortress", 67999, TimeSpan::FromHours(4), TimeSpan::FromHours(20));
        event.DialogueQuestID = 340;
        // Hold(12, 3) stores 1 for pieces 1 to 3 and 0 for 4 to 12; Hold(2) stores 0 for 1 and 2
        // and adds no key for the others.
        for (int number = 1; number <= found; ++number) event.CustomKeyList.Set(Piece(number), number <= laid ? 1 : 0);
        game.StartOn(*save);
        game.Tap("fortressBoardButton");
        game.Wait(2);
        game.Tap("eventDialogueButtonFortress");
        game.Until("ViewFortressDialogue");
        game.Wait(1);
    }
    // Hold stores only 0 or 1, so -1 tells a missing key from a found piece that is not laid.
    int State(int number) { return Event().CustomKeyList.GetOr(Piece(number), -1); }
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(FortressPuzzle, HandedInPiecesFlyIntoThePictureAndTheLastWaitsForATap) {
    Hold(12, 3);
    game.Tap("fortressPuzzleButton");
    game.Until("fortressPuzzle");
    game.Wait(2);
    // Pieces 1 to 3 began as laid, so 4 to 11 are the ones that prove the flight.
    for (int number = 1; number <= 11; ++number) EXPECT_EQ(State(number), 1) << Piece(number) << " is laid";
    EXPECT_EQ(State(12), 0) << "the last piece does not fly by itself";
    EXPECT_TRUE(game.Shown("textLastDesc"));

    game.Tap("puzzlePiece_baolei_zhenxiang_12");
    game.Wait(1);
    EXPECT_EQ(State(12), 1);
    game.Until("fortressPuzzleDone");
    game.Wait(2);
    game.Tap("fortressPuzzleDone");
    game.Wait(0.5f);
    game.Tap("fortressPuzzleClose");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("fortressPuzzle"));
    EXPECT_GT(Event().DialogueQuestID.Value(), 340) << "the story goes on once the puzzle has closed";
}

TEST_F(FortressPuzzle, APieceThatWasNeverFoundStaysOutOfThePicture) {
    Hold(2);
    game.Tap("fortressPuzzleButton");
    game.Until("fortressPuzzle");
    game.Wait(2);
    EXPECT_EQ(State(1), 1);
    EXPECT_EQ(State(2), 1);
    EXPECT_EQ(State(3), -1) << "handed in but never found";
    EXPECT_FALSE(game.Shown("puzzlePiece_baolei_zhenxiang_03"));
    EXPECT_EQ(Event().DialogueQuestID.Value(), 340) << "the story waits for the picture";
}

}  // namespace
}  // namespace orvale
