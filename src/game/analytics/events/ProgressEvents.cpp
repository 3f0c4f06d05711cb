// A new player's funnel, and the marketing milestones.
#include "engine/base/KeyValueStore.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

// Holds 0 after the first look and 1 after a later one that finds 0, so a stored 0 still counts as
// a first play.
constexpr const char* FirstPlayKey = "IsFirstPlay";
constexpr int MilestoneLevel = 6;
// Must stay in descending order: SendMilestones stops at the first amount that was reached, which
// is then the highest.
constexpr int SpendingMilestones[] = {200, 150, 100, 50, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

constexpr std::pair<int, FirstProgress_V2> QuestSteps[] = {
    {1000, FirstProgress_V2::Quest_Finished_1000}, {1040, FirstProgress_V2::Quest_Finished_1040},
    {1060, FirstProgress_V2::Quest_Finished_1060}, {1070, FirstProgress_V2::Quest_Finished_1070},
    {1150, FirstProgress_V2::Quest_Finished_1150}, {2040, FirstProgress_V2::Quest_Finished_2040},
    {2070, FirstProgress_V2::Quest_Finished_2070}, {3000, FirstProgress_V2::Quest_Finished_3000}};

bool isFirstPlay = false;
// The constant exists only so that the callback is registered during static initialisation;
// nothing reads it.
const bool resetRegistered = OnEngineReset([] { isFirstPlay = false; });

// With a save loaded, a step goes out once, because its number is recorded before the event is
// sent. Without a save nothing can be recorded, so a repeated step is sent again.
void RecordStep(FirstProgress_V2 step) {
    // The answer is dropped; the call is made for what it writes to the preferences and to the
    // save.
    AnalyticsController::IsFirstPlay_V2();
    const int number = static_cast<int>(step);
    if (const auto& save = UserData::Instance) {
        if (save->AppEventData->ContainsFirstProgress(number)) return;
        save->AppEventData->AddFirstProgress(number);
    }
    // The number is padded to two digits, so step 7 begins with "07.".
    EventParameters().Add("STEP", Format("{0:00}.{1}", number, step)).Log("INITIAL_LAUNCH_FUNNEL");
}

// The action is taken by value, so it lives in the coroutine's frame across the wait. A reference
// to a caller's temporary lambda would dangle by the time it is run.
Task<> InGameScene(Owner, std::function<void()> action) {
    co_await GameFacts::WaitForGameScene();
    action();
}

// Dereferences the save unchecked, so a save must be loaded before this is called.
void SendOncePerSave(const std::string& milestone) {
    AppEventDataLocal& counters = *UserData::Instance->AppEventData;
    if (counters.GetCountOnly(milestone) != 0) return;
    counters.GetCount(milestone);
    AnalyticsController::LogAppEvent_Attribution(milestone);
}

void SendMilestones() {
    const UserData& save = *UserData::Instance;
    // Only this exact level counts: a player first seen here at level 7 never sends the milestone.
    if (save.Level.Value() == MilestoneLevel) SendOncePerSave("login_is_level6");
    const float spent = save.Shop->UsdSpentDataLocal ? save.Shop->UsdSpentDataLocal->TotalUSDSpent : 0;
    for (const int dollars : SpendingMilestones) {
        // One amount at most goes out per call. With 60 spent, 200, 150 and 100 are passed over
        // and 50 is sent; the return skips the lower ones even if 50 was sent before.
        if (spent >= static_cast<float>(dollars)) return SendOncePerSave(Format("totalrechargedollars_{0}", dollars));
    }
}

bool OnlyRepeatableQuestsAreOpen(const QuestLocal& quests) {
    // No open quests gives true, and an id without a design does not block the result.
    return std::ranges::all_of(quests.Opened, [](int id) {
        const auto* quest = Design::Find<QuestDesign>(id);
        return !quest || quest->RepeatType != 0;
    });
}

}  // namespace

void AnalyticsController::ReportProgressV2(FirstProgress_V2 step) {
    if (step == FirstProgress_V2::App_Launched) {
        InGameScene(AppScope(), &LogEvent_SEQUENCE_CONNECT);
        return RecordStep(step);
    }
    // Every step but the launch waits for the game scene; the state event goes just ahead of its
    // step.
    InGameScene(AppScope(), [step] {
        if (step == FirstProgress_V2::Loading_Resources_Finished) LogEvent_STATE_INFO();
        RecordStep(step);
    });
}

void AnalyticsController::ReportProgressQuestIdFinished(int questId) {
    for (const auto& [id, step] : QuestSteps) {
        if (id == questId) ReportProgressV2(step);
    }
}

void AnalyticsController::ReportProgressV3() { InGameScene(AppScope(), &SendMilestones); }

bool AnalyticsController::IsFirstPlay_V2() {
    if (!isFirstPlay) {
        // Must be read before SetInt below, which creates the key and would make each look seem a
        // later one.
        const bool seenBefore = Preferences().HasKey(FirstPlayKey);
        isFirstPlay = Preferences().GetInt(FirstPlayKey) == 0;
        if (isFirstPlay) Preferences().SetInt(FirstPlayKey, seenBefore ? 1 : 0);
    }
    if (const auto& save = UserData::Instance) {
        // Reads the old mark and sets the new one in a single step. A save already marked
        // overrules what the preferences say.
        if (std::exchange(save->IsFirstPlay, 1) == 1) isFirstPlay = false;
        if (isFirstPlay && UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
    }
    return isFirstPlay;
}

void AnalyticsController::LogEvent_SEQUENCE_CONNECT() {
    const auto& save = UserData::Instance;
    if (!save) return;
    auto table = EventParameters::Common();
    table.UserLevel().EverPaid().ConnectedDays().Add("SEQUENCE", save->AppEventData->AddConnectDailyCount());
    table.Add("DEVICE_ID", GameFacts::DeviceId()).Add("OV_UID", GameFacts::PlayerId());
    table.YesNo("QUEST_ALL_CLEAR", OnlyRepeatableQuestsAreOpen(*save->Quest)).Log("SEQUENCE_CONNECT");
}

void AnalyticsController::LogEvent_Tutorial_Finish(std::string_view tutorialStep) {
    EventParameters::Common().Add("guide_step", tutorialStep).Track("complete_noviceguide");
}

}  // namespace orvale
