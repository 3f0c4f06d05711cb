#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class BannedTitlePopup;
class DownloadAssetsTitlePopup;
class LoadingProgressSliderView;
class StartGameCanvas;
class UIView;
class UpdateTitlePopup;
class UserData;
class UserProfileSelectPopup;
class VideoPlayerPopup;

/// The title scene. It carries the game from launch to the game scene: sign-in, version and tables, the choice
/// of a save, downloads and the prelude. No step needs a server; each falls back on what the device has.
class StartScene final : public Component {
public:
    /// Writes the save file, and quits.
    static void QuitGame();

    /// The longest that a start waits on the game's server, all its calls together, before it goes on as it does
    /// offline. A server on the same network answers in milliseconds and a good one far away within a second, a
    /// fresh connection's handshakes included; one that says nothing for this long is asleep, and the sign-in that
    /// it was asked for ends behind the town, if it ends.
    static constexpr double ServerPatienceSeconds = 3;

private:
    using Record = std::shared_ptr<UserData>;

    void Bind(Refs& refs) override;
    void Awake() override;
    void Start() override { Process(); }

    Task<> Process();
    /// Moves the bar on, and lets it be drawn before the next step's work.
    Task<> Progress(float target);
    Task<> ReportDamagedSave();
    Task<bool> SignIn();
    /// Waits for `asking` while the start's patience with the server lasts; true when it ended within it. Once that
    /// is spent, the rest of the start asks the server nothing.
    Task<bool> AnsweredInTime(Task<> asking);
    bool MayAskServer() const;
    Task<> FetchMails();
    Task<> VersionCheckAndTable();
    Task<> Login();
    Task<> UserDataDiff(Record local, Record server, bool initData);
    /// Makes it the local save.
    Task<> Adopt(Record save);
    Task<> CheckUserVersions(Record save);
    Task<> CheckUserIsBanned();
    Task<> DownloadEssentials(Record save);
    Task<> ShowVideoIfNeed(Record save);
    /// A forced update never ends.
    Task<> ShowUpdate(bool isForceUpdate);

    Ref<StartGameCanvas> _canvas;
    Ref<LoadingProgressSliderView> _loading;
    Ref<UpdateTitlePopup> _update;
    Ref<UserProfileSelectPopup> _userDataDiff;
    Ref<DownloadAssetsTitlePopup> _downloadAssets;
    Ref<BannedTitlePopup> _bannedPopup;
    Ref<VideoPlayerPopup> _videoPlayerPopup;
    Ref<UIView> _damagedSave;
    /// On the wall clock, from the first call that the start waited for.
    std::optional<std::chrono::steady_clock::time_point> _patienceEnds;
    bool _serverGivenUp = false;
};

}  // namespace orvale
