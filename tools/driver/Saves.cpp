/*
 * Builds saves in memory by starting from an empty record and filling in progress from the design
 * tables. Before counts the main quests ahead of the given one and hands that number to After,
 * which does the main work. The other two functions change a save that the caller already has.
 */
#include "driver/Saves.h"

#include "engine/base/DateTime.h"
#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/economy/LevelData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/AdditionalItemRewardController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/GuideLocal.h"

namespace orvale::Saves {
namespace {

void FinishTutorial(GuideLocal& tutorial) {
    for (const TutorialStep step : EnumValues<TutorialStep>())
        tutorial.TutorialStep[step] = std::make_shared<ReactiveProperty<bool>>(true);
    // Counted before the list is cleared, or the count would be zero.
    tutorial.CreateFixedProductCnt = tutorial.FixedGardenToolbox.Count();
    tutorial.FixedGardenToolbox.Clear();
    tutorial.FixedBlueChest01.Clear();
    tutorial.FixedBrwonChest01.Clear();
}

}  // namespace

std::shared_ptr<UserData> After(int quests) {
    constexpr int Level = 3, OrdersPerQuest = 3;
    const auto save = UserData::Parse("{}");
    FinishTutorial(*save->Tutorial);
    save->AdditionalItemReward = Design::All<AdditionalItemRewardDesign>().back().Id;
    save->Level = Level;
    // The experience is that of the level's own row, so the two agree.
    save->Exp = LevelData::GetData(Level)->Exp;
    // The tables are in story order, and start-up opens whatever follows the completed ones.
    for (const auto& quest : Design::All<QuestDesign>()) {
        // Rows are taken from the top until enough are completed, passing over other types. With
        // 12 quests, the first 12 main ones are added, and below the first 36 orders.
        if (quest.Type == "Main" && save->Quest->Completed.Count() < quests) save->Quest->Completed.Add(quest.Id);
    }
    for (const auto& order : Design::All<QuestOrderDesign>()) {
        if (save->QuestOrder->Completed.Count() < quests * OrdersPerQuest) save->QuestOrder->Completed.Add(order.Id);
    }
    return save;
}

// If the quest is the fifth main one, four are counted, so After completes those and 12 orders. An
// id that is not in the table counts every main quest.
std::shared_ptr<UserData> Before(int quest) {
    int before = 0;
    for (const auto& row : Design::All<QuestDesign>()) {
        if (row.Id == quest) break;
        before += row.Type == "Main";
    }
    const auto save = After(before);
    save->AdditionalItemReward = 1'000'000;
    return save;
}

EventDataLocal& HoldEvent(UserData& save, std::string key, int opener, TimeSpan since, TimeSpan left) {
    EventDataLocal& event = *save.EventDataLocal;
    // Read once, so that both times are measured from the same instant.
    const DateTime now = DateTime::Now();
    event.EventKey = std::move(key);
    event.OpenTime = now - since;
    event.EndTime = now + left;
    event.ProgressQuestID = opener;
    // The event belongs to the save, so the reference must not outlive it.
    return event;
}

void Complete(UserData& save, int quest) {
    save.Quest->Opened.Remove(quest);
    save.Quest->Completed.Add(quest);
}

}  // namespace orvale::Saves
