#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"

namespace orvale {

class SceneDisposable;
class UserData;

/// Keeps the server's copy of the save up to date: at the first change, then at most once an Interval, once more
/// after the changes stop, and shortly after a request. An upload that finds the server away is made again as soon
/// as it answers, so that what was played meanwhile does not wait for the next change; so is a change that the pace
/// held back once the server is found away.
///
/// Nothing is uploaded before the two copies have been compared, so that a start without a connection cannot
/// overwrite a better copy. When the title scene could not compare them, the first upload does. A comparison
/// holds for a minute, since another device may play on while this one stands open.
class UserProfileSaveServerController final : public Object {
public:
    static constexpr TimeSpan Interval = TimeSpan::FromMinutes(5);
    static inline Ref<UserProfileSaveServerController> Instance;

    /// For the title scene: the server has no copy, or the local save is the one that was chosen over or from it.
    static void MarkServerCopyCompared();

    UserProfileSaveServerController(UserData& userData, SceneDisposable& disposable);
    void Initialize();
    void Dispose() { Stop(); }

    void RequestAsync() { _subjectRequest.OnNext(); }
    /// While false, triggers are dropped.
    void SetState(bool async) { _async = async; }
    /// No further upload in this scene, whatever SetState is told.
    void Stop();

    /// Uploads now, or after the upload that is under way, so that an older record can never land last.
    void SendToServer();

private:
    void StartTriggers();
    Stream<> Changes() const;
    bool IsCompared() const;
    /// Uploads, and once the server is away, again on the network's waits until it has answered.
    Task<> Upload();
    /// Whether a failed upload was the server's answer to it: no exchange since `missedBefore` went unheard, and the
    /// server answers.
    static bool IsRefusal(int missedBefore);
    /// Unless a retry is under way already.
    void RetryUntilSent();
    Task<> RetryAfterWaits();
    /// Whether the save went up, or has no need to.
    Task<bool> SaveUserData();
    /// The retry's try: false while the server is still away.
    Task<bool> UploadAgain();
    Task<> CompareWithServerCopy();

    UserData& _userData;
    Lifetime _triggers;
    Subject<> _subjectRequest;
    bool _async = true;
    /// The real time until which the server is known to hold nothing better.
    double _comparedUntil = 0;
    bool _serverIsAhead = false;
    bool _uploading = false;
    bool _uploadAgain = false;
    /// An upload that found the server away waits to be made again.
    bool _retrying = false;
    /// A change has been made since the last upload that went up.
    bool _unsent = false;
};

}  // namespace orvale
