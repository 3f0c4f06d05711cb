/*
 * Checks how points come in and go out: which events a gain reaches, when the multiplier applies,
 * how store products and flowers are credited and when spending is refused. The controller picks
 * events by their dates and earn categories, changes the balance in the record and sends a message
 * with the event's key. The fixture collects these keys, so a test can check who was told and in
 * which order. Halloween and Christmas run on the starting day, while Spring opens only in March
 * 2022.
 */
#include "LobbyEventFixture.h"
#include "engine/core/MessageBus.h"
#include "game/lobby_event/LobbyEventMessages.h"

namespace orvale {
namespace {

class LobbyEventPoints : public LobbyEventFixture {
protected:
    LobbyEventPoints() {
        // Halloween and Christmas take the same earn types and differ in their factor, 1.5 against
        // 2, so a gain credited with the wrong event's multiplier shows in the balance.
        Events(
            "Halloween_0|EventPoint||9;7|0|1.5|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Christmas_0|EventPoint||9;7|0|2|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Spring_0|EventPass||0|0|2|30|60|20220301|20221231|20220404|20220301|20220410\n");
        MessageBus::Receive<LobbyEventPointEarnedMsg>().Subscribe(
            _life, [this](const auto& msg) { messages.push_back(msg.Key); });
    }

    // A negative number of minutes stands for a multiplier that has already run out.
    void RunMultiplier(const std::string& key, int minutes) {
        Local().SetMultipleEndTime(key, AppUtils::GetGameTime().AddMinutes(minutes));
    }

