#include "game/app/downloads/DownloadPopups.h"

#include "engine/anim/Tweens.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/app/title/LoadingProgressSliderView.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// What both popups show: the offer, then the progress. A failure returns to the offer, and says why.
class DownloadPanel final : public Component {
public:
    bool IsDownloading() const { return GetNode()->Get("downloading").AsBool(); }
    void Offer() { GetNode()->Set("downloading", false); }
    Stream<> OnDownloaded() const { return _downloaded; }
    /// Each time the player asks for a download that cannot be had: offline, or the server failed it.
    Stream<> OnRefused() const { return _refused; }
    /// Whether the content cannot be had now, as far as the panel knows.
    bool IsOutOfReach() const { return _failed || AssetDeliveryController::IsInternetNotReachable(); }

private:
    void Bind(Refs& refs) override {
        refs("slider", _slider);
        refs("textLoading", _textLoading);
        refs("needInternetConnect", _needInternet);
        refs("needInternetConnect", _needInternetText);
        refs("btnDownload", _btnDownload);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_btnDownload).Subscribe(this, [this] { StartDownload(); });
    }

    void OnEnable() override {
        _failed = false;
        ShowWhy();
        Clock::Interval(1).Subscribe(WhileEnabled(), [this] { ShowWhy(); });
    }

    /// Once a download has failed: offline the device has no way out, otherwise the server is at fault. Before, offline
    /// says nothing, since what the game carries needs no connection.
    void ShowWhy() {
        const bool offline = AssetDeliveryController::IsInternetNotReachable();
        _needInternetText->SetTerm(offline ? "DownloadAssets_NeedInternet" : "DownloadAssets_ServerDown");
        _needInternet->SetAlpha(_failed ? 1 : 0);
    }

    /// Offline too: what the game carries needs no connection.
    Task<> StartDownload() {
        GetNode()->Set("downloading", true);
        _slider->OnDownloadStart(0);
        const Task<> dots = AnimateLoadingText();
        const bool complete = co_await AssetDeliveryController::Instance().DownloadResourcesAll(Listener());
        dots.Cancel();
        if (complete) {
            _slider->OnDownloadComplete();
            _downloaded.OnNext();
        } else {
            _failed = true;
            Offer();
            ShowNeedInternetConnectAnimation();
            _refused.OnNext();
        }
    }

    DownloadListener Listener() const {
        const auto onStart = [slider = _slider](int64_t size) {
            if (slider) slider->OnDownloadStart(size);
        };
        const auto onProgress = [slider = _slider](float fraction) {
            if (slider) slider->OnDownloadProgress(fraction);
        };
        return {onStart, onProgress};
    }

    Task<> AnimateLoadingText() {
        for (int dots = 1;; dots = dots % 3 + 1) {
            _textLoading->SetText(AppUtils::LocFormat("DownloadAssets_Loading") + std::string(dots, '.'));
            co_await Delay(1);
        }
    }

    void ShowNeedInternetConnectAnimation() {
        Tweens::Kill(_needInternet);
        ShowWhy();
        _needInternet->SetAlpha(1);
        Tween::Sequence(_needInternet)
            .Append(Tweens::Scale(_needInternet, 1.2f, 0.25f))
            .AppendInterval(0.25f)
            .Append(Tweens::Scale(_needInternet, 1.f, 0.25f));
    }

    Ref<LoadingProgressSliderView> _slider;
    Ref<Label> _textLoading;
    Ref<Node> _needInternet;
    Ref<Label> _needInternetText;
    Ref<Button> _btnDownload;
    Subject<> _downloaded;
    Subject<> _refused;
    bool _failed = false;
};

ORVALE_COMPONENT(DownloadPanel)
ORVALE_COMPONENT(DownloadAssetsPopup)
ORVALE_COMPONENT(DownloadAssetsTitlePopup)

void DownloadAssetsPopup::Open(DownloadRequest request) {
    UIViewController::ShowView<DownloadAssetsPopup>(ViewDB::DownloadAssets)->SetView(std::move(request));
}

void DownloadAssetsPopup::Bind(Refs& refs) {
    refs("download", _panel);
    refs("btnBack", _btnBack);
}

void DownloadAssetsPopup::Awake() {
    _panel->OnDownloaded().Subscribe(this, [this] { Finish(); });
    // Content that the story needs is not put off lightly, but what cannot be had does not hold the player.
    _panel->OnRefused().Subscribe(this, [this] { _btnBack->SetActive(true); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnBack).Subscribe(this, [this] {
        Hide();
        if (const auto onHide = std::exchange(_request.onHide, {})) onHide();
    });
}

void DownloadAssetsPopup::SetView(DownloadRequest request) {
    _request = std::move(request);
    _btnBack->SetActive(!_request.force);
    _panel->Offer();
}

bool DownloadAssetsPopup::CanHide() { return _panel->IsDownloading(); }

Task<> DownloadAssetsPopup::Finish() {
    const DownloadRequest request = std::exchange(_request, {});
    if (!request.targetMapArea.empty()) SceneGame::Instance->mapManager->Init_MapArea(request.targetMapArea, false);
    if (request.onComplete) request.onComplete();
    co_await Delay(1);
    if (IsShown()) Hide();
    if (request.onCompleteHide) request.onCompleteHide();
}

void DownloadAssetsTitlePopup::Bind(Refs& refs) {
    refs("titleDownload", _panel);
    refs("btnPlayOn", _btnPlayOn);
}

void DownloadAssetsTitlePopup::Awake() {
    const auto offerPlayOn = [this] { _btnPlayOn->SetActive(_panel->IsOutOfReach()); };
    _panel->OnRefused().Subscribe(this, offerPlayOn);
    Clock::Interval(1).Subscribe(this, offerPlayOn);
}

Task<> DownloadAssetsTitlePopup::WaitForComplete() {
    const Ref<UIView> view = GetComponent<UIView>();
    _btnPlayOn->SetActive(_panel->IsOutOfReach());
    view->Show();
    // Without what only the server has, the player still goes into what is open.
    co_await Merge(_panel->OnDownloaded(), ReactiveAssistant::OnClickSoundAsObservable(_btnPlayOn));
    co_await NextFrame();
    view->Hide();
}

}  // namespace orvale
