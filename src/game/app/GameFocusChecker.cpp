#include "game/app/GameFocusChecker.h"

#include "engine/qt/Application.h"
#include "game/app/SceneLoad.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/ui/Indicator.h"

namespace orvale {
namespace {

void EnableAutoSave(bool on) { UserProfileSaveController::Instance->EnableAutoSave = on; }

void EnableSaving(bool on) {
    EnableAutoSave(on);
    UserProfileSaveServerController::Instance->SetState(on);
}

}  // namespace

void GameFocusChecker::Initialize() {
    Application::OnPause().Subscribe(_watching, [this](bool paused) {
        if (paused) OnPause();
        else if (_back) OnResume().CancelWith(_checking);
    });
}

void GameFocusChecker::OnPause() {
    // A pause has the last word over the check that was under way: the next resume checks again.
    _checking.Clear();
    _back = DateTime::Now();
    EnableSaving(false);
}

Task<> GameFocusChecker::OnResume() {
    const TimeSpan elapsed = DateTime::Now() - *std::exchange(_back, std::nullopt);
    const bool playOn =
        elapsed < TimeSkip || (elapsed <= TimeWaitTitle && co_await IsLatestLocalData().CancelWith(_checking));
    if (!playOn) MoveToTitle();
    else EnableSaving(true);
}

Task<bool> GameFocusChecker::IsLatestLocalData() {
    if (UidController::Instance().EmptyId()) co_return true;
    ++_checks;
    const Finally done([this] { --_checks; });
    for (double wait = NetWorkController::FirstRetrySeconds;;
         wait = std::min(wait * 2, NetWorkController::LongestRetrySeconds)) {
        if (const auto latest = co_await AskServer()) {
            // What was played while the server was away goes up once the check passes, not at the next change.
            if (*latest && wait > NetWorkController::FirstRetrySeconds)
                UserProfileSaveServerController::Instance->RequestAsync();
            co_return *latest;
        }
        // Out of the server's reach the game plays on as a start without it would, its own file kept as it goes.
        EnableAutoSave(true);
        co_await NetWorkController::WaitToRetry(this, wait);
    }
}

Task<std::optional<bool>> GameFocusChecker::AskServer() {
    NakamaSessionApi& session = NakamaSessionApi::Instance();
    const bool signedIn = co_await session.Authenticate();
    const auto entries = signedIn ? co_await NakamaStorageApi::Instance().Download() : std::nullopt;
    if (entries)
        co_return UserProfileAssistant::LocalIsLatest(&_userData, NakamaStorageApi::ParseUserData(*entries).get());
    // A server that answered and gave nothing leaves the rest to the title's start-up.
    if (NetWorkController::IsNetworkAvailable()) co_return false;
    co_return std::nullopt;
}

Task<> GameFocusChecker::MoveToTitle() {
    _watching.Dispose();
    const auto busy = _indicator.ScopeLock();
    co_await WhenAll({SceneLoad::LoadSceneAsync(SceneName::StartScene), Delay(1)});
    Scenes::AllowActivation();
}

}  // namespace orvale
