/*
 * Checks map objects that depend on what the camera sees or on the state of the shop. Each test
 * puts the camera or the user's data into a known state, then looks at what starts, sounds or
 * stays visible. Areas come from the map manager, while the other objects are placed as QML.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/UIView.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/QuietTown.h"
#include "game/city_objects/map_objects/MapSounds.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

using MapObjects = QuietTown;

TEST_F(MapObjects, ADialogueThatWasPutAsidePlaysOnceWhenItsAreaComesIntoView) {
    constexpr int Group = 2022072702;
    User().DialogueData->AddSkippedOpenQuestDialogue("MazeRoad", Group);
    const Task<bool> download = City().mapManager->Init_MapAreaAsync("MazeRoad");
    game.Until([&] { return download.IsDone(); }, "the area");
    // The area is loaded but not yet in view, so the dialogue put aside for it must still be
    // waiting.
    game.Wait(1);
    EXPECT_FALSE(DialogueController::IsProgress());

    const Vec2 area = City().mapManager->GetArea("MazeRoad")->Position();
    LookAt(area);
    game.Until("nextMark");
    EXPECT_TRUE(FullDialogueView::CheckCurrentDialogue(Group, 1));
    game.Tap("touchBG");
    // Looking away and back brings the area into view a second time, which must not play the
    // dialogue again.
    LookAt({});
    LookAt(area);
    EXPECT_FALSE(DialogueController::IsProgress());
}

TEST_F(MapObjects, AColliderThatOnlyWatchesTheViewLeavesTapsToWhatLiesUnderIt) {
    LookAt({});
    const Ref<Node> bird = Place("Bird { x: 0.2; y: -0.2 }");
    // This box covers the origin, where the press lands, and the bird beside it. The bird's
    // Startle shows that the press got through.
    Place("Node { script: \"Collider PlaySoundOnObjVisible\"; property var box: [-1, -1, 1, 1] }");
    game.Press(Canvas::ToWindow(Camera().WorldToScreenPoint({})));
    EXPECT_EQ(bird->GetComponent<Animator>()->Current(), "Startle");
}

TEST_F(MapObjects, AnAdvertisementNeitherAsksForPaymentNorOutlastsItsEntry) {
    const auto sign = [&](const std::string& entry) {
        const Ref<Node> node =
            Place("Node { script: \"Collider PackageInteractionObj\"; property string targetKey: \"" + entry + "\" }");
        game.Wait(0.1f);
        return node;
    };
    // With no gold the first entry cannot be paid for, yet its sign stays. The second has a
    // purchase counted against it, and its sign goes.
    User().Gold = 0;
    User().Shop->AddPurchaseCount("AreaMysteryIsland_0");
    EXPECT_TRUE(sign("DailyDeals_1")->ActiveSelf()) << "on sale, though too dear";
    EXPECT_TRUE(UIView::VisibleViews().empty());
    EXPECT_FALSE(sign("AreaMysteryIsland_0")->ActiveSelf());
}

TEST_F(MapObjects, AFiguresLoopStartsOnlyInViewButStopsAnywhere) {
    const char* loop = "xu_mao_paobu_huanxing";
    const auto sounds = Place(R"(Node { script: "Collider PlaySoundByAnimation"; property var box: [-1, -1, 1, 1]
                                        property var playSoundDictionary: ({ Run: { sfx: "xu_mao_paobu_huanxing" } }) })")
                            ->GetComponent<PlaySoundByAnimation>();
    const auto isHeardAfter = [&](Vec2 view, bool running) {
        // Moves the figure relative to the centre of the view, so the camera can stay where it is.
        sounds->GetNode()->SetPosition(CameraController::Main()->ViewRect().Center() + view);
        game.Wait(0.1f);
        sounds->PlaySound("Run", running);
        game.Wait(1);
        return Audio::IsPlaying(loop);
    };
    const Vec2 here{}, farAway{100, 0};
    EXPECT_FALSE(isHeardAfter(farAway, true));
    EXPECT_TRUE(isHeardAfter(here, true));
    // The loop is still playing from the call before, so silence here means that the stop worked
    // out of view.
    EXPECT_FALSE(isHeardAfter(farAway, false));
}

}  // namespace

}  // namespace orvale
