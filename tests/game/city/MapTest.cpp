/*
 * Opens the small town with chosen quests completed and checks what the map makes of them: which
 * placeables are on, what is saved, which pictures and character spots it hands out. A second
 * group sends quest changes through SceneGame, lets time pass and looks at the placeables, the
 * save, the camera and the count of finished messages. The last test switches between the city and
 * the board under the screen cover. The waits are chosen to fall just before or after a step, so a
 * change of timing in the game shows up here.
 */
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SmallTown.h"
#include "game/city/pingmu_guodu.h"
#include "game/data/UserProfileSaveController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/views/QuestRowViews.h"

namespace orvale {
namespace {

using CityMap = SmallTown;

TEST_F(CityMap, IsRestoredFromTheCompletedQuestsInTheirOrder) {
    // Quest 2 turns Yard 0 on and quest 1, replayed after it, turns it off again, so the later one
    // decides. No quest has the id 404, and the restore has to get past it.
    Open({2, 1, 404});
    EXPECT_FALSE(Map().GetPlaceableOnOff("Yard", 0));
    EXPECT_TRUE(Map().GetPlaceableOnOff("Yard", 1));
    Open({1, 2});
    EXPECT_TRUE(Map().GetPlaceableOnOff("Yard", 0));
    EXPECT_TRUE(User().MapData->GetMapSaveData("Yard")->GetData(0));
    // Yard 1 is already saved as on, so asking for on is no change; nothing has switched Yard 2 on
    // yet.
    EXPECT_FALSE(User().MapData->CheckMapChanged("Yard", 1, true));
    EXPECT_TRUE(User().MapData->CheckMapChanged("Yard", 2, true));
}

TEST_F(CityMap, AnAreaThatComesLaterCatchesUpAndLoadsOnce) {
    // Quest 4 switches Hill 0 on, but Hill is not one of the town's base areas, so nothing is
    // saved for it until the area is brought in.
    Open({4});
    EXPECT_FALSE(User().MapData->MapSaveDatas.Contains("Hill"));
    EXPECT_TRUE(Map().Init_MapArea("Hill", false));
    // A repeated call still reports success, and the list below shows that it added no second
    // Hill.
    EXPECT_TRUE(Map().Init_MapArea("Hill", true));
    EXPECT_TRUE(Map().GetPlaceableOnOff("Hill", 0));
    EXPECT_EQ(Map().GetAllAreaList(), (std::vector<std::string>{"Yard", "Field", "Hill"}));
}

TEST_F(CityMap, AnAreaWithoutATemplateIsAFailure) {
    ExpectError("Atlantis");
    EXPECT_FALSE(Map().ContainsArea_Download("Atlantis"));
    EXPECT_FALSE(Map().GetPlaceable("Atlantis", 0));
}

TEST_F(CityMap, NumbersClampPastTheEndAndAGapIsAnError) {
    // Yard's placeables are 0, 1, 2 and 7, so 99 falls back to 7; its spots end at 2, so 50 gives
    // 2. Number -1 is the opening point, which starts switched on.
    EXPECT_EQ(Map().GetPlaceable("Yard", 99), Map().GetPlaceable("Yard", 7));
    EXPECT_EQ(Map().GetMapCharPos("Yard", 50)->GetIndex(), 2);
    EXPECT_TRUE(Map().GetPlaceableOnOff("Yard", -1));
    // 5 lies between 2 and 7. A hole inside the range is reported instead of being clamped to a
    // neighbour.
    ExpectError("Yard, 5");
    EXPECT_FALSE(Map().GetPlaceable("Yard", 5));
}

TEST_F(CityMap, AQuestsPictureIsTheFirstPartOfWhatItSwitchesOn) {
    Open();
    EXPECT_EQ(Map().GetPlaceablePicture("Yard", 1), "town_well");  // Its part is hidden until a quest shows it.
    EXPECT_EQ(Map().GetPlaceablePicture("Yard", 0), "town_well_ruined");
    EXPECT_EQ(Map().GetPlaceablePicture("Yard", 2), "");  // Parts without a sprite.
    EXPECT_EQ(Map().GetPlaceablePicture("Yard", 5), "");  // A gap in the numbers.
    EXPECT_EQ(Map().GetPlaceablePicture("Hill", 0), "");  // Not loaded.

    // Quest 1 switches Yard 0 and the opening point off and Yard 1 on; 3's placeable shows nothing; Hill (4) is not
    // loaded; 9 switches nothing.
    const std::vector<std::pair<int, std::string>> quests = {
        {1, "town_well"}, {2, "town_well_ruined"}, {3, ""}, {4, ""}, {9, ""}};
    for (const auto& [id, picture] : quests)
        EXPECT_EQ(QuestScrollerCellItemIconView::RestoredPicture(Design::Get<QuestDesign>(id)), picture) << id;
}

TEST_F(CityMap, IsNotInitializedBetweenCities) {
    EXPECT_TRUE(MapController::IsInitialized.Value());
    SceneGame::DestroySelf();
    EXPECT_FALSE(MapController::IsInitialized.Value());
}

TEST_F(CityMap, CharactersGetTheNearestSpotThatTheyMayUse) {
    Design::Install("CharacterDesign", "Key|MovableAreas|MovableAreasClearCondition\nBrown|Yard;Field|0;1");
    const auto spot = [](const char* area, int number) { return Map().GetMapCharPos(area, number); };
    const Vec2 east{19, 0};
    EXPECT_FALSE(Map().GetNearestMapCharPos(east)) << "no area is begun";
    // Field's spot at x 20 is nearer to x 19, but Field is not open to Brown yet. Yard 2 at x 4 is
    // the nearest of the rest, and it is kept for Brown.
    EXPECT_EQ(Map().GetNearestMapCharPos_Character("Brown", east), spot("Yard", 2));

    Open({1});
    // Yard 1 needs quest 1, which is now complete. Yard 2 is nearer to the point but is reserved,
    // so a search without a character must pass it over.
    EXPECT_EQ(Map().GetNearestMapCharPos(east), spot("Yard", 1));
    EXPECT_EQ(Map().GetNearestMapCharPos(east, {spot("Yard", 1)}), spot("Yard", 0));
    // A saved change in Field opens that area to Brown, whose nearest spot is then one unit away
    // instead of fifteen.
    User().MapData->SetMapSaveData("Field", 0, true);
    EXPECT_EQ(Map().GetNearestMapCharPos_Character("Brown", east), spot("Field", 0));

    // Positions run from the far end of the path back to the spot: the spot is at (-2, 0) and its
    // last path point adds (0, 2), so position 0 is (-2, 2) and position 2 is the spot itself.
    EXPECT_EQ(spot("Yard", 0)->GetPosition(0), (Vec2{-2, 2}));
    EXPECT_EQ(spot("Yard", 0)->GetPosition(2), (Vec2{-2, 0}));
}

// Counts the finished messages, so that the tests can tell one message for a whole change from one
// for each object or none.
class QuestChange : public SmallTown {
protected:
    void SetUp() override {
        SmallTown::SetUp();
        MessageBus::Receive<SceneGameQuestFinished>().Subscribe(_scope, [this] { ++finished; });
    }

