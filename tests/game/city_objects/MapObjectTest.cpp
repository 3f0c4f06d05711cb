#include "engine/anim/Animator.h"
#include "engine/scene/Canvas.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/QuietTown.h"
#include "game/city_objects/views/FullDialogueView.h"

namespace orvale {
namespace {

using MapObjects = QuietTown;

TEST_F(MapObjects, ADialogueThatWasPutAsidePlaysOnceWhenItsAreaComesIntoView) {
    constexpr int Group = 2022072702;
    User().DialogueData->AddSkippedOpenQuestDialogue("MazeRoad", Group);
    const Task<bool> download = City().mapManager->Init_MapAreaAsync("MazeRoad");
    game.Until([&] { return download.IsDone(); }, "the area");
    game.Wait(1);
    EXPECT_FALSE(DialogueController::IsProgress());

    const Vec2 area = City().mapManager->GetArea("MazeRoad")->Position();
    LookAt(area);
    game.Until("nextMark");
    EXPECT_TRUE(FullDialogueView::CheckCurrentDialogue(Group, 1));
    game.Tap("touchBG");
    LookAt({});
    LookAt(area);
    EXPECT_FALSE(DialogueController::IsProgress());
}

TEST_F(MapObjects, AColliderThatOnlyWatchesTheViewLeavesTapsToWhatLiesUnderIt) {
    LookAt({});
    const Ref<Node> bird = Place("Bird { x: 0.2; y: -0.2 }");
    Place("Node { script: \"Collider PlaySoundOnObjVisible\"; property var box: [-1, -1, 1, 1] }");
    game.Press(Canvas::ToWindow(Camera().WorldToScreenPoint({})));
    EXPECT_EQ(bird->GetComponent<Animator>()->Current(), "Startle");
}

}  // namespace

}  // namespace orvale
