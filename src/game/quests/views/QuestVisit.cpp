#include "game/quests/views/QuestVisit.h"

#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/UserData.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestStage.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

void ShowInfoIfStillOpen(const IQuestProgress& quest) {
    if (const auto* slot = quest.As<ICustomQuestProgress>()) {
        const CustomQuestController& quests = *CustomQuestController::Instance;
        if (quests.IsOpenedQuest(quest.Id, slot->AreaKey, slot->ObjIndex))
            quests.ShowQuestInfoView(Design::Get<CustomQuestDesign>(quest.Id), slot->AreaKey, slot->ObjIndex);
    } else if (UserData::Instance->Quest->Opened.Contains(quest.Id)) {
        QuestController::Instance->ShowQuestInfoView(Design::Get<QuestDesign>(quest.Id));
    }
}

Task<> Visit(Ref<SceneGame> city, QuestProgressPtr quest) {
    city->SetShowingQuest(true);
    const Finally shown([city] {
        if (city) city->SetShowingQuest(false);
    });
    ScreenController::Instance->Transition(ScreenState::Lobby);
    co_await ScreenController::Instance->WaitUntilScreen(ScreenState::Lobby);

    const auto* slot = quest->As<ICustomQuestProgress>();
    const QuestDesign* main = slot ? nullptr : &Design::Get<QuestDesign>(quest->Id);
    const std::string area = slot ? slot->AreaKey : main->CompleteAreaKey;
    // An opening that waited for the download plays as its area comes into view, and the popup would cover it.
    const bool opensWithDialogue =
        !QuestStage::HasArea(area) && UserData::Instance->DialogueData->HaveSkippedDialogueArea(area);
    if (!QuestStage::TryLoadArea(area)) {
        co_await DelayFrames(2);
        QuestStage::OfferDownload(area, [] {}, [] {});
        co_await WaitWhile([] { return UIViewController::CheckView(ViewDB::DownloadAssets); });
        if (!QuestStage::HasArea(area)) co_return;
    }

    if (slot) city->CheckAndLoadChangebleSceneGame(area, slot->ObjIndex);
    else city->CheckAndLoadSceneGame(area, main->AnchorIndex());
    if (opensWithDialogue) co_return;
    // The task's popup is the answer to the tap: it opens at once, or as the town comes in under the clouds from a
    // board, and the camera goes to the task behind it. Opened later, it came under the next tap, as one on Merge,
    // which its backdrop took to close it.
    ShowInfoIfStillOpen(*quest);
}

}  // namespace

void VisitQuest(QuestProgressPtr quest) {
    if (const auto list = UIViewController::CheckView<BasePopup>(ViewDB::Quest); list && list->IsShown()) list->Hide();
    Visit(SceneGame::Instance, std::move(quest));
}

}  // namespace orvale
