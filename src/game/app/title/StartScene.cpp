#include "game/app/title/StartScene.h"

#include "engine/base/Settings.h"
#include "engine/net/HttpTransport.h"
#include "engine/qt/Application.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SceneLoad.h"
#include "game/app/SettingsLocal.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/app/downloads/ContentsDownloadController.h"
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
#include "platform/Network.h"

namespace orvale {
namespace {

constexpr float MinLoadDuration = 1;

/// Holds the sequence for as long as the scene lasts.
Task<> Halt() {
    return WaitUntil([] { return false; });
}

/// Owned by the run, so that a sign-in that the start stopped waiting for still ends, and signs the game in.
Task<VersionResponse> AskVersion(Owner) {
    const std::string country = co_await CountryCodeUtils::AsyncCountryCodeUtils();
    co_return co_await NetWorkController::AsyncPost<VersionResponse>(VersionRequest(country));
}

Task<bool> SignInForTheRun(Owner) {
    NakamaSessionApi& session = NakamaSessionApi::Instance();
    if (!co_await session.Authenticate()) co_return false;
    UidController::Instance().SetId(session.Account()->User.Id);
    co_return true;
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

Task<bool> StartScene::AnsweredInTime(Task<> asking) {
    using WallClock = std::chrono::steady_clock;
    if (!_patienceEnds)
        _patienceEnds = WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                               std::chrono::duration<double>(ServerPatienceSeconds));
    const double left = std::chrono::duration<double>(*_patienceEnds - WallClock::now()).count();
    // With the network cut off there is no server to be patient with: every call is told at once that there is no
    // network, and the sign-in's own tries end by themselves. A wait on the wall would only hold the start, and on the
    // virtual calendar hold each of its frames, for the whole patience.
    if (!asking.IsDone() && Settings::GetBool("offline")) {
        co_await WhenAny({asking});
    } else if (!asking.IsDone() && left > 0) {
        const Task<> patience = WaitOnTheWall(this, left);
        co_await WhenAny({asking, patience});
        patience.Cancel();
    }
    if (asking.IsDone()) co_return true;
    // The game plays on as offline, as it does after a server that said nothing, until the server answers again.
    if (!std::exchange(_serverGivenUp, true))
        NetWorkController::NoteExchange(Network::ServerUrl(), HttpResponse::Silent(ServerPatienceSeconds));
    co_return false;
}

bool StartScene::MayAskServer() const { return !_serverGivenUp && NetWorkController::IsNetworkAvailable(); }

Task<> StartScene::FetchMails() {
    // A server that did not answer in time is not waited for again: the game asks once it is in the town.
    const Task<GetMailsResponse> reply =
        MayAskServer() ? NetWorkController::AsyncPost<GetMailsResponse>(GetMailsRequest()) : Task<GetMailsResponse>();
    if (!reply.State() || !co_await AnsweredInTime(reply)) {
        MailBoxController::SetMailList(nullptr, false);
        co_return;
    }
    const GetMailsResponse mails = reply.Result();
    MailBoxController::SetMailList(&mails);
}

Task<bool> StartScene::SignIn() {
    const Task<bool> signIn = SignInForTheRun(AppScope());
    co_return co_await AnsweredInTime(signIn) && signIn.Result();
}

Task<> StartScene::VersionCheckAndTable() {
    // A server that did not answer in time leaves the game to play from its own tables.
    if (!MayAskServer()) {
        co_await DataLoad::InitFromWeb("");
        co_return;
    }
    const Task<VersionResponse> asked = AskVersion(AppScope());
    if (!co_await AnsweredInTime(asked)) {
        co_await DataLoad::InitFromWeb("");
        co_return;
    }
    const VersionResponse reply = asked.Result();
    // A table that the server names is fetched whole, however long that takes: one half read is no table.
    co_await DataLoad::InitFromWeb(reply.result() ? ToText(reply.specVersion) : "");
    if (!reply.result()) co_return;

    using enum VersionResponse::VersionCheckResult;
    const auto verdict = reply.GetVersionCheckResult(GlobalVars::VersionNumber());
    if (verdict != None) co_await ShowUpdate(verdict == ForceUpdate);
}

Task<> StartScene::Login() {
    AnalyticsController::LogAttributionEvent(AttributionEvent::login);
    const Task<ServerCopy> loading = NakamaStorageApi::Instance().LoadUserData();
    // Uploads stay held: the copy that could not be fetched may be the better one.
    if (!co_await AnsweredInTime(loading)) co_return;
    const ServerCopy server = loading.Result();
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
    AssetDeliveryController& delivery = AssetDeliveryController::Instance();
    // Out of the server's reach the title takes what the game carries, and asks nothing of it.
    if (!MayAskServer() && delivery.TakeFromGame(save ? ContentsDownloadController::GetEssentialAssets(*save)
                                                      : AssetDeliveryController::Keys()))
        co_return;
    const auto onProgress = [bar = _loading](float fraction) {
        if (bar) bar->OnDownloadProgress(0.9f + 0.1f * fraction);
    };
    if (co_await delivery.DownloadResourcesOnStartScene(save, {.onProgress = onProgress})) co_return;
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
