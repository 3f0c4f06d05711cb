/*
 * Plays two tutorial lessons of the flower garden and checks at which moment each counts as
 * finished. Both tests shape a saved game first, setting steps back to unfinished and arranging
 * board cells, and hand it to the driver with StartOn only then. After that they act by taps and
 * waits, apart from Grow, which sets an item directly on the open board, and they read the outcome
 * from GuideController and the views on screen.
 */
#include "engine/scene/Canvas.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

using enum TutorialStep;

/// A player past the garden's opening who has not yet grown a flower to the top of its chain.
struct GardenLesson : testing::Test {
    GardenLesson() {
        // Set back to false whatever the save brought, or the lesson could count as finished
        // before any flower grows.
        save->Tutorial->TutorialStep[FlowerGarden_SpawnMaxFlower] = std::make_shared<ReactiveProperty<bool>>(false);
        for (const MergeBoardIdent board : {MergeBoardIdent::Main, MergeBoardIdent::FlowerGarden}) {
            // Empties the cells that Grow fills. The column runs on from board to board: the first
            // test uses column 0 on the main board, then 1 and 2 in the garden.
            for (int x = 0; x < 3; ++x) save->GetBoard(board)->BoardItems(x, 0) = nullptr;
        }
    }
    // Acts on the board the controller holds now, so a board must be open. Three calls at most, as
    // only three cells were emptied.
    void Grow(ItemType type) {
        game.Get<MergeBoardController>().Board()->ItemContentManager().CreateReplace(type, {_free++, 0});
        game.Wait(1);
    }
    bool Finished() { return game.Get<GuideController>().IsFinish(FlowerGarden_SpawnMaxFlower); }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(100);
    int _free = 0;
};

TEST_F(GardenLesson, TheFirstTopFlowerOnTheGardenBoardBringsTheGardenersWord) {
    game.StartOn(*save);
    game.OpenBoard();
    Grow(ItemType::hua_baihe_05);
    EXPECT_FALSE(Finished()) << "on the main board it is only a flower";

    game.Tap("exitButton");
    game.Until("flowerBoardButton");
    game.Wait(2);
    game.Tap("flowerBoardButton");
    game.Until("flowerQuestBoardButton");
    Grow(ItemType::hua_baihe_04);
    EXPECT_FALSE(Finished()) << "not the top of its chain";
    Grow(ItemType::hua_baihe_05);
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(game.Shown("ViewGuideDialog"));
}

TEST_F(GardenLesson, TheFirstRequestThatCanBeHandedInGetsTheHandAndTheHandInTakesItAway) {
    // A new save drops what the fixture's constructor prepared, so this test resets its own steps.
    save = Saves::After(150);
    for (const TutorialStep step : {FlowerGarden_FactoryFirstQuestReady, FlowerGarden_FactoryFirstWork}) {
        save->Tutorial->TutorialStep[step] = std::make_shared<ReactiveProperty<bool>>(false);
    }
    auto garden = save->GetBoard(MergeBoardIdent::FlowerGarden);
    for (ItemLocalPtr& cell : garden->BoardItems) cell = nullptr;
    // The pair that the first workshop always asks for.
    garden->BoardItems(2, 2) = MergeItemLocalFactory::CreateDefault(ItemType::hua_shui_03);
    garden->BoardItems(3, 2) = MergeItemLocalFactory::CreateDefault(ItemType::hua_turang_02);
    game.StartOn(*save);
    game.Tap("flowerBoardButton");
    game.Wait(2);
    game.Until(&GuideHandClick::IsShow, "the hand on the workshop's request");
    EXPECT_TRUE(game.Get<GuideController>().IsFinish(FlowerGarden_FactoryFirstQuestReady));

    // The player taps where the hand points.
    game.Until("workshop0/handIn");
    // The hand's aim is a canvas position, while a press needs a window position.
    game.Press(Canvas::ToWindow(GuideHandClick::Instance->Aim()));
    game.Wait(1.5f);
    EXPECT_FALSE(GuideHandClick::IsShow());
    EXPECT_TRUE(game.Get<GuideController>().IsFinish(FlowerGarden_FactoryFirstWork));

    // A restart opens the garden again, where the player was.
    game.Restart();
    game.Until("workshop0");
    game.Wait(2);
    EXPECT_FALSE(GuideHandClick::IsShow()) << "the lesson is given once";
}

}  // namespace
}  // namespace orvale
