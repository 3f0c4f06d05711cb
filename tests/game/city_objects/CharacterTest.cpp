/*
 * Watches the residents of the town as they follow the camera, walk, are teleported and go back to
 * the pool. The tests move the camera or give orders through CharacterManager, let time pass, and
 * then compare finalPos, where a character is to stand, with the position and clip of its body.
 * Two of them also check places on the screen, since nobody may come to rest under the top bar or
 * a button. The last runs the cat's cut scene to its different ends and looks for locks left
 * behind.
 */
#include "engine/anim/Animator.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "game/city/map/MapCharacterPos.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/QuietTown.h"
#include "game/city_objects/characters/AICharModelFacade.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/characters/CustomBrown.h"
#include "game/economy/TopHudController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

class Characters : public QuietTown {
protected:
    /// Long enough for the camera's rest to be heard and a walk to begin.
    static constexpr float MoveSettle = 2.5f;
    static CharacterManager& Manager() { return *City().characterManager; }
    static Ref<AICharacterFacade> Get(const std::string& key) { return Manager().GetCharacterAsync(key).Result(); }
    // Reads the clip from the model that the character has at this moment, so it stays right when
    // a body is reused.
    static std::string ClipOf(Ref<AICharacterFacade> character) {
        return std::string(character->GetCharacterModel()->GetAnimator()->Current());
    }

    /// The main character, standing at the origin with nothing to send her elsewhere.
    Ref<AICharacterFacade> Alone() {
        // Following is switched off first; otherwise the manager could send her off again after
        // the teleport.
        Manager().CheckCameraChange(false);
        Manager().DespawnExceptMain();
        const auto wren = Manager().GetMainChar();
        wren->TeleportTo({});
        game.Wait(1);
        return wren;
    }
};

TEST_F(Characters, TheyFollowTheCameraOnceItHasRestedAndOnlyThoseWhoWereIntroduced) {
    const auto wren = Manager().GetMainChar();
    // Gives the first walks time to end, so that the position noted next is one of rest.
    game.Wait(6);
    const Vec2 before = wren->finalPos;
    LookAt({12, 4});
    // At 0.7 seconds the camera has not rested long enough for anybody to be sent. By 1.2 seconds
    // in all she has a new goal and is walking, with her body more than half faded.
    game.Wait(0.7f);
    EXPECT_EQ(wren->finalPos, before);
    game.Wait(0.5f);
    EXPECT_GE(Distance(wren->finalPos, before), 6);
    EXPECT_EQ(ClipOf(wren), "Walk");
    EXPECT_LT(wren->GetCharacterModel()->GetNode()->Alpha(), 0.5f);
    game.Wait(4);
    EXPECT_LT(Distance(wren->GetNode()->Position(), wren->finalPos), 0.001f);
    EXPECT_TRUE(Manager().GetCharacters().Contains("Hob"));
    EXPECT_FALSE(Manager().GetCharacters().Contains("Odile"));
}

TEST_F(Characters, QueuedPointsAreWalkedBeforeTheCallbackAndANewMoveTakesOver) {
    const auto wren = Alone();
    int arrivals = 0;
    wren->MoveTo({2.8f, 0}, false, [&] { ++arrivals; });
    // The queue lengthens the walk to 2.8 + 0.7 = 3.5 units. The callback belongs to the end of
    // the whole way, which is why it is still missing at 1.9 seconds and has come by 2.1.
    wren->AddMovePosQueue({2.8f, 0.7f});
    game.Wait(1.9f);
    EXPECT_EQ(arrivals, 0);
    game.Wait(0.2f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ClipOf(wren), "Idle");

    wren->MoveTo({10, 0.7f}, true, [&] { ++arrivals; });
    game.Wait(1);
    // She is still far from x 10, yet the replaced move reports its end at once. Whoever waits for
    // a callback is not left hanging when another order takes over.
    wren->MoveTo({0, 0.7f}, true);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(wren->CheckMoving());
    EXPECT_EQ(ClipOf(wren), "Walk");
    game.Wait(5.1f);
    EXPECT_FALSE(wren->CheckMoving());
    game.Wait(5);
    EXPECT_NE(ClipOf(wren), "Idle") << "she fidgets five seconds after arriving";
}

