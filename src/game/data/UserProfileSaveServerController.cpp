#include "game/data/UserProfileSaveServerController.h"

#include "engine/base/RunInstance.h"
#include "engine/core/MessageBus.h"
#include "engine/qt/Application.h"
#include "game/board/BoardMessages.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/Disposables.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"

namespace orvale {
namespace {

constexpr double RequestDelay = 2;
constexpr double ComparisonHolds = 60;
/// How long a closing game gives its last upload.
constexpr double LastUploadSeconds = 2;

/// What the title scene leaves for the game scene that follows it.
struct TitleComparison {
    bool done = false;
};

}  // namespace

void UserProfileSaveServerController::MarkServerCopyCompared() { RunInstance<TitleComparison>().done = true; }

UserProfileSaveServerController::UserProfileSaveServerController(UserData& userData, SceneDisposable& disposable)
    : _userData(userData), _triggers(Owner(disposable)) {
    if (std::exchange(RunInstance<TitleComparison>().done, false)) _comparedUntil = Clock::RealTime() + ComparisonHolds;
    Instance = this;
}

void UserProfileSaveServerController::Initialize() {
    if (UidController::Instance().EmptyId()) {
        // A start made out of the server's reach has no player yet: the uploads begin once a sign-in names one,
        // with what was played until then.
        UidController::UserIdUpdate::Receive()
            .Where([] { return !UidController::Instance().EmptyId(); })
            .First()
            .Subscribe(_triggers, [this] {
                StartTriggers();
                RequestAsync();
            });
        return;
    }
    StartTriggers();
}

void UserProfileSaveServerController::StartTriggers() {
    const double interval = Interval.TotalSeconds();
    Merge(Changes().ThrottleFirst(interval), Changes().Debounce(interval), _subjectRequest.Debounce(RequestDelay))
        .BatchFrame()
        .Where([this] { return _async; })
        .Subscribe(_triggers, [this] { SendToServer(); });
    // A change made while the server is away goes up as soon as it answers again, not at the pace's next turn, and
    // so does one that the pace held back before the game found the server away.
    Changes().Subscribe(_triggers, [this] { _unsent = true; });
    Changes().Where([this] { return _async && !NetWorkController::IsNetworkAvailable(); }).Subscribe(_triggers, [this] {
        RetryUntilSent();
    });
    NetWorkController::OnServerAway().Where([this] { return _async && _unsent; }).Subscribe(_triggers, [this] {
        RetryUntilSent();
    });
    // The last of the play goes up as the game closes, if the server is there: the window does not wait on it, and
    // the run ends as soon as it has gone, or after a moment.
    Application::OnQuit().Subscribe(_triggers, [this] {
        if (!_async || !_unsent || !NetWorkController::IsNetworkAvailable()) return;
        SendToServer();
        Application::HoldQuit([this] { return _uploading && !_triggers.IsDisposed(); }, LastUploadSeconds);
    });
}

Stream<> UserProfileSaveServerController::Changes() const {
    const auto newItems = MessageBus::Receive<ItemSpawn>().Where(
        [](const ItemSpawn& spawn) { return spawn.spawnedFrom != ItemSpawn::SpawnedFrom::Exist; });
    return AnyOf(_userData.Energy, _userData.Exp, _userData.Gold, _userData.Jewel, _userData.Level,
                 _userData.Inventory.ObserveCountChanged(), MessageBus::Receive<ItemMove>(),
                 MessageBus::Receive<ItemMerge>(), MessageBus::Receive<ItemRemove>(),
                 MessageBus::Receive<ItemStackPush>(), MessageBus::Receive<ItemStackPop>(), newItems)
        .ThrottleFirstFrame();
}

bool UserProfileSaveServerController::IsCompared() const { return Clock::RealTime() < _comparedUntil; }

void UserProfileSaveServerController::Stop() { _triggers.Dispose(); }

void UserProfileSaveServerController::SendToServer() {
    if (_triggers.IsDisposed() || _serverIsAhead) return;
    _uploadAgain = _uploading;
    if (!_uploading) Upload().CancelWith(_triggers);
}

Task<> UserProfileSaveServerController::Upload() {
    // A refusal is not asked again; a server that is away, or did not hear this upload, is.
    const int missed = NetWorkController::Misses();
    if (!co_await SaveUserData() && !IsRefusal(missed)) RetryUntilSent();
}

bool UserProfileSaveServerController::IsRefusal(int missedBefore) {
    return NetWorkController::Misses() == missedBefore && NetWorkController::IsNetworkAvailable();
}

void UserProfileSaveServerController::RetryUntilSent() {
    if (_retrying || _triggers.IsDisposed() || _serverIsAhead) return;
    RetryAfterWaits().CancelWith(_triggers);
}

Task<> UserProfileSaveServerController::RetryAfterWaits() {
    // The save goes up once the server answers any call, or at the network's next try, whichever comes first.
    _retrying = true;
    const Finally done([this] { _retrying = false; });
    co_await NetWorkController::RetryAfterWaits(this, [this] { return UploadAgain(); });
}

Task<bool> UserProfileSaveServerController::UploadAgain() {
    if (_triggers.IsDisposed() || _serverIsAhead) co_return true;
    // The upload under way takes the record as it is now; whether it went is known at the next try.
    if (_uploading) {
        _uploadAgain = true;
        co_return false;
    }
    const int missed = NetWorkController::Misses();
    co_return co_await SaveUserData() || IsRefusal(missed);
}

Task<bool> UserProfileSaveServerController::SaveUserData() {
    _uploading = true;
    const Finally done([this] { _uploading = false; });
    bool sent = true;
    do {
        if (!IsCompared()) co_await CompareWithServerCopy();
        if (!_async || _serverIsAhead) co_return true;
        if (!IsCompared()) co_return false;
        _uploadAgain = false;
        // An upload stamps the record with its time. Written here first, this device's file is never older than
        // the server's copy of the same save, which the next title would otherwise offer as another game.
        if (const auto saves = UserProfileSaveController::Instance) saves->Save(true);
        _unsent = false;
        sent = (co_await NakamaStorageApi::Instance().SaveUserData(_userData).CancelWith(_triggers)).has_value();
        if (!sent) _unsent = true;
    } while (_uploadAgain);
    co_return sent;
}

Task<> UserProfileSaveServerController::CompareWithServerCopy() {
    if (!co_await NakamaSessionApi::Instance().Authenticate()) co_return;
    const ServerCopy server = co_await NakamaStorageApi::Instance().LoadUserData();
    if (server.failed) co_return;
    // The live record is as new as the present moment, so a tie goes to it. The next title takes a copy that is ahead.
    _serverIsAhead = server.data && UserProfileAssistant::CompareProgress(_userData, *server.data) < 0;
    if (!_serverIsAhead) _comparedUntil = Clock::RealTime() + ComparisonHolds;
}

}  // namespace orvale
