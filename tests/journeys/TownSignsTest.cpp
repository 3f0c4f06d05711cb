#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/base/Format.h"
#include "engine/world/World.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueController.h"
#include "game/quests/QuestController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The signs over the town (the tasks' pins, the events' entrances) are drawn on the map's mark layer.
bool SignsDrawn() { return CameraController::Main()->MarksVisible(); }

/// A scene that a task's end plays: its signs go while it plays, every frame of it, and come back after it.
TEST(TownSigns, GoWhileASceneOfTheStoryPlaysAndComeBackAfter) {
    struct Case {
        const char* place;
        int quest;
    };
    for (const Case& scene : {Case{"the old gate", 200003}, Case{"the coach house", 1030}}) {
        SCOPED_TRACE(scene.place);
        Driver game;
        game.StartOn(*Saves::Before(scene.quest));
        game.Settle();
        ASSERT_TRUE(SignsDrawn()) << "no sign over the town before the scene";
        ASSERT_TRUE(game.Get<QuestController>().CompleteQuest_Force(scene.quest));
        game.Until([] { return DialogueController::IsProgress(); }, "the scene");
        int frames = 0, drawn = 0;
        while (DialogueController::IsProgress()) {
            ++frames;
            drawn += SignsDrawn();
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            game.Wait(0.25f);
        }
        EXPECT_EQ(drawn, 0) << "the signs were drawn over " << drawn << " of the scene's " << frames << " looks";
        game.Until(SignsDrawn, "the signs back after the scene", 5);
    }
}

}  // namespace
}  // namespace orvale