TEST_F(Characters, NobodyIsSentToTheSpotWhereTheMainCharacterWasPutToWatchAQuest) {
    // Keeps the others where they are until she has been put at the gate.
    Manager().CheckCameraChange(false);
    const auto wren = Manager().GetMainChar();
    const auto hob = Get("Hob");
    game.Wait(3);
    const Ref<MapCharacterPos> gate = City().mapManager->GetMapCharPos("FrontGate", 0);
    ASSERT_TRUE(gate);
    // Without this distance the last check could fail, or mean nothing, because Hob had been at
    // the gate from the beginning.
    ASSERT_GT(Distance(hob->finalPos, gate->GetPos()), 1) << "Hob must start elsewhere for this to show anything";

    // A finished quest puts her there without a walk; the others then gather round the camera, which looks at her.
    Manager().StartCharTeleport(wren, gate, DialogueExpressionType::IDLE);
    LookAt(gate->GetPos() - Vec2{0, 2});
    // Following starts again with the camera already at the gate, so the residents now choose
    // spots near her and must count hers as taken.
    Manager().CheckCameraChange(true);
    game.Wait(2.5f);
    EXPECT_LT(Distance(wren->finalPos, gate->GetPos()), 0.01f);
    EXPECT_GT(Distance(hob->finalPos, gate->GetPos()), 1) << "Hob was sent to stand inside her";
}

/// A resident whom the camera brings near stands where the player can see and tap them, never under the counters of
/// the top bar, wherever the player leaves the camera and however far in it is zoomed.
TEST_F(Characters, NobodyComesToStandUnderTheTopBar) {
    // Judges the place where a character will stand, not where it is on its way. A finalPos of
    // zero is taken to mean that no goal has been set, and without a visible bar nothing can be
    // covered.
    const auto drawnUnderTheBar = [](const AICharacterFacade& character) {
        const std::optional<Rect> bar = TopHudController::ShownBar();
        if (!bar || character.finalPos == Vec2{}) return false;
        const Rect figure = CharacterManager::FigureAt(character.finalPos);
        const Vec2 feet = Camera().WorldToScreenPoint(figure.min), head = Camera().WorldToScreenPoint(figure.max);
        // The two axes need not run the same way in the world and on the screen, so the corners
        // are sorted again to give a proper rectangle.
        return Rect{{std::min(feet.x, head.x), std::min(feet.y, head.y)},
                    {std::max(feet.x, head.x), std::max(feet.y, head.y)}}
            .Overlaps(*bar);
    };
    const Vec2 home = Camera().GetTarget()->Position();
    int under = 0, seen = 0;
    // Both sizes are worked out before the first round, so the second is 0.6 of the original and
    // not of a size set in the loop.
    for (const float size : {Camera().Rig()->Size(), Camera().Rig()->Size() * 0.6f}) {
        Camera().Rig()->SetSize(size);
        // Seven steps each way, from -24 to 24, make 49 camera places for each size, 98 in all.
        for (float dx = -24; dx <= 24; dx += 8) {
            for (float dy = -24; dy <= 24; dy += 8) {
                LookAt(home + Vec2{dx, dy});
                game.Wait(MoveSettle);
                for (const auto& [key, character] : Manager().GetCharacters()) {
                    if (!character || !character->GetNode()->ActiveInHierarchy()) continue;
                    ++seen;
                    if (drawnUnderTheBar(*character)) {
                        ++under;
                        ADD_FAILURE() << key << " stands under the top bar with the camera at " << dx << "," << dy
                                      << " and size " << size;
                    }
                }
            }
        }
    }
    // If nobody had been in view, the count of 0 below would hold without proving anything.
    EXPECT_GT(seen, 0);
    EXPECT_EQ(under, 0);
}

