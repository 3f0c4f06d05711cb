/*
 * Plays the Christmas calendar, the end of Summer and the notice before Spring, all of which
 * depend on dates. The fixtures prepare a save in which a season is running, over or about to
 * begin, and the tests move the clock or the player's records to reach the next state. Openings
 * listens for views being pushed, which catches popups that open by themselves during start-up. It
 * therefore has to exist before the game starts, and it goes on counting through a restart.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/core/Lifetime.h"
#include "engine/core/MessageBus.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orvale {
namespace {

/// The manor's first quest starts Christmas.
constexpr int ChristmasStartQuest = 17000;

/// Counts the openings of a view, from the test's start.
struct Openings {
    // The handler captures this, so the object must stay where it was made while it listens; the
    // tests keep it as a local variable.
    explicit Openings(std::string view) {
        MessageBus::Receive<UIViewPush>().Subscribe(listening, [this, view](const UIViewPush& push) {
            if (push.View && push.View->ViewName() == view) ++count;
        });
    }
    // Hands over the count and sets it back to 0, so a check covers what happened since the last
    // one.
    int Take() { return std::exchange(count, 0); }

    Lifetime listening;
    int count = 0;
};

struct ChristmasCalendar : BoardJourney {
    ChristmasCalendar() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(ChristmasStartQuest);
        save->Level = 10;
    }

    /// The tiles on screen, by their names, in order.
    std::vector<std::string> Tiles() {
        std::vector<std::string> names;
        // A hidden tile is skipped and leaves no gap, so it shows up as a shorter list.
        for (int i = 0; i < 6; ++i) {
            const std::string tile = "ViewChristmasCalendar/tile" + std::to_string(i);
            if (game.Shown(tile)) names.push_back(game.Text(tile + "/name"));
        }
        return names;
    }

    /// Opens it again from the town, whatever greeted the player meanwhile.
    void ReopenCalendar() {
        game.Until(
            [&] {
                // One greeting is put away per round: a dialogue moves on with a tap, any other
                // open view with Back. The short wait lets the game act on it before the town's
                // button is looked for.
                if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
                else if (!game.Get<UIViewController>().IsEmpty()) game.Back();
                game.Wait(0.1f);
                return game.Shown("christmasCalendarButton");
            },
            "the town");
        OpenCalendar();
    }

    void OpenCalendar() {
        game.Tap("christmasCalendarButton");
        game.Until("ViewChristmasCalendar");
        game.Wait(0.6f);
    }
};

TEST_F(ChristmasCalendar, OpensByItselfOnceAndListsTheManorsCornersAroundTheFixedTiles) {
    Openings calendar("ChristmasCalendar");
    game.StartOn(*save);
    EXPECT_EQ(calendar.Take(), 1);
    const LobbyEventLocal& local = *User().LobbyEventLocal;
    EXPECT_EQ(local.SeasonalActivityStarTime, local.GetLobbyEventData("Christmas_0")->EventEndTime.Ticks())
        << "the season's start is reported with the player's own end";
    EXPECT_FALSE(local.IsEventEnd);
    EXPECT_EQ(local.SeasonalActivityKeyList, std::vector<std::string>{"Christmas"});
    // Take has just reset the count, so a 0 after the restart means that the restart itself opened
    // nothing.
    game.Restart();
    game.Settle();
    EXPECT_EQ(calendar.Take(), 0) << "it opens by itself only the first time";

    OpenCalendar();
    // The position in this list is the tile's number: tile0 is the gate, tile1 the fountain, and
    // the fixed tiles are 2 and 3. The other tests address the tiles by these numbers.
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Old Gate", "Fountain", "Winter Flowers", "Season Pass", "Manor House",
                                                 "Glasshouse"}));
}

TEST_F(ChristmasCalendar, AScheduledCornerSaysWhenItOpensAndAnOpenOneLeadsToItsShop) {
    game.StartOn(*save);
    game.Settle();
    OpenCalendar();
    game.Tap("ViewChristmasCalendar/tile1/btnTouch");
    game.Wait(0.3f);
    // Matched by its beginning, because the date that follows depends on the day the test runs.
    EXPECT_TRUE(std::ranges::any_of(BubbleupNoticeView::Instance->LiveTexts(), [](const std::string& text) {
        return text.starts_with("This opens on ");
    })) << "the fountain's day has not come";
    // A refused tap leaves the calendar open, whereas the open corner below replaces it with the
    // shop.
    EXPECT_TRUE(game.Shown("ViewChristmasCalendar"));

    game.Tap("ViewChristmasCalendar/tile0/btnTouch");
    game.Until("ViewChristmasShop");
    game.UntilGone("ViewChristmasCalendar");
}

TEST_F(ChristmasCalendar, TheNextCornerPlaysItsDialogueAndUnlocksOnceItsDayHasCome) {
    game.StartOn(*save);
    // The gate asks for nothing bought before the fountain, which opens with Halloween's dialogue.
    Design::Install("LobbyEventShopDesign",
                    "Key|LobbyEvent|GroupKey|Index|Cost|GroupMinOpenDays|GroupOpenDialogue|NextGroupMinBuyCount\n"
                    "Christmas_0_FrontGate|Christmas_0|FrontGate|-1||1||0\n"
                    "Christmas_0_Fountain|Christmas_0|Fountain|-1||1|20211001|0\n"
                    "Christmas_0_FrontGate_Coin|Christmas_0|FrontGate|5|30\n"
                    "Christmas_0_Fountain_Diamond|Christmas_0|Fountain|7|80");
    LobbyEventLocal& local = *User().LobbyEventLocal;
    // Held across the clock jump so that its OpenType can be read as it changes.
    const auto fountain = local.GetShopGroupData("Christmas_0", "Fountain");
    ASSERT_TRUE(fountain);
    OpenCalendar();
    EXPECT_TRUE(game.Shown("ViewChristmasCalendar/tile1/goOpenDate"));
    game.Back();

    Openings dialogue("FullDialogue");
    // Lands one minute past the opening whatever today's date is: with the opening three days
    // away, the clock moves three days and one minute.
    Calendar::Jump(fountain->OpenTime - DateTime::Now() + TimeSpan::FromMinutes(1));
    game.Until("ViewFullDialogue");
    EXPECT_EQ(fountain->OpenType, 1) << "its opening is marked as its dialogue starts";
    game.Settle();
    EXPECT_EQ(dialogue.Take(), 1);

    OpenCalendar();
    // The mark goes from 1, when the dialogue starts, to 2 once it has been played and the
    // calendar is open again. It is the 2 that must survive the restart below.
    EXPECT_EQ(fountain->OpenType, 2);
    EXPECT_TRUE(game.Shown("ViewChristmasCalendar/tile1/goProgress"));
    game.Back();
    game.Restart();
    game.Settle();
    OpenCalendar();
    EXPECT_EQ(dialogue.Take(), 0) << "played once";
    // Looked up afresh, since the pointer above was fetched before the restart.
    EXPECT_EQ(User().LobbyEventLocal->GetShopGroupData("Christmas_0", "Fountain")->OpenType, 2);
}

/// Summer's points, but not yet the player's season: the end popup waits for the player's own end.
/// The marks that a tile shows: its locks, its tags and the line under its name.
std::vector<std::string> MarksOf(Driver& game, const std::string& tile) {
    // The marks are tried in this fixed order, so an expected list has to name them in the same
    // order, goLock before textToUnlock.
    std::vector<std::string> marks;
    for (const char* mark : {"goLock", "goLockUpdate", "goButtonEnd", "goProgress", "textUpdateLocked",
                             "textOpenDateLocked", "textToUnlock"}) {
        if (game.Shown(tile + "/" + mark)) marks.emplace_back(mark);
    }
    return marks;
}

TEST_F(ChristmasCalendar, EachFixedTileShowsOneStateThatAgreesWithItself) {
    // Both fixed tiles wait for their quests, and the player's own run of the pass has not begun.
    constexpr int FlowersQuest = 210041, PassQuest = 1000;
    const std::string flowers = "ViewChristmasCalendar/tile2", pass = "ViewChristmasCalendar/tile3";
    game.StartOn(*save);
    game.Settle();
    // Done on the running game's data, after the start, so the tiles have to follow a change made
    // while the game is up.
    for (const int quest : {FlowersQuest, PassQuest}) User().Quest->Completed.Remove(quest);
    auto& seasonPass = game.Get<SeasonPassController>();
    seasonPass.SetSeason("", DateTime(), DateTime());
    ReopenCalendar();
    using Marks = std::vector<std::string>;
    // The whole list is compared, so a tile that showed a second state beside the right one would
    // fail too.
    EXPECT_EQ(MarksOf(game, flowers), (Marks{"goLock", "textToUnlock"}));
    EXPECT_EQ(game.Text(flowers + "/textToUnlock"), "After “The Flower Fair”");
    EXPECT_EQ(MarksOf(game, pass), (Marks{"goLock", "textToUnlock"})) << "not over: its quest is still ahead";

    for (const int quest : {FlowersQuest, PassQuest}) User().Quest->Completed.Add(quest);
    game.Wait(2);
    ReopenCalendar();
    EXPECT_EQ(MarksOf(game, flowers), (Marks{"goProgress"}));
    EXPECT_EQ(MarksOf(game, pass), (Marks{"textUpdateLocked"})) << "the pass runs for this player";

    // The player's own four weeks of it are over, though its window is still open.
    const DateTime now = DateTime::Now();
    // From 29 days ago to yesterday is 28 days, the four weeks. Both dates come from one reading
    // of the clock, so the length is exact.
    seasonPass.SetSeason("WinterSeason_0", now.AddDays(-29), now.AddDays(-1));
    game.Wait(2);
    ReopenCalendar();
    EXPECT_EQ(MarksOf(game, pass), (Marks{"goButtonEnd"}));
}

struct SeasonEnd : BoardJourney {
    SeasonEnd() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(11000);
        LobbyEventData& summer = save->LobbyEventLocal->GetOrAddData("Summer_0");
        summer.EventPoint = 300;
        // An hour in the past already when the game starts, so the exchange is due at start-up.
        summer.EventEndTime = DateTime::Now().AddHours(-1);
    }
};

TEST_F(SeasonEnd, TurnsTheLeftoverPointsIntoCoinsOnceAfterARestart) {
    // Read from the save before the start, because the exchange happens during StartOn and a later
    // reading would include its coins.
    const int energy = save->Energy.Value(), gold = save->Gold.Value();
    Openings end("SummerEnd");
    game.StartOn(*save);
    EXPECT_EQ(end.Take(), 1);
    EXPECT_EQ(User().LobbyEventLocal->GetEventPoint("Summer_0").Value(), 0);
    // The 300 points left over pay 150 gold, and 50 energy comes with them.
    EXPECT_EQ(User().Gold.Value(), gold + 150);
    EXPECT_EQ(User().Energy.Value(), energy + 50);

    game.Restart();
    game.Settle();
    EXPECT_EQ(end.Take(), 0) << "not shown again";
    // A second exchange would show here as 300 more than the start instead of 150.
    EXPECT_EQ(User().Gold.Value(), gold + 150);
}

TEST_F(SeasonEnd, ItsCollectButtonWaitsForTheExchangeAndThenCloses) {
    // Loaded without StartOn, and the loop below clears the greetings itself. That lets the test
    // meet the popup in its first moments, while the button is still hidden.
    game.Load(Json::Parse(save->Serialize()));
    // The season's dialogue and other greetings may come first; they are put away.
    game.Until(
        [&] {
            // Back is held off as soon as the end popup is the last view. Otherwise the loop could
            // dismiss the very popup it waits for.
            if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            else if (!UIViewController::CheckLastView("SummerEnd") && !game.Get<UIViewController>().IsEmpty())
                game.Back();
            game.Wait(0.1f);
            return game.Shown("ViewSummerEnd");
        },
        "the end popup");
    EXPECT_FALSE(game.Shown("ViewSummerEnd/collect")) << "hidden while the points turn into coins";
    game.Until("ViewSummerEnd/collect");
    EXPECT_EQ(game.Text("ViewSummerEnd/text_Coin"), "150");
    EXPECT_EQ(game.Text("ViewSummerEnd/text_EventPoint"), "300") << "the points exchanged stay in sight";
    game.Tap("ViewSummerEnd/collect");
    game.UntilGone("ViewSummerEnd");
}

/// The market's notice, a month before the seasons' window opens on New Year's Day.
struct SpringNotice : BoardJourney {
    SpringNotice() {
        // The clock is set before the game starts, so start-up already falls within the time of
        // the notice.
        Calendar::UseVirtual(DateTime(2025, 12, 31, 12, 0, 0));
        save->FirstAccessDate = DateTime(2025, 12, 1);
        save->Quest->Completed.Add(6030);
    }
};

TEST_F(SpringNotice, CountsDownAndClosesItselfWhenTheSeasonStarts) {
    Openings notice("SpringNotice");
    game.StartOn(*save);
    EXPECT_EQ(notice.Take(), 1) << "announced at start-up";
    ASSERT_TRUE(game.Shown("notice_Spring_0"));
    // Noon leaves twelve hours to midnight, and by now a little of that has passed, so the hours
    // read 11.
    EXPECT_TRUE(game.Text("notice_Spring_0/timerText").starts_with("11h")) << "the button counts down too";

    // Stops five seconds short of the start, which leaves time to open the notice; the six seconds
    // of waiting then carry it past midnight.
    Calendar::Jump(DateTime(2026, 1, 1) - DateTime::Now() - TimeSpan::FromSeconds(5));
    game.Tap("notice_Spring_0");
    game.Until("ViewSpringNotice");
    game.Wait(6);
    EXPECT_FALSE(game.Shown("ViewSpringNotice")) << "closed at the start";
}

}  // namespace
}  // namespace orvale