    std::vector<std::string> messages;

private:
    // Declared after `messages`, so it is destroyed before the list that the subscription fills.
    Lifetime _life;
};

TEST_F(LobbyEventPoints, AGainGoesToEveryRunningEventThatTakesItsCategory) {
    Controller().AddCurrentEventPoint(5, 0, {}, EventPointEarnedCategory::Merge_Item);
    EXPECT_EQ(Points("Halloween_0"), 5);
    EXPECT_EQ(Points("Christmas_0"), 5);
    EXPECT_EQ(Points("Spring_0"), 0) << "not running";
    EXPECT_EQ(messages, (std::vector<std::string>{"Halloween_0", "Christmas_0"}));

    Controller().AddCurrentEventPoint(3, 0, {}, EventPointEarnedCategory::Farm_Task);
    EXPECT_EQ(Points("Halloween_0"), 5) << "a category that neither takes";
}

TEST_F(LobbyEventPoints, TheMultiplierTruncatesItsProductAndEndsWithItsTime) {
    RunMultiplier("Halloween_0", 10);
    // The product is 4.5 and 4 points are credited.
    Controller().AddCurrentEventPoint(3, 0, {}, EventPointEarnedCategory::Merge_Item);
    EXPECT_EQ(Points("Halloween_0"), 4) << "1.5 x 3";
    EXPECT_EQ(Points("Christmas_0"), 3) << "its own multiplier does not run";

    // One minute past the end of the multiplier, so the next gain counts as a plain 3 and the
    // balance becomes 4 + 3 = 7.
    Calendar::Jump(TimeSpan::FromMinutes(11));
    Controller().AddCurrentEventPoint(3, 0, {}, EventPointEarnedCategory::Merge_Item);
    EXPECT_EQ(Points("Halloween_0"), 7);
}

TEST_F(LobbyEventPoints, APassEventShowsNothingForNothing) {
    // On this day Spring runs and Christmas is over, yet only Christmas sends a message for zero
    // points. The kind of event decides here, not its dates.
    At(DateTime(2022, 3, 5));
    Controller().AddEventPoint("Spring_0", 0, 0, {}, EventPointEarnedCategory::ETC);
    Controller().AddEventPoint("Christmas_0", 0, 0, {}, EventPointEarnedCategory::ETC);
    EXPECT_EQ(messages, (std::vector<std::string>{"Christmas_0"}));
}

TEST_F(LobbyEventPoints, ALobbyProductPaysItsSeasonUnmultipliedEvenWhenItDoesNotRun) {
    Design::Install("Shop_InAppDesign",
                    "Key|InAppKey\nSpringPackage_299|br_package_lobby_299\n"
                    "CoinPack|br_coin_499");
    RunMultiplier("Halloween_0", 10);
    // Spring is credited although its dates begin months after the clock's day, and Halloween gets
    // nothing although it runs with an active multiplier.
    Controller().JustAddCurrentEventPoint("br_package_lobby_299", 30);
    EXPECT_EQ(Points("Spring_0"), 30);
    EXPECT_EQ(Points("Halloween_0"), 0);
    EXPECT_FALSE(LobbyEventController::IsApplyMultiple("Spring_0", "br_package_lobby_299"));

    // The multiplier runs during both purchases: the first gives 10 x 1.5 = 15, the second adds a
    // plain 10 and makes 25.
    Controller().JustAddCurrentEventPoint("br_coin_499", 10);
    EXPECT_EQ(Points("Halloween_0"), 15) << "an ordinary store product takes the multiplier";
    Controller().JustAddCurrentEventPoint("", 10);
    EXPECT_EQ(Points("Halloween_0"), 25) << "a purchase with coins never does";
}

TEST_F(LobbyEventPoints, TheMultipliersStateFollowsTheTimeLeft) {
    DateTime end;
    // The rows add 30 minutes at a time up to 60. With 20 minutes left a whole addition fits, 20 +
    // 30 = 50; with 40 left it does not, as 70 is over the cap.
    const struct {
        int minutesAhead;
        MultipleType state;
    } cases[] = {{-1, MultipleType::Free}, {20, MultipleType::FreePlus}, {40, MultipleType::Full}};
    for (const auto& c : cases) {
        RunMultiplier("Halloween_0", c.minutesAhead);
        EXPECT_EQ(Controller().GetCurrentMultipleType("Halloween_0", end), c.state) << c.minutesAhead;
    }
}

TEST_F(LobbyEventPoints, FlowerPointsCountTheEventsOwnFlower) {
    // Replaces the fixture's table with one that has two more columns, before the controller is
    // first built.
    Design::Install(
        "LobbyEventDesign",
        std::string(EventColumns) + "|FlowerItemKey|FlowerItemPoint\n" +
            "Halloween_0|EventPoint||3|0|1|30|60|20211001|20211231|20211104|20211001|20211110|huaquan_03|10\n"
            "Christmas_0|EventPoint||3|0|1|30|60|20211001|20211231|20211104|20211001|20211110|lazhu_01|10\n");
    // The flower is Halloween's own, so its row's value counts: 3 flowers x 10 = 30. Christmas
    // names another flower and falls back on the points passed in, 2 x 3 = 6.
    Controller().AddCurrentFlowerEventPoint(2, 3, ItemType::huaquan_03, 0, {},
                                            EventPointEarnedCategory::FlowerBoard_Task);
    EXPECT_EQ(Points("Halloween_0"), 30);
    EXPECT_EQ(Points("Christmas_0"), 6);
}

TEST_F(LobbyEventPoints, SpendingRefusesAShortBalanceWhole) {
    Local().AddEventPoint("Christmas_0", 99);
    // One point short, and nothing is taken, not even the 99 that are there. Spending the exact
    // balance is allowed and leaves 0.
    EXPECT_FALSE(Controller().UseEventPoint("Christmas_0", 100, "Row", EventPointSpentCategory::Decorate_Lobby));
    EXPECT_EQ(Points("Christmas_0"), 99);
    EXPECT_TRUE(Controller().UseEventPoint("Christmas_0", 99, "Row", EventPointSpentCategory::Decorate_Lobby));
    EXPECT_EQ(Points("Christmas_0"), 0);
}

}  // namespace
}  // namespace orvale
