/*
 * Plays lobby events on the merge board from start to end of their season and checks that merges
 * and productions earn points, that the points survive a restart and that nothing more is earned
 * once the season is over. The fixtures put a finished quest into the save before the game is
 * started from it, and that quest sets the event going. The tests then tap and drag as a player
 * would, and read the outcome from the live user data and the board cells.
 */
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/foundation/ItemType.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

/// The chapel's first quest starts Halloween.
constexpr int HalloweenStartQuest = 14000;
// Dragging one of these onto another gives huayuan_gongju_02, the merge that the Halloween tests
// use to earn a point.
constexpr ItemType Tool = ItemType::huayuan_gongju_01;
constexpr int HalloweenDialogue = 20211001;

struct Halloween : BoardJourney {
    Halloween() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(HalloweenStartQuest);
    }
    int Points() { return User().LobbyEventLocal->GetEventPoint("Halloween_0").Value(); }
};

TEST_F(Halloween, AMergeEarnsAPointThatOutlastsARestart) {
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    Play();
    game.Drag("0,0", "3,3");
    EXPECT_EQ(Points(), 1);
    game.Restart();
    EXPECT_EQ(Points(), 1);
}

TEST_F(Halloween, FourDaysAfterItBeganMergesEarnNothingAndItsItemsTurnToCoins) {
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    Put({5, 2}, ItemType::wanshengjie_jingyanzhi_03);
    Play();
    EXPECT_EQ(At({5, 2}), ItemType::wanshengjie_jingyanzhi_03) << "its season runs";
    // 96 hours are the four days; the extra second puts the clock past the end instead of exactly
    // on it.
    Calendar::Jump(TimeSpan::FromHours(96) + TimeSpan::FromSeconds(1));
    game.Restart();
    game.OpenBoard();
    game.Drag("0,0", "3,3");
    // Shows that the merge itself went through, so the zero points below come from the ended
    // season and not from a failed drag.
    EXPECT_EQ(At({3, 3}), ItemType::huayuan_gongju_02);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(At({5, 2}), ItemType::Gold_03);
}

/// On the seasons' first day Halloween's points run and its shop is not open yet: the day after it is.
TEST_F(Halloween, BeforeItsShopOpensTheDialoguePlaysOnceThenThePointPopupAndAMergeFloatsAPointThatIsKept) {
    // The clock must be set before the load, which decides what the day offers. The constructor
    // took its first access date from the clock as it stood before, so the next line replaces it
    // with one a month before the virtual day.
    Calendar::UseVirtual(DateTime(2026, 1, 1, 10, 0, 0));
    save->FirstAccessDate = DateTime(2025, 12, 1);
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    // Not StartOn, which reads through dialogue and closes popups.
    game.Load(Json::Parse(save->Serialize()));
    // The town's own dialogue of the day may come first.
    game.Until(
        [&] {
            // Tested before the tap, so the loop stops with Halloween's dialogue still on screen
            // while other dialogues are tapped through.
            if (FullDialogueView::CheckCurrentDialogue(HalloweenDialogue, 1)) return true;
            if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            return false;
        },
        "Halloween's dialogue");
    // Then, once it is read, the popup; the test closes the start-up offers around it.
    game.Until(
        [&] {
            // Looked for first, because the Back() below would close the very popup that is
            // awaited.
            if (game.Shown("ViewHalloweenPoint")) return true;
            if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            else if (!game.Get<UIViewController>().IsEmpty()) game.Back();
            game.Wait(0.25f);
            return false;
        },
        "Halloween's point popup");
    EXPECT_FALSE(game.Shown("halloweenShopButton")) << "its shop opens tomorrow";
    EXPECT_EQ(game.Text("ViewHalloweenPoint/balanceText"), "0");

    game.Settle();
    game.OpenBoard();
    game.Drag("0,0", "3,3");
    game.Wait(0.2f);
    // Stops the test if the text is missing, since the next line dereferences what Find returns.
    ASSERT_TRUE(game.Shown("EffetcText_Halloween_0"));
    EXPECT_EQ(Targets::Find("EffetcText_Halloween_0/label")->GetComponent<Label>()->Text(), "1");
    EXPECT_EQ(Points(), 1);

    game.Restart();
    bool again = false;
    for (float waited = 0; waited < 10; waited += 0.25f) {
        // Gathered with |= over 40 passes of a quarter second, so one sighting counts even after
        // the view is gone. It must come before the tap and Back(), which would dismiss the view
        // unseen.
        again |= FullDialogueView::CheckCurrentDialogue(HalloweenDialogue, 1) || game.Shown("ViewHalloweenPoint");
        if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
        else if (!game.Get<UIViewController>().IsEmpty()) game.Back();
        game.Wait(0.25f);
    }
    EXPECT_FALSE(again) << "the dialogue and its popup come once a save";
    EXPECT_EQ(Points(), 1);
    // The restart opened the board again, where the player was; the count is the town's.
    game.Tap("exitButton");
    game.Wait(2);
    EXPECT_EQ(game.Text("halloweenPointButton/balanceText"), "1");
}

/// The market's first quest starts Spring, whose items the board hands out with every production here.
struct SpringItems : BoardJourney {
    SpringItems() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(7000);
    }
    // Scans row by row and gives the first match, or nullopt if the board holds none. Coordinates
    // are column first: {3, 4} is the cell named "3,4", in row 4.
    std::optional<Coord> Find(ItemType type) {
        for (int y = 0; y < Define::BoardRow; ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                if (At({x, y}) == type) return Coord{x, y};
        return std::nullopt;
    }
    void TapTwice(const std::string& cell) {
        game.Tap(cell);
        game.Wait(0.1f);
        game.Tap(cell);
        game.Wait(1.3f);
    }
};

TEST_F(SpringItems, AGeneratorsTapAlsoHandsOutAPointItemWhosePointsATapCollects) {
    Put({3, 4}, ItemType::huayuan_gongjuxiang_04);
    Play();
    // A chance of 1 makes the extra item certain, so the test does not hang on luck.
    Design::Install("LobbyEventMissiongameEarnDesign",
                    "Key|ProductChance|SpawnItem\nSpring_0|1|chuntian_22_jingyanzhi_01");
    TapTwice("3,4");
    const auto item = Find(ItemType::chuntian_22_jingyanzhi_01);
    ASSERT_TRUE(item) << "no point item beside the product";
    TapTwice(Format("{0},{1}", item->x, item->y));
    EXPECT_EQ(User().LobbyEventLocal->GetEventPoint("Spring_0").Value(), 1);
}

}  // namespace
}  // namespace orvale