    int finished = 0;

private:
    // Declared last and so destroyed first, before the counter that the subscription writes to.
    Lifetime _scope;
};

TEST_F(QuestChange, SwitchesItsObjectsInTurnEachSavedBeforeItShows) {
    // The single on/off value also serves the later entries: 7 comes on although the list has no
    // third value.
    const auto change = City().DoQuestEventAsync({.AreaKey = "Yard", .ObjIndexes = {1, -1, 7}, .ObjOnOff = {true}});
    EXPECT_TRUE(Map().GetPlaceableOnOff("Yard", 1));
    EXPECT_FALSE(Map().GetPlaceableOnOff("Yard", 7));
    // The save is read back while 7 is still off, which shows that Yard 1 was stored before the
    // change as a whole was over.
    EXPECT_TRUE(UserProfileSaveController::Load(false)->MapData->GetMapSaveData("Yard")->GetData(1));
    Wait(1.5f);
    EXPECT_TRUE(Map().GetPlaceableOnOff("Yard", 7));
    // The result is the first object of the list, and the camera has come to rest on its place,
    // (3, 2).
    EXPECT_EQ(change.Result(), Map().GetPlaceable("Yard", 1));
    EXPECT_LT(Camera().GetDistance({3, 2}), 0.001f);
    EXPECT_EQ(finished, 1);
}

TEST_F(QuestChange, OverlappingChangesEndWithTheLast) {
    City().DoQuestEventAsync({.AreaKey = "Yard", .ObjIndexes = {1}, .ObjOnOff = {true}});
    City().DoQuestEventAsync({.AreaKey = "Yard", .ObjIndexes = {2}, .ObjOnOff = {true}});
    // Taken while both changes are running, so it may not complete when just the first of them
    // ends.
    const Task<> waiting = City().WaitDoingQuestFinishedAsync();
    Wait(0.5f);
    EXPECT_TRUE(City().DoingQuest());
    EXPECT_FALSE(waiting.IsDone());
    Wait(0.5f);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(finished, 1);
}

TEST_F(QuestChange, ABrokenChangeNamesItsAreaAndLeavesNothingHeld) {
    const auto change = City().DoQuestEventAsync({.AreaKey = "Yard", .ObjIndexes = {1}, .Dialogue = 7});
    // The failure is kept in the task and thrown by Result(). The clean-up must have run all the
    // same, or the city would stay busy and framed.
    EXPECT_THROW(change.Result(), std::runtime_error);
    EXPECT_FALSE(City().DoingQuest());
    EXPECT_FALSE(Camera().IsLetterBox());
    EXPECT_EQ(finished, 1);
}

TEST_F(QuestChange, WaitsASecondForItsDialogueAndUnframesWhenNoneStarts) {
    City().Test_DialogueOff = true;
    City().DoQuestEventAsync({.AreaKey = "Yard", .ObjIndexes = {1}, .ObjOnOff = {true}, .Dialogue = 7});
    // Still within the second that is granted to the dialogue, so the frame has to be in place; it
    // must be gone 1.2 seconds later.
    Wait(0.95f);
    EXPECT_TRUE(City().DoingQuest());
    EXPECT_NEAR(Camera().LetterBoxAmount(), 0.06f, 0.001f);
    Wait(1.2f);
    EXPECT_FALSE(City().DoingQuest());
    EXPECT_EQ(Camera().LetterBoxAmount(), 0);
}

TEST_F(QuestChange, InAnAreaThatIsNotLoadedDoesNothing) {
    EXPECT_FALSE(City().TryQuestEventAsync({.AreaKey = "Hill", .ObjIndexes = {0}, .ObjOnOff = {true}}).Result());
    EXPECT_FALSE(User().MapData->MapSaveDatas.Contains("Hill"));
    EXPECT_EQ(finished, 0);
}

using ScreenSwitch = SmallTown;

TEST_F(ScreenSwitch, HappensUnderTheCoverAndTheWayBackRunsWhatWaited) {
    const Ref<Node> board = Scenes::Root()->FindDeep("board");
    const Ref<Node> cover = Scenes::Root()->FindDeep("cover");
    int arrived = 0;
    int deferred = 0;
    pingmu_guodu::Instance->TransitionComponent(ScreenState::MissionGame, [&] { ++arrived; });
    Wait(0.95f);
    // The city is exchanged for the board between 0.95 and 1.05 seconds, while the cover still
    // hides both; a second later the cover is gone as well.
    EXPECT_TRUE(City().ActiveInHierarchy() && !board->ActiveSelf() && arrived == 0);
    Wait(0.1f);
    EXPECT_TRUE(!City().ActiveInHierarchy() && board->ActiveSelf() && cover->ActiveSelf() && arrived == 1);
    Wait(1);
    EXPECT_FALSE(cover->ActiveSelf());

    City().AddResetEvent([&] { ++deferred; });
    pingmu_guodu::Instance->ScreenLobby();
    // A repeated return must not run the waiting event again, so the count stays at 1.
    pingmu_guodu::Instance->ScreenLobby();
    EXPECT_TRUE(City().ActiveInHierarchy());
    EXPECT_EQ(deferred, 1);
}

}  // namespace
}  // namespace orvale
