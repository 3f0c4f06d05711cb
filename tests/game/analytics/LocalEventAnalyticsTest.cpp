/*
 * Checks the reports about timed events: their hours, day counts, coins, buttons and spellings.
 * The fixture collects each GeneralEvent from the message bus under its name, and a test puts an
 * event into the save, logs and reads the latest report back. Most values come from the state of
 * the save at the moment of logging, so it has to be filled in before the call. Times are set
 * relative to the game clock, which lets the tests run on any date.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/EventParameters.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Analytics = AnalyticsController;

/// A save that holds the lemon grove, opened `hoursAgo` hours before now, with no game around it.
struct LocalEventAnalytics : testing::Test {
    LocalEventAnalytics() {
        save->Init();
        MessageBus::Receive<GeneralEvent>().Subscribe(
            scope, [this](const GeneralEvent& event) { general[event.Name].push_back(event.Parameters); });
        // Gives the order that the tests log its 7 event coins, the value read back as
        // TASK_EVENTCOIN.
        Design::Install("EventQuestLemonTreeDesign", "Key|Id|RewardEventCoin\n100000|100000|7");
    }
    // Fills in just the key and the times of a 72-hour run. Up to 72 hours ago the event is still
    // open; finished orders and past runs are left to the test.
    void HoldLemon(double hoursAgo) {
        EventDataLocal& event = *save->EventDataLocal;
        event.EventKey = "Lemon";
        event.OpenTime = AppUtils::GetGameTime().AddHours(-hoursAgo);
        event.EndTime = event.OpenTime.Value().AddHours(72);
    }
    // at() throws when no such event has arrived. The reference points into the list, so it may be
    // used only until the next event of that name is logged.
    const Json& Last(const std::string& name) { return general.at(name).back(); }

    std::shared_ptr<UserData> save = UserData::Parse();
    std::map<std::string, std::vector<Json>> general;
    // Ends before the map above it, which the subscription writes to.
    Lifetime scope;
};

TEST_F(LocalEventAnalytics, EventHoursCountFromTheOpeningAndAreZeroWithoutARun) {
    // No event is held yet, so there is no opening time to count from, and both fields must be 0.
    Analytics::LogEvent_CITYEVENT_ENDLOG("CityMan");
    EXPECT_EQ(Last("CITYEVENT_ENDLOG")["EVENT_TIME"], 0);
    EXPECT_EQ(Last("CITYEVENT_ENDLOG")["EVENT_DAY"], 0);

    HoldLemon(30.5);
    Analytics::LogEvent_EVENT_TASK(MergeBoardIdent::LemonTree, 100000);
    EXPECT_EQ(Last("EVENT_TASK")["EVENT_TIME"], 30);
    // EVENT_DAY carries whole hours too, despite its name: 30.5 hours give 30 in both fields and
    // not 1 day.
    EXPECT_EQ(Last("EVENT_TASK")["EVENT_DAY"], 30);
}

TEST_F(LocalEventAnalytics, AnOrderTellsItsCoinsAndHowManyOrdersTheRunHasDone) {
    HoldLemon(1);
    // One finished order in the current run gives TASK_SEQUENCE 1. The two past runs come from the
    // detail record of the same key and are reported apart from it.
    save->EventDataLocal->Quest->Completed.Add(100000);
    // The test creates the record itself, because PastCompleteCount is set through the pointer on
    // the next line.
    save->EventDataLocal->DetailLocals["Lemon"] = std::make_shared<EventDataDetailLocal>();
    save->EventDataLocal->DetailLocals["Lemon"]->PastCompleteCount = 2;
    Analytics::LogEvent_EVENT_TASK(MergeBoardIdent::LemonTree, 100000);
    const Json& event = Last("EVENT_TASK");
    EXPECT_EQ(event["CATEGORY"], 100000);
    EXPECT_EQ(event["TASK_EVENTCOIN"], 7);
    EXPECT_EQ(event["TASK_SEQUENCE"], 1);
    EXPECT_EQ(event["EVENT_PAST"], 2);
    EXPECT_EQ(event["DID_PLAYER_EVER_PAY"], "NO");
}

TEST_F(LocalEventAnalytics, TheEndOfARunTellsTheCountAndTheCoinsLeft) {
    // The amount is read from the save when the report is made, while the count of 3 is passed in
    // by the caller.
    save->EventCoin = 35;
    Analytics::LogEvent_EVENT_CURRENCY("Lemon", 3);
    const Json& event = Last("EVENT_CURRENCY");
    EXPECT_EQ(event["EVENT_COUNT"], 3);
    EXPECT_EQ(event["AMOUNT"], 35);
    EXPECT_EQ(event["EVENT_KEY"], "Lemon");
    // Only its presence is checked, as the value belongs to the save and not to this test.
    EXPECT_TRUE(event.Find("UID"));
}

TEST_F(LocalEventAnalytics, EnumsAreSpelledAsTheReportsExpect) {
    using namespace AnalyticsTexts;
    // Casts such as 9, 7 and 5 stand for values outside the enum, and each function has its own
    // answer for them: "CLOSE", "None" and "ETC". FlowerPlanting shows that a named value can also
    // end in the fallback. Most names get a space, but "MissionGame" does not.
    const std::pair<std::string, const char*> cases[] = {
        {GetCityEventButtonStr(CityEventButton::Oneday), "1day"},
        {GetCityEventButtonStr(CityEventButton::Threeday), "3day"},
        {GetCityEventButtonStr(static_cast<CityEventButton>(9)), "CLOSE"},
        {GetCityEventOncePopupStr(CityEventOncePopup::RED), "RED"},
        {GetCityEventOncePopupStr(static_cast<CityEventOncePopup>(7)), "None"},
        {GetEventPointEarnedStr(EventPointEarnedCategory::Lemon_Task), "Lemon Task"},
        {GetEventPointEarnedStr(EventPointEarnedCategory::FlowerPlanting), "ETC"},
        {GetEventPointEarnedStr(EventPointEarnedCategory::Get_Gift), "Get Gift"},
        {GetEventPointEarnedStr(EventPointEarnedCategory::MissionGame), "MissionGame"},
        {GetEventPointSpentStr(EventPointSpentCategory::Decorate_Lobby), "Decorate Lobby"},
        {GetEventPointSpentStr(static_cast<EventPointSpentCategory>(5)), "ETC"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(LocalEventAnalytics, TheEndPopupTellsWhichButtonClosedIt) {
    // The key passed in is reported as it is; the save needs to hold no such event.
    Analytics::LogEvent_CITYEVENT_ENDPOPUP("Fortress", CityEventButton::ADS);
    EXPECT_EQ(Last("CITYEVENT_ENDPOPUP")["CATEGORY"], "ADS");
    EXPECT_EQ(Last("CITYEVENT_ENDPOPUP")["EVENT_KEY"], "Fortress");
    Analytics::LogEvent_CITYEVEMT_ONCEPOPUP("CityMan", CityEventOncePopup::GREEN);
    EXPECT_EQ(Last("CITYEVEMT_ONCEPOPUP")["CATEGORY"], "GREEN");
}

TEST_F(LocalEventAnalytics, RetentionCountsCalendarDaysNotHours) {
    // Started at 23:00 yesterday; an hour and a half later it is one day on.
    const DateTime start = AppUtils::GetFlooredGameTime_Day().AddHours(-1);
    // The span is negative when it is already later than 00:30, and then takes the calendar back.
    // Either way it is half past midnight afterwards, 1.5 hours after the start, which whole days
    // of 24 hours would count as 0.
    Calendar::Jump(AppUtils::GetFlooredGameTime_Day().AddMinutes(30) - AppUtils::GetGameTime());
    EXPECT_EQ(Analytics::GetEventStartDays(start), 1);

    auto lobby = std::make_shared<LobbyEventData>();
    lobby->EventKey = "Spring_0";
    lobby->EventStartTime = start;
    // The report finds the start time in the save by the event key, so the entry must be stored
    // under the same key that is logged.
    save->LobbyEventLocal->LobbyEventDatas.Set("Spring_0", lobby);
    Analytics::LogEvent_EVENT_POINT_EARNED("Spring_0", 12, 2040, EventPointEarnedCategory::Main_Task);
    // Same start as above, so the lookup through the save must also give 1.
    EXPECT_EQ(Last("EVENT_POINT_EARNED")["EVENT_RETENTION"], 1);
    EXPECT_EQ(Last("EVENT_POINT_EARNED")["CATEGORY"], "Main Task");
    EXPECT_EQ(Last("EVENT_POINT_EARNED")["QUEST_ID"], 2040);
}

TEST_F(LocalEventAnalytics, AStoryQuestClearTellsItsRetentionOnlyForTheHeldEvent) {
    HoldLemon(50);
    Analytics::LogEvent_STORY_EVENT_QUEST_CLEAR("Lemon", 5);
    EXPECT_EQ(Last("STORY_EVENT_QUEST_CLEAR")["QUEST_ID"], 5);
    EXPECT_TRUE(Last("STORY_EVENT_QUEST_CLEAR").Find("EVENT_RETENTION"));
    Analytics::LogEvent_STORY_EVENT_QUEST_CLEAR("CityMan", 5);
    // The save holds Lemon and not CityMan, so there is no start to count from. The field is left
    // out rather than sent as 0.
    EXPECT_FALSE(Last("STORY_EVENT_QUEST_CLEAR").Find("EVENT_RETENTION"));
}

TEST_F(LocalEventAnalytics, FlowerEventsTellTheOpenFactoriesAndTheirEvent) {
    Analytics::LogEvent_EVENT_FLOWER_GET_GIFT("hua_baihe_02", 2, "Flower");
    const Json& gift = Last("EVENT_FLOWER_GET_GIFT");
    EXPECT_EQ(gift["EVENT_KEY"], "Flower");
    EXPECT_TRUE(gift.Find("FACTORY"));
    // The gift report names the factories but has no place, so the key itself must be missing, not
    // merely empty.
    EXPECT_FALSE(gift.Find("WHERE"));

    Analytics::LogEvent_EVENT_FLOWER_BOOSTER("Spring_0");
    const Json& booster = Last("EVENT_FLOWER_BOOSTER");
    EXPECT_EQ(booster["DID_PLAYER_EVER_PAY_SEED"], "NO") << "only the autumn and winter flowers have seeds";
    EXPECT_EQ(booster["BOOSTER_COUNT"], 0);
    EXPECT_EQ(booster["EVENT_RETENTION"], 0) << "an event that the save does not know started today";
}

}  // namespace
}  // namespace orvale
