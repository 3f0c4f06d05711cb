#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"

namespace orvale {

class SceneDisposable;
class UserData;

/// Keeps the server's copy of the save up to date: at the first change, then at most once an Interval, once more
/// after the changes stop, and shortly after a request.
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
    Stream<> Changes() const;
    bool IsCompared() const;
    Task<> SaveUserData();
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
};

}  // namespace orvale