/// A resident left standing where a button of the town then comes, as when the buttons come back after a task's
/// change of the town, is sent out from under it though the camera has not moved; one who stands in sight stays.
TEST_F(Characters, NobodyStaysUnderAButtonThatComesBackOverThem) {
    const auto wren = Manager().GetMainChar();
    game.Wait(6);
    // Measured before the buttons are sent away, so the place is known while they are gone.
    const Rect vip = Canvas::Root()->FindDeep("lobbyLayer")->FindDeep("vipButton")->WorldRect();
    for (const bool under : {true, false}) {
        SCOPED_TRACE(under ? "under the VIP button" : "in the open");
        LobbyUIController::Push("Test");
        game.Wait(1);
        // Her head where the VIP button stands, or the middle of the view, while the buttons are away.
        const Vec2 at = under ? vip.Center() - Vec2{0, vip.Size().y} : Canvas::Size() / 2;
        const Vec2 feet = Camera().ScreenToWorldPoint(at);
        wren->TeleportTo(feet);
        // The checks below measure from finalPos, so it is set along with the position; an old
        // goal would look like a move.
        wren->finalPos = feet;
        game.Wait(1);
        LobbyUIController::Pop("Test");
        game.Wait(MoveSettle + 1);
        // If the button came back elsewhere or not at all, her staying or leaving would say
        // nothing about it.
        ASSERT_TRUE(Canvas::Root()->FindDeep("vipButton")->WorldRect().Overlaps(vip)) << "the button is back";
        // More than half a unit counts as sent away. This has to be true under the button and
        // false in the open, where a needless walk is a failure too.
        EXPECT_EQ(Distance(wren->finalPos, feet) > 0.5f, under);
        EXPECT_FALSE(CharacterManager::IsUnderTheHud(wren->finalPos));
        game.Wait(6);
    }
}

TEST_F(Characters, APooledBodyForgetsItsWalkAndWhetherItWasACat) {
    Alone();
    const auto cat = Get("Brown");
    // Starts a walk on purpose, so that the body goes back to the pool in the middle of it.
    Manager().StartCharMove(cat, City().mapManager->GetMapCharPos("CH_Hall", 0), DialogueExpressionType::IDLE);
    Manager().DespawnCharacter("Brown");
    const Vec2 left = cat->GetNode()->Position();
    game.Wait(0.3f);
    // A walk that outlived the despawn would have moved the body in this time.
    EXPECT_EQ(cat->GetNode()->Position(), left);
    game.Wait(1);

    // Asking for several people in a row makes the pool hand out used bodies; one that still took
    // itself for the cat would not play Talk_A.
    for (const char* key : {"Hob", "Mayor", "Marnie", "Theo", "Pip"}) {
        const auto person = Get(key);
        person->DoAnimation(DialogueExpressionType::IDLE);
        EXPECT_EQ(ClipOf(person), "Talk_A") << key;
    }
    // The old reference still points at the pooled body, which no longer answers to the cat's key.
    EXPECT_NE(cat->Key(), "Brown");
    EXPECT_FALSE(Get("Stranger"));
}

TEST_F(Characters, TheCatsCutSceneGivesTheScreenBackHoweverItEnds) {
    Alone();
    int completions = 0;
    MessageBus::Receive<FortressCutSceneCompleted>().Subscribe(SceneGame::Instance, [&] { ++completions; });
    const auto start = [] { Get("Brown")->GetComponentInChildren<CustomBrown>()->TriggerStart(); };
    // The scene takes the screen in two ways, by the count on the top bar and by a pan lock on the
    // camera; either one left over counts as locked.
    const auto isLocked = [] { return TopHudController::GetCount() > 0 || Camera().HasPanStack(CustomBrown::LockKey); };

    // Without the fort there is nothing to play, yet the start still reports completion, the first
    // of the three counted at the end.
    start();
    EXPECT_FALSE(isLocked()) << "the fort has not been downloaded";

    const Task<bool> download = City().mapManager->Init_MapAreaAsync("Fortress");
    game.Until([&] { return download.IsDone(); }, "the fort");
    start();
    EXPECT_TRUE(isLocked());
    game.Until([&] { return !isLocked(); }, "the end of the scene");
    // After a full run the cat is left on the fort's spot and not where the scene began.
    EXPECT_LT(Distance(Get("Brown")->GetNode()->Position(), City().mapManager->GetMapCharPos("Fortress", 50)->GetPos()),
              0.01f);

    start();
    // Takes the cat away while the scene is running. The locks must go with it, and the completion
    // must still be sent, or whoever waits for it would be stuck.
    Manager().DespawnExceptMain();
    game.Wait(1);
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(completions, 3);
}

}  // namespace

}  // namespace orvale
