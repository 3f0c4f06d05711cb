/*
 * Waits for the unlock quest to open and then shows the flower garden's introduction. `Initialize`
 * sets up the watch, and `Introduce` holds the view back until the town's quest work has finished
 * and a running dialogue has closed.
 */
#include "game/farm_garden/entry/FlowerGardenSwitch.h"

#include "engine/core/MessageBus.h"
#include "engine/ui/UIView.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"

namespace orvale {

constexpr char IntroductionView[] = "TutorialFlowerGarden";
constexpr char DialogueView[] = "FullDialogue";

FlowerGardenSwitch::FlowerGardenSwitch(UserData& userData) : userData(userData) {}

bool FlowerGardenSwitch::IsSettled() const {
    const QuestLocal& quests = *userData.Quest;
    return quests.Completed.Contains(UnlockQuest) || !quests.Opened.Contains(UnlockQuest);
}

void FlowerGardenSwitch::Initialize() {
    const QuestLocal& quests = *userData.Quest;
    // A quest that is already open or complete needs no watch, so the introduction does not come
    // again on a later start.
    if (quests.IsOpenOrComplete(UnlockQuest)) return;
    quests.Opened.ObserveChange()
        .Where([this] { return userData.Quest->Opened.Contains(UnlockQuest); })
        .First()
        .Subscribe(this, [this] { Introduce(); });
}

Task<> FlowerGardenSwitch::Introduce() {
    if (IsSettled()) co_return;
    if (SceneGame::Instance && SceneGame::Instance->DoingQuest())
        co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    // Checked after the wait above, since a dialogue may have begun meanwhile. `First` makes one
    // closing of the dialogue view enough and ends the subscription.
    if (!DialogueController::IsProgress()) co_return Show();
    MessageBus::Receive<UIViewPop>()
        .Where([](const UIViewPop& pop) { return pop.View && pop.View->ViewName() == DialogueView; })
        .First()
        .Subscribe(this, [this] { Show(); });
}

void FlowerGardenSwitch::Show() { UIViewController::ShowView(IntroductionView); }

}  // namespace orvale
