#include "game/data/UserProfileSaveController.h"

#include <chrono>

#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/RunInstance.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/qt/Application.h"
#include "game/data/CryptoUtil.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Disposables.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {
namespace {

constexpr std::string_view SaveKey = "UserData";
constexpr std::string_view DamagedSaveKey = "UserData.damaged";
/// Seconds between two looks for changes: the most that a change the game makes by itself waits for the disk, and the
/// least between two writes that it causes. What the player does by hand is looked at in its own frame. The game's own
/// changes, as busy as they come, are saved no more than some six times a second: each costs the main thread the
/// record's text (half a millisecond on a late game's save), and a thread of its own the sealing and the synced write
/// (about a millisecond).
constexpr double ChangeCheckSeconds = 0.15;
/// Seconds of the wall's clock between two looks as well: what a kill can lose is counted on the wall, and a game whose
/// clock runs with it looks exactly as often as before, while one that runs many times faster (a bot's) need not look
/// in each 0.15 s of its own.
constexpr double ChangeCheckWallSeconds = 0.1;
/// After a failed write, which the player has been told of, the next try that no one asked for waits this long.
constexpr double RetryAfterFailureSeconds = 10;

struct DamageReport {
    bool pending = SaveFile().WasDamaged();
};

/// The members that a board's items and the board itself move on in every step while it runs: the seconds that an
/// item has charged, opened or ripened for, a booster's and the board's last step. Loading a board catches its items up
/// from its last step, so a save that differs from the one written only there is as good as that one.
constexpr std::string_view FollowTheClock[] = {R"("CumulativeTime":)", R"("LastProcess":)", R"("LastProcessingTime":)"};
/// Those and the time of the save, which every write stamps: the look for changes compares a stamped text with the one
/// written, and a later stamp alone is no change.
constexpr std::string_view StampedOrFollowTheClock[] = {R"("CumulativeTime":)", R"("LastProcess":)",
                                                        R"("LastProcessingTime":)", R"("DateTimeSave":)"};
/// The names of those members, to leave their values out of the record's fingerprint.
constexpr std::string_view StampedOrFollowTheClockNames[] = {"CumulativeTime", "LastProcess", "LastProcessingTime",
                                                             "DateTimeSave"};

/// How far back from where two texts differ the name of a member that follows the clock is looked for: its name and a
/// value of it, a number or a date, are far shorter.
constexpr size_t ClockValueReach = 256;

/// Where the value that begins at `start` ends: a number, or a text (dates), which holds no quote.
size_t ValueEnd(std::string_view text, size_t start) {
    if (start < text.size() && text[start] == '"') {
        const size_t quote = text.find('"', start + 1);
        return quote == std::string_view::npos ? text.size() : quote + 1;
    }
    return std::min(text.find_first_of(",}]", start), text.size());
}

/// Whether two texts of the record differ in more than the members that follow the clock and the stamp.
bool DiffersBeyondTheClock(std::string_view now, std::string_view written) {
    for (;;) {
        const auto [at, was] = std::ranges::mismatch(now, written);
        if (at == now.end() && was == written.end()) return false;
        const size_t here = static_cast<size_t>(at - now.begin());
        // Both texts are the same up to here, so a member's value begins at the same place in both. Such a value is
        // a number or a date, far shorter than the reach, so that a name further back is no value's that goes on here.
        const size_t from = here > ClockValueReach ? here - ClockValueReach : 0;
        const std::string_view before = now.substr(from, here - from);
        size_t start = std::string_view::npos;
        for (const std::string_view name : StampedOrFollowTheClock) {
            const size_t found = before.rfind(name);
            if (found != std::string_view::npos &&
                (start == std::string_view::npos || from + found + name.size() > start))
                start = from + found + name.size();
        }
        if (start == std::string_view::npos || ValueEnd(now, start) < here) return true;
        // A value that ends where the other differs is no member's that follows the clock.
        now.remove_prefix(ValueEnd(now, start));
        written.remove_prefix(ValueEnd(written, start));
    }
}

}  // namespace

std::string UserProfileSaveController::WithoutTheClock(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (;;) {
        size_t next = std::string_view::npos, after = 0;
        for (const std::string_view name : FollowTheClock)
            if (const size_t found = text.find(name, from); found < next) next = found, after = found + name.size();
        if (next == std::string_view::npos) break;
        out.append(text.substr(from, after - from)).append("0");
        from = ValueEnd(text, after);
    }
    return out.append(text.substr(from));
}

