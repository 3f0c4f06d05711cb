/*
 * Plays the guild's weekly bingo from the town's button to the popup that ends the card, with the
 * server inside the process. The fixture fixes the calendar on a Tuesday and founds the guild;
 * tests that need the end of the card move the calendar to Sunday. Deliveries go from the main
 * board's items through the selected square to the card, and show in the card's static data and in
 * the player's save. Outages are simulated either by the offline setting or by a fault in the
 * network, and both are lifted within the test.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/core/Clock.h"

#include <cstdlib>
#include "engine/ui/Toggle.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoOverPopup.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A player who founds a guild on a Tuesday, while the week's bingo card runs on the in-process server.
struct GuildBingoJourney : testing::Test {
    GuildBingoJourney() {
        // The date comes before the guild, so that everything the founding loads already belongs
        // to this week.
        Calendar::UseVirtual(DateTime(2026, 3, 3, 12, 0, 0));
        FoundGuild(game, "Bingo Fan", "Bingo Pals");
        game.CloseViews();
    }
    // A failed ASSERT leaves the test at once, perhaps while offline is still on; putting it back
    // here keeps the setting from reaching the next test.
    ~GuildBingoJourney() override { Settings::Override("offline", false); }

    // Asked for anew on each call, so that no test holds a reference to the save across a restart.
    UserData& Save() { return game.Get<UserData>(); }
    std::shared_ptr<MergeBoardLocal> Board() { return Save().FindBoard(MergeBoardIdent::Main); }
    /// Fills empty cells of the main board with `count` items of the type.
    void Give(ItemType type, int count) { GiveOnEmptyCells(*Board(), type, count); }
    // Also false when the bingo popup is not open.
    bool TabIsOn(std::string_view tab) {
        const auto popup = UIViewController::CheckView<GuildBingoPopup>("GuildBingo");
        return popup && popup->GetNode()->FindDeep(tab)->GetComponent<Toggle>()->IsOn();
    }
    // The reference points into the card held now. A later reading replaces that card, so call
    // this again rather than keep the result.
    const GuildBingoData::MissionInfo& FirstCell() { return GuildBingoPopup::BingoData->missionInfo->front(); }

    Driver game;
};

TEST_F(GuildBingoJourney, ADeliveryTakesTheGoalItemsAndOfflineTakesNothing) {
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("ViewGuildBingo"));
    ASSERT_TRUE(GuildBingoPopup::BingoData);
    const auto type = *EnumFromName<ItemType>(FirstCell().goal_id);
    const int need = FirstCell().goal_cnt;
    const int before = GuildBingoPopup::GetMainBoardItemCount(type);
    // Tops the board up to two more than a delivery takes. If the square asks for 3 and 1 is
    // there, 4 are given and 5 lie on the board; a delivery then leaves 2, which shows that it
    // takes the asked count and not everything.
    Give(type, need + 2 - before);
    ASSERT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), need + 2);

    game.Tap("bingoCell0");
    game.Wait(0.5f);
    Settings::Override("offline", true);
    game.Tap("bingoSend");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewDialog")) << "the network dialog";
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), need + 2) << "nothing is taken offline";
    EXPECT_FALSE(Save().Guild->BingoData.isEventParticipated);
    game.Tap("ViewDialog/buttonOK");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shown("ViewGuildBingo")) << "a failed delivery keeps the card open";

    Settings::Override("offline", false);
    game.Tap("bingoCell0");
    game.Wait(0.5f);
    game.Tap("bingoSend");
    game.Wait(1);
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 2);
    EXPECT_EQ(FirstCell().submit_count, 1);
    EXPECT_GT(Save().BingoMyPoint.Value(), 0);
    EXPECT_TRUE(Save().Guild->BingoData.isEventParticipated);
    EXPECT_TRUE(game.Shown("bingoCell0/animSubmitPoint")) << "the points earned rise from the cell";
}

TEST_F(GuildBingoJourney, AfterTheEndTheNextStartOffersWhatIsLeftOnce) {
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    const auto type = *EnumFromName<ItemType>(FirstCell().goal_id);
    Give(type, FirstCell().goal_cnt);
    game.Tap("bingoCell0");
    game.Wait(0.5f);
    game.Tap("bingoSend");
    game.Wait(1);
    // The rest of the test is about a player who took part, so there is no point in going on
    // without this.
    ASSERT_TRUE(Save().Guild->BingoData.isEventParticipated);

    // Sunday: the card is over but still served.
    Calendar::UseVirtual(DateTime(2026, 3, 8, 12, 0, 0));
    game.Restart();
    game.UntilPast("ViewGuildBingoOver");
    // Pictures are taken only when BINGO_SHOTS is set in the environment; no check depends on
    // them.
    if (std::getenv("BINGO_SHOTS")) game.Shot("/tmp/gb_over.png");
    // The popup has one button for taking what is left and another for merely closing. Either way
    // it must go away and be remembered as shown.
    if (game.Shown("bingoOverClaim")) game.Tap("bingoOverClaim");
    else game.Tap("bingoOverOk");
    game.UntilGone("ViewGuildBingoOver");
    EXPECT_TRUE(Save().Guild->BingoData.isEndPopupShowed);

    game.Restart();
    // An absence gives nothing to wait for, so the popup gets a fixed time in which it could have
    // come.
    game.Wait(5);
    EXPECT_FALSE(game.Shown("ViewGuildBingoOver")) << "offered once";
}

TEST_F(GuildBingoJourney, TheCardOpenedDuringAnOutageStaysAndIsReadAgainOnceTheServerAnswers) {
    game.Until("guildBingoButton");
    // Kept to tell a new reading from the old card: the comparison is of pointers, so a card read
    // again counts as new even when its contents are the same.
    const auto before = GuildBingoPopup::BingoData;
    ASSERT_TRUE(before);
    // The fault starts only after the card has been loaded, so that there is a card to keep
    // through the outage.
    Network::SimulateFault(BackendFault::Down);
    game.Tap("guildBingoButton");
    game.Wait(5);
    ASSERT_TRUE(game.Shown("ViewDialog")) << "the player is told";
    game.Tap("ViewDialog/buttonOK");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewGuildBingo")) << "the card stays open";
    EXPECT_EQ(GuildBingoPopup::BingoData, before);

    // Nothing is tapped again: the card asks by itself, on the wall clock's waits.
    Network::SimulateFault(BackendFault::None);
    // The limit is measured in real time because the card's own waits are. After 40 seconds the
    // loop gives up and the check below fails.
    const double start = Clock::RealTime();
    while (GuildBingoPopup::BingoData == before && Clock::RealTime() - start < 40) game.Wait(0.5f);
    EXPECT_NE(GuildBingoPopup::BingoData, before) << "the card read again";
    EXPECT_TRUE(game.Shown("ViewGuildBingo"));
    EXPECT_TRUE(game.Shown("bingoCell0"));
}

TEST_F(GuildBingoJourney, TheEndOfTheCardOpenedDuringAnOutageReadsAgainOnceTheServerAnswers) {
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    Give(*EnumFromName<ItemType>(FirstCell().goal_id), FirstCell().goal_cnt);
    game.Tap("bingoCell0");
    game.Wait(0.5f);
    game.Tap("bingoSend");
    game.Wait(1);
    ASSERT_TRUE(Save().Guild->BingoData.isEventParticipated);
    game.CloseViews();

    // Sunday: the card is over, and the end's popup opens while the server is away, knowing neither the card nor
    // the ranking.
    Calendar::UseVirtual(DateTime(2026, 3, 8, 12, 0, 0));
    // The delivery above left a loaded card and perhaps a ranking in static data. Both are
    // dropped, and the server is taken down, before the popup opens; otherwise it would have
    // something to show.
    GuildBingoPopup::SetGuildBingoData(nullptr);
    GuildBingoPopup::SetGuildBingoRankData(nullptr);
    Network::SimulateFault(BackendFault::Down);
    // Opened directly, without the restart that would normally offer it, so that the outage covers
    // its very first reading.
    const auto over = UIViewController::ShowView<GuildBingoOverPopup>("GuildBingoOver", {false});
    ASSERT_TRUE(over);
    over->ShowAsync([] {});
    game.Until("ViewDialog");
    game.Tap("ViewDialog/buttonOK");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuildBingoOver"));
    EXPECT_TRUE(game.Shown("bingoOverOk")) << "only to close, while nothing is known";
    // The end must not be marked as shown while it is unknown what the player could still take.
    EXPECT_FALSE(Save().Guild->BingoData.isEndPopupShowed);

    // Nothing is tapped again: the popup reads by itself, and offers what is left.
    Network::SimulateFault(BackendFault::None);
    const double start = Clock::RealTime();
    // Both readings are needed, so the loop goes on while either the card or the ranking is
    // absent.
    while (!(GuildBingoPopup::BingoData && GuildBingoPopup::RankData) && Clock::RealTime() - start < 40)
        game.Wait(0.5f);
    game.Wait(1);
    ASSERT_TRUE(GuildBingoPopup::BingoData && GuildBingoPopup::RankData) << "read again";
    ASSERT_TRUE(game.Shown("ViewGuildBingoOver"));
    EXPECT_TRUE(game.Shown("bingoOverClaim") || Save().Guild->BingoData.isEndPopupShowed)
        << "what is left is offered, or the end is known to leave nothing";
    if (game.Shown("bingoOverClaim")) {
        game.Tap("bingoOverClaim");
        game.UntilGone("ViewGuildBingoOver");
        EXPECT_TRUE(Save().Guild->BingoData.isEndPopupShowed);
    }
}

TEST_F(GuildBingoJourney, TheBoardsBingoButtonOpensTheCardOnTheItemsSquare) {
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    // A copy: the card is read again as it opens anew.
    const GuildBingoData::MissionInfo cell = (*GuildBingoPopup::BingoData->missionInfo)[5];
    const auto type = *EnumFromName<ItemType>(cell.goal_id);
    game.Back();
    game.Wait(0.5f);
    // Written into the board's data before the board opens, replacing whatever lay there, so the
    // tap on "0,0" selects this very item.
    Board()->BoardItems(0, 0) = MergeItemLocalFactory::CreateDefault(type);
    game.OpenBoard();
    game.Settle();
    game.Tap("0,0");
    game.Wait(0.5f);
    if (std::getenv("BINGO_SHOTS")) game.Shot("/tmp/gb_board.png");
    ASSERT_TRUE(game.Shown("bingoButton"));
    game.Tap("bingoButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("ViewGuildBingo"));
    const auto popup = UIViewController::CheckView<GuildBingoPopup>("GuildBingo");
    ASSERT_TRUE(popup && popup->SelectedMission());
    // Compared by item and not by square: the item was taken from square 5, but an earlier square
    // may ask for the same one and is then the one selected.
    EXPECT_EQ(popup->SelectedMission()->goal_id, cell.goal_id) << "the first square that asks for the item";
    // The panel says how many a delivery takes: with fewer, its find button led back to the same item.
    const int held = GuildBingoPopup::GetMainBoardItemCount(type), need = popup->SelectedMission()->goal_cnt;
    if (std::getenv("BINGO_SHOTS")) game.Shot("/tmp/gb_card.png");
    // With 1 held of 3 needed the text reads "On the board: 1 of 3" and only the find button
    // shows; from 3 on, only the send button does.
    EXPECT_EQ(game.Text("bingoHeld"), Format("On the board: {0} of {1}", held, need));
    EXPECT_EQ(game.Shown("bingoSend"), held >= need);
    EXPECT_EQ(game.Shown("bingoFind"), held < need);
}

// The town's bingo button opens the card at a press where it is drawn, at every size of window: at 800x720 three
// presses of three did nothing.
TEST_F(GuildBingoJourney, APressWhereTheTownsButtonIsDrawnOpensTheCardAtEverySize) {
    game.Until("guildBingoButton");
    for (const auto& [width, height] :
         {std::pair{800, 720}, {540, 720}, {1024, 741}, {540, 768}, {540, 960}, {1920, 1080}, {800, 720}}) {
        const std::string where = Format("{0}x{1}", width, height);
        game.App().Resize(width, height);
        game.Wait(3);
        int opened = 0;
        for (int press = 0; press < 3; ++press) {
            // Located again for each press, since a new window size can move the button.
            game.Press(game.Locate("guildBingoButton"));
            game.Wait(1.5f);
            if (std::getenv("BINGO_SHOTS")) game.Shot(Format("/tmp/gb_press_{0}_{1}.png", where, press));
            if (game.Shown("ViewGuildBingo")) ++opened;
            // Each press has to start from the town with no view open, or a card left from the
            // press before would be counted again.
            game.CloseViews();
            game.Wait(1);
        }
        EXPECT_EQ(opened, 3) << where;
    }
}

TEST_F(GuildBingoJourney, TheGuideOpensFromTheCardAndTheRankingListsThePlayer) {
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    // The step moves on with what the player does: 1 once the card was opened from the town, 2
    // once the guide was opened from the card.
    EXPECT_EQ(Save().Guild->BingoData.tutorialStep, 1) << "the first tap on the city's button";
    game.Tap("btnTutorial");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewGuideGuildBingo"));
    EXPECT_EQ(Save().Guild->BingoData.tutorialStep, 2);
    game.Tap("guideBingoOk");
    game.Wait(1);
    game.Tap("bingoTabRank");
    game.Wait(2);
    EXPECT_TRUE(game.Shown("UIItem_BingoRank0"));
    EXPECT_TRUE(TabIsOn("bingoTabRank"));

    // A swipe turns the pages as the tabs do, and snaps onto one.
    const Vec2 middle = game.Locate("bingoPages");
    // A drag of 300 to the right turns from the ranking back to the card, and the same drag to the
    // left returns to the ranking.
    game.Drag(middle - Vec2{150, 0}, middle + Vec2{150, 0});
    game.Wait(2);
    EXPECT_TRUE(TabIsOn("bingoTabCard"));
    // Checked as well as the other tab, so that two tabs lit at once would fail.
    EXPECT_FALSE(TabIsOn("bingoTabRank"));
    game.Drag(middle + Vec2{150, 0}, middle - Vec2{150, 0});
    game.Wait(2);
    EXPECT_TRUE(TabIsOn("bingoTabRank"));
}

}  // namespace
}  // namespace orvale
