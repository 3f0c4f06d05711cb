#include "game/app/title/StartScene.h"

#include "engine/qt/Application.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SceneLoad.h"
#include "game/app/SettingsLocal.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/app/downloads/DownloadPopups.h"
#include "game/app/title/LoadingProgressSliderView.h"
#include "game/app/title/StartGameCanvas.h"
#include "game/app/title/TitlePopups.h"
#include "game/app/title/UserProfileSelectPopup.h"
#include "game/data/DataLoad.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/CountryCodeUtils.h"
#include "game/net/LoginPlatformController.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/MailPackets.h"

namespace orvale {
namespace {

constexpr float MinLoadDuration = 1;

/// Holds the sequence for as long as the scene lasts.
Task<> Halt() {
    return WaitUntil([] { return false; });
}

bool IsFromLaterVersion(const UserData& save) { return save.GameVersion > GlobalVars::VersionNumber(); }

/// Null when none is stored.
std::shared_ptr<UserData> LocalSave() {
    return UserProfileSaveController::ExistSaveData() ? UserProfileSaveController::Load(false) : nullptr;
}

}  // namespace

ORVALE_COMPONENT(StartScene)

void StartScene::QuitGame() {
    SaveFile().Save();
    Application::Quit();
}

void StartScene::Bind(Refs& refs) {
    refs("updatePopup", _update);
    refs("userDataDiff", _userDataDiff);
    refs("downloadAssets", _downloadAssets);
    refs("bannedPopup", _bannedPopup);
    refs("videoPlayerPopup", _videoPlayerPopup);
    refs("damagedSave", _damagedSave);
}

void StartScene::Awake() {
    LanguageChoice::Restore();
    // A template of its own, since it outlives this one.
    _canvas = Instantiate<StartGameCanvas>("TitleCanvas", this);
    _canvas->GetNode()->SetAsFirstSibling();
    _loading = _canvas->GetComponentInChildren<LoadingProgressSliderView>();
}

Task<> StartScene::Process() {
    AnalyticsController::ReportProgressV2(FirstProgress_V2::App_Launched);
    AnalyticsController::LogAppEvent_FirstLaunch();
    co_await Progress(0.05f);
    co_await ReportDamagedSave();

    co_await Progress(0.3f);
    const bool signedIn = co_await SignIn();
    co_await VersionCheckAndTable();

    co_await Progress(0.7f);
    if (signedIn) co_await Login();
    const Record save = LocalSave();
    if (!save || save->Settings->OptionBGM.Value()) GameSoundController::JustPlayBGM(BGM::TitleBGM);

    co_await Progress(0.8f);
    // The game scene merges what the save remembers of the mails into the list; it is let in only after all three.
    co_await WhenAll({Delay(MinLoadDuration), SceneLoad::LoadSceneAsync(SceneName::GameScene), FetchMails()});

    co_await Progress(0.9f);
    co_await CheckUserVersions(save);
    co_await CheckUserIsBanned();
    co_await DownloadEssentials(save);

    _loading->OnDownloadComplete();
    AnalyticsController::ReportProgressV3();
    co_await ShowVideoIfNeed(save);
    AnalyticsController::ReportProgressV2(FirstProgress_V2::Loading_Resources_Finished);
    _canvas->OutliveScene();
    Scenes::AllowActivation();
}

Task<> StartScene::Progress(float target) {
    _loading->OnDownloadProgress(target);
    return NextFrame();
}

Task<> StartScene::ReportDamagedSave() {
    if (!UserProfileSaveController::SetAsideDamagedSave()) co_return;
    _damagedSave->Show();
    co_await _damagedSave->OnHideFinished();
}

Task<> StartScene::FetchMails() {
    // A server that did not answer the sign-in is not waited for again: the game asks once it is in the town.
    if (!NetWorkController::IsNetworkAvailable()) {
        MailBoxController::SetMailList(nullptr);
        co_return;
    }
    const GetMailsResponse reply = co_await NetWorkController::AsyncPost<GetMailsResponse>(GetMailsRequest());
    MailBoxController::SetMailList(&reply);
}

Task<bool> StartScene::SignIn() {
    NakamaSessionApi& session = NakamaSessionApi::Instance();
    if (!co_await session.Authenticate()) co_return false;
    UidController::Instance().SetId(session.Account()->User.Id);
    co_return true;
}

Task<> StartScene::VersionCheckAndTable() {
    // The start waits on a server once at most: one that did not answer the sign-in plays from the game's tables.
    if (!NetWorkController::IsNetworkAvailable()) {
        co_await DataLoad::InitFromWeb("");
        co_return;
    }
    const std::string country = co_await CountryCodeUtils::AsyncCountryCodeUtils();
    const VersionResponse reply = co_await NetWorkController::AsyncPost<VersionResponse>(VersionRequest(country));
    co_await DataLoad::InitFromWeb(reply.result() ? ToText(reply.specVersion) : "");
    if (!reply.result()) co_return;

    using enum VersionResponse::VersionCheckResult;
    const auto verdict = reply.GetVersionCheckResult(GlobalVars::VersionNumber());
    if (verdict != None) co_await ShowUpdate(verdict == ForceUpdate);
}

Task<> StartScene::Login() {
    AnalyticsController::LogAttributionEvent(AttributionEvent::login);
    const ServerCopy server = co_await NakamaStorageApi::Instance().LoadUserData();
    // Uploads stay held: the copy that could not be fetched may be the better one.
    if (server.failed) co_return;

    const Record local = LocalSave();
    if (server.data && !local) {
        co_await UserDataDiff(UserProfileSaveController::InitUserData(), server.data, true);
    } else if (server.data) {
        const auto [latest, sure] = UserProfileAssistant::LatestComparison(local, server.data);
        if (!sure) co_await UserDataDiff(local, server.data, false);
        else if (latest != local) co_await Adopt(latest);
    }
    UserProfileSaveServerController::MarkServerCopyCompared();
}

Task<> StartScene::UserDataDiff(Record local, Record server, bool initData) {
    LanguageChoice::Apply((initData ? server : local)->Settings->SelectedLanguage);
    const Record picked =
        co_await (initData ? _userDataDiff->ShowFirst(local, server) : _userDataDiff->Show(local, server));
    co_await Adopt(picked);
    AnalyticsController::LogEvent_ProfileSave_SelectProfile(LoginPlatformController::Instance().CurrentPlarformType(),
                                                            picked == local);
}

Task<> StartScene::Adopt(Record save) {
    // Written by this version it would lose all that a later one added, and then pass for the newer copy.
    if (IsFromLaterVersion(*save)) return ShowUpdate(true);
    UserProfileSaveController::Save(*save, false);
    return {};
}

Task<> StartScene::CheckUserVersions(Record save) {
    const bool newerFormat = UserProfileSaveController::GetSaveUserDataVersion() > UserData::CompatibleDataVersion;
    const bool newerGame = save && IsFromLaterVersion(*save);
    return newerFormat || newerGame ? ShowUpdate(true) : Task<>();
}

Task<> StartScene::CheckUserIsBanned() {
    const std::string bannedType = NakamaSessionApi::Instance().IsBanned() ? "Banned_By_Server" : "";
    AnalyticsController::UpdateTaUserBannedStatus(bannedType);
    if (bannedType.empty()) return {};
    AnalyticsController::LogEvent_User_Banned(bannedType);
    _bannedPopup->Show();
    return Halt();
}

Task<> StartScene::DownloadEssentials(Record save) {
    const auto onProgress = [bar = _loading](float fraction) {
        if (bar) bar->OnDownloadProgress(0.9f + 0.1f * fraction);
    };
    if (co_await AssetDeliveryController::Instance().DownloadResourcesOnStartScene(save, {.onProgress = onProgress}))
        co_return;
    co_await _downloadAssets->WaitForComplete();
}

Task<> StartScene::ShowVideoIfNeed(Record save) {
    if (save && save->IsFirstPlay > 0) return {};
    // The prelude ends in the dark, and the town rises out of that.
    _canvas->Darken();
    return _videoPlayerPopup->Show();
}

Task<> StartScene::ShowUpdate(bool isForceUpdate) {
    _update->Show(isForceUpdate);
    return isForceUpdate ? Halt() : Task<>(NextOf(_update->IsHiden().WhereTrue()));
}

}  // namespace orvale
