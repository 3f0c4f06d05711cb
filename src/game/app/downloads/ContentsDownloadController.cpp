/*
 * Makes the cat's model essential once its quest is completed. A save already past the quest is
 * served by the start scene through GetEssentialAssets; a quest completed during play is caught by
 * Initialize and its content fetched in the background.
 */
#include "game/app/downloads/ContentsDownloadController.h"

#include "game/app/downloads/AssetDeliveryController.h"
#include "game/app/downloads/DownloadPopups.h"
#include "game/city/SceneGame.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

// The cat moves into town with this quest.
constexpr int CatQuest = 67999;
constexpr const char* CatModel = "Brown";

bool HasMetTheCat(const UserData& userData) { return userData.Quest->Completed.Contains(CatQuest); }

}  // namespace

std::vector<std::string> ContentsDownloadController::GetEssentialAssets(const UserData& userData) {
    if (HasMetTheCat(userData) && AssetDeliveryController::Instance().NeedResourceDownload(CatModel)) return {CatModel};
    return {};
}

void ContentsDownloadController::Initialize() {
    if (HasMetTheCat(_userData)) return;
    // First ends the watch once the quest is found completed, so later quest changes start no
    // second download.
    _userData.Quest->Completed.ObserveChange()
        .First([this] { return HasMetTheCat(_userData); })
        .Subscribe(this, [this] { DownloadInBackground(CatModel); });
}

Task<> ContentsDownloadController::DownloadInBackground(std::string key) {
    if (co_await AssetDeliveryController::Instance().DownloadResources({key})) co_return;
    // Both the server and the game's own copy have failed by now, so the popup waits for the
    // running quest and then for a full dialogue to end.
    co_await Delay(1);
    if (SceneGame::Instance) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    co_await WaitWhile([] { return UIViewController::Instance->ContainsName(ViewDB::FullDialogue); });
    DownloadAssetsPopup::Open({.force = true});
}

}  // namespace orvale