namespace {

double WallSeconds() {
    if (UserProfileSaveController::WallFollowsTheGame) return Clock::RealTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Copies the stored text to an encrypted file of its own and removes the entry.
void SetStoredSaveAside() {
    const std::string text = SaveFile().GetString(SaveKey);
    KeyValueStore aside(SaveFile().Path() + ".unreadable-" + Guid::New(), CryptoUtil::Key());
    aside.SetString(SaveKey, text);
    // With the disk full, it travels in the save file instead of being lost.
    if (!aside.Save()) SaveFile().SetString(DamagedSaveKey, text);
    SaveFile().DeleteKey(SaveKey);
    SaveFile().Save();
}

}  // namespace

UserProfileSaveController::UserProfileSaveController(UserData& userData, SceneDisposable& sceneDisposable)
    : _userData(userData), _sceneDisposable(sceneDisposable) {
    Instance = this;
}

void UserProfileSaveController::Initialize() {
    AnyOf(Application::OnPause().WhereTrue(), Application::OnFocus().WhereFalse())
        .ThrottleFirstFrame()
        .Subscribe(_sceneDisposable, [this] { Save(true); });
    // Not throttled: a minimised window runs no frames, and there is no later chance.
    Application::OnQuit().Subscribe(_sceneDisposable, [this] { Save(true); });
    _nextCheck = Clock::RealTime() + ChangeCheckSeconds;
    _nextWallCheck = WallSeconds() + ChangeCheckWallSeconds;
    Clock::Every(Phase::EndOfFrame).Subscribe(_sceneDisposable, [this] { SaveIfChanged(); });
}

void UserProfileSaveController::SaveIfChanged() {
    // The write that the last look began ends in the next frame, beside that frame's work.
    if (std::exchange(_writingInBackground, false) && !SaveFile().Finish()) Failed();
    // A change by hand is looked at in its own frame, unless the last write was less than a look's time ago: then at
    // the next look, so that a finger as fast as it goes still writes no more often than the looks come.
    const bool now = _lookNow && Clock::RealTime() >= _wroteAt + ChangeCheckSeconds;
    if (!now && Clock::RealTime() < _nextCheck) return;
    // Both wait for the wall's pace too: a game whose clock runs many times faster than the wall would otherwise write
    // at each of its fingers' changes, many times a second of the wall. With the clock at the wall's, a change by hand
    // is never held back by it, the game's own look's time being the longer.
    const double wall = WallSeconds();
    _heldBackByTheWall = wall < (now ? _wroteAtWall + ChangeCheckWallSeconds : _nextWallCheck);
    if (_heldBackByTheWall) return;
    _lookNow = false;
    _nextCheck = Clock::RealTime() + ChangeCheckSeconds;
    _nextWallCheck = wall + ChangeCheckWallSeconds;
    // Held back while a transaction is open: its end saves.
    if (!EnableAutoSave || _abandoned || _openTransactions > 0) return;
    // Plain members change unseen, so the whole record is looked at. While nothing changes, that is its fingerprint,
    // which costs less than its text and is the same as the last look's while nothing but the clock moved on. Once
    // something has changed, the text is compared straight away, for as long as each look finds a change: in play that
    // goes on for a while, and the fingerprint would only differ again. The text is stamped as a write stamps it, so
    // that a change is written in the very text that found it. What moves on with the clock alone is written with the
    // next change, or when the game is left.
    std::string fingerprint;
    if (!_lookedAt.empty()) {
        fingerprint = _userData.Fingerprint(StampedOrFollowTheClockNames, _lookedAt.size());
        if (fingerprint == _lookedAt) return;
        _lookedAt.clear();
    }
    // Stamped without a reading of the calendar's own: how often the wall lets the looks come must not move the
    // moments that the game's readings give.
    std::string text = _userData.Serialize(Calendar::PeekLocalNow(), _written.size());
    if (!DiffersBeyondTheClock(text, _written)) {
        // Quiet again: the next looks need only the fingerprint.
        _lookedAt = fingerprint.empty() ? _userData.Fingerprint(StampedOrFollowTheClockNames, _fingerprintSize)
                                        : std::move(fingerprint);
        _fingerprintSize = _lookedAt.size();
        return;
    }
    SaveFile().SetString(SaveKey, text);
    SaveFile().SaveInBackground();
    _writingInBackground = true;
    _written = std::move(text);
    _wroteAt = Clock::RealTime();
    _wroteAtWall = wall;
}

void UserProfileSaveController::Failed() {
    // Otherwise the player would go on for hours, and find out at the next start.
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Text_NotEnoughStorage"));
    _written.clear();
    _lookedAt.clear();
    _nextCheck = Clock::RealTime() + RetryAfterFailureSeconds;
    _heldBackByTheWall = false;
}

void UserProfileSaveController::LookHeldBackByTheWall() {
    if (!std::exchange(_heldBackByTheWall, false)) return;
    _nextWallCheck = 0;
    _wroteAtWall = -1e9;
    SaveIfChanged();
    if (std::exchange(_writingInBackground, false) && !SaveFile().Finish()) Failed();
}

void UserProfileSaveController::LookAtTheEndOfThisFrame() {
    if (Instance) Instance->_lookNow = true;
}

bool UserProfileSaveController::Save(bool forced) { return Save(_userData, forced); }

bool UserProfileSaveController::Save(UserData& userData, bool forced) {
    const bool isLive = Instance && &Instance->_userData == &userData;
    if (isLive && Instance->_abandoned) return false;
    if (isLive && Instance->_openTransactions > 0) return true;
    std::string text = userData.Serialize();
    return isLive ? Instance->Write(std::move(text), forced) : Save(text, forced);
}

bool UserProfileSaveController::Write(std::string text, bool forced) {
    SaveFile().SetString(SaveKey, text);
    if (forced && !SaveFile().Save()) {
        Failed();
        return false;
    }
    if (forced) {
        _written = std::move(text);
        // The record may have been as it was at the last look while another text reached the disk.
        _lookedAt.clear();
        // What changes next waits no longer than it would have, and a write asked for is not followed at once by one
        // that nobody asked for.
        _nextCheck = Clock::RealTime() + ChangeCheckSeconds;
        _nextWallCheck = WallSeconds() + ChangeCheckWallSeconds;
        _heldBackByTheWall = false;
    }
    return true;
}

Finally UserProfileSaveController::Transaction() {
    if (!Instance) return {};
    ++Instance->_openTransactions;
    return Finally([saves = Instance] {
        if (!saves || --saves->_openTransactions > 0) return;
        saves->Save(true);
        if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    });
}

bool UserProfileSaveController::Save(std::string_view json, bool forced) {
    SaveFile().SetString(SaveKey, json);
    if (!forced || SaveFile().Save()) return true;
    // Otherwise the player would go on for hours, and find out at the next start.
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Text_NotEnoughStorage"));
    return false;
}

bool UserProfileSaveController::ExistSaveData() { return SaveFile().HasKey(SaveKey); }

std::shared_ptr<UserData> UserProfileSaveController::Load(bool init) {
    auto userData = LoadJson(SaveFile().GetString(SaveKey, "{}"));
    if (!init) return userData;
    if (!userData) {
        // Broken content fails here too, and then the save stays where it is.
        userData = UserData::Parse();
        SetStoredSaveAside();
    }
    userData->Init();
    return userData;
}

std::shared_ptr<UserData> UserProfileSaveController::LoadJson(std::string_view json) {
    try {
        return UserData::Parse(json);
    } catch (const std::exception& error) {
        Log::Error(Format("UserData Json Load Error : {0}", error));
        return nullptr;
    }
}

std::shared_ptr<UserData> UserProfileSaveController::InitUserData() { return LoadJson("{}"); }

bool UserProfileSaveController::SetAsideDamagedSave() {
    if (std::exchange(RunInstance<DamageReport>().pending, false)) {
        Log::Error("UserData Json Load Error : the save file is damaged");
        return true;
    }
    // When not even a new record can be made, the content is at fault and not the save.
    if (!ExistSaveData() || Load(false) || !InitUserData()) return false;
    SetStoredSaveAside();
    return true;
}

void UserProfileSaveController::AbandonLiveRecord() {
    if (Instance) Instance->_abandoned = true;
    if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->Stop();
}

void UserProfileSaveController::DeleteAll() {
    AbandonLiveRecord();
    Preferences().DeleteAll();
    SaveFile().DeleteAll();
    SaveFile().Save();
}

}  // namespace orvale
