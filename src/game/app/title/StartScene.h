#pragma once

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
};

}  // namespace orvale
