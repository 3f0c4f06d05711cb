#include "game/quests/views/QuestVisit.h"

#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/pingmu_guodu.h"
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

// How long the camera gets before the popup opens.
constexpr double NearbyDelay = 0.4;
constexpr double DistantDelay = 1;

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

    const Ref<Node> place = slot ? city->CheckAndLoadChangebleSceneGame(area, slot->ObjIndex)
                                 : city->CheckAndLoadSceneGame(area, main->AnchorIndex());
    if (opensWithDialogue) co_return;
    co_await Delay(city->cameraManager->IsVisible(place) ? NearbyDelay : DistantDelay);
    // Not while the clouds from the board still lie over the town: they would take the press meant for "Do it!".
    co_await WaitWhile([] { return pingmu_guodu::IsCovering(); });
    // The player may have gone to the board while the camera was on its way.
    if (ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby) ShowInfoIfStillOpen(*quest);
}

}  // namespace

void VisitQuest(QuestProgressPtr quest) {
    if (const auto list = UIViewController::CheckView<BasePopup>(ViewDB::Quest); list && list->IsShown()) list->Hide();
    Visit(SceneGame::Instance, std::move(quest));
}

}  // namespace orvale
