/*
 * Follows the event's dates into two other controllers, the quest list and the piggy bank offers.
 * Both are queried afresh after each move of the virtual clock, so one running game is seen before
 * and after a change.
 */
#include "PeriodicalFixture.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/quests/QuestController.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

using Callers = PeriodicalRules;

DateTime May(int day, int hour = 12) { return {2022, 5, day, hour, 0, 0}; }

TEST_F(Callers, TheQuestListHasTheWeeklyPassRowOnlyWhileAPassRuns) {
    const auto passRows = [this] {
        return std::ranges::count_if(
            game->Resolve<QuestController>().GetSortProgresses(false),
            [](const QuestProgressPtr& row) { return row->As<PeriodicalEventProgressVisible>() != nullptr; });
    };
    // Passes run Monday to Friday. 8 May 2022 is a Sunday, so the season is open but no pass runs
    // until the 9th.
    StartAt(May(8));
    EXPECT_EQ(passRows(), 0);
    MoveTo(May(9));
    EXPECT_EQ(passRows(), 1);
    // The skipped week has no pass.
    MoveTo(May(17));
    EXPECT_EQ(passRows(), 0);
}

TEST_F(Callers, APiggyBankKeyedToAPeriodicalEventIsOfferedOnlyDuringThatEvent) {
    Season("Garden_0|20220502|20220529|1|5||\nGarden_1|20220530|20220630|1|5||");
    Design::Install("Shop_InAppDesign",
                    "Key|TabID|PurchaseType|SaleTypes|PeriodicalEventKeyList\n"
                    "Any|GardenPiggyBank|IA|PiggyBank|\n"
                    "First|GardenPiggyBank|IA|PiggyBank|Garden_0\n"
                    "Second|GardenPiggyBank|IA|PiggyBank|Other_0;Garden_1");
    // Must be set before StartAt, which calls it on the new container just before Initialize.
    moreBindings = [](Container& game) {
        game.Bind<ScreenController>();
        game.Bind<PiggyBankController>();
    };
    const auto offered = [this] { return game->Resolve<PiggyBankController>().GetAvailablePiggyBankList(); };
    StartAt(May(10));
    // An empty event list means no restriction, so "Any" is offered in both seasons. "Second"
    // lists two keys separated by a semicolon, and one match is enough.
    EXPECT_EQ(offered(), (std::vector<std::string>{"Any", "First"}));
    MoveTo(May(31));
    EXPECT_EQ(offered(), (std::vector<std::string>{"Any", "Second"}));
}

}  // namespace
}  // namespace orvale
