#include "game/app/GameFocusChecker.h"

#include "engine/qt/Application.h"
#include "game/app/SceneLoad.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/UidController.h"
#include "game/ui/Indicator.h"

namespace orvale {
namespace {

void EnableSaving(bool on) {
    UserProfileSaveController::Instance->EnableAutoSave = on;
    UserProfileSaveServerController::Instance->SetState(on);
}

}  // namespace

void GameFocusChecker::Initialize() {
    Application::OnPause().Subscribe(_watching, [this](bool paused) {
        if (paused) OnPause();
        else if (_back) OnResume().CancelWith(_watching);
    });
}

void GameFocusChecker::OnPause() {
    _back = DateTime::Now();
    EnableSaving(false);
}

Task<> GameFocusChecker::OnResume() {
    const TimeSpan elapsed = DateTime::Now() - *std::exchange(_back, std::nullopt);
    const bool playOn = elapsed < TimeSkip || (elapsed <= TimeWaitTitle && co_await IsLatestLocalData());
    if (!playOn) MoveToTitle();
    // A pause or another check that began meanwhile has the last word.
    else if (!_back && _runningChecks == 0) EnableSaving(true);
}

Task<bool> GameFocusChecker::IsLatestLocalData() {
    if (UidController::Instance().EmptyId()) co_return true;
    const auto busy = _indicator.ScopeLock();
    ++_runningChecks;
    const auto entries = co_await NakamaStorageApi::Instance().Download();
    --_runningChecks;
    co_return entries&& UserProfileAssistant::LocalIsLatest(&_userData,
                                                            NakamaStorageApi::ParseUserData(*entries).get());
}

Task<> GameFocusChecker::MoveToTitle() {
    _watching.Dispose();
    const auto busy = _indicator.ScopeLock();
    co_await WhenAll({SceneLoad::LoadSceneAsync(SceneName::StartScene), Delay(1)});
    Scenes::AllowActivation();
}

}  // namespace orvale
