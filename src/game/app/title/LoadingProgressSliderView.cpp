/*
 * Shows one progress value, a fraction from 0 to 1, on a slider and its labels, either at once or
 * through a tween. Each public call kills the running tween first, because one left alive would
 * overwrite the newer value.
 */
#include "game/app/title/LoadingProgressSliderView.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/foundation/AppUtils.h"

namespace orvale {

ORVALE_COMPONENT(LoadingProgressSliderView)

void LoadingProgressSliderView::Bind(Refs& refs) {
    _slider = GetComponent<Slider>();
    refs("label", _textProgress);
    refs.Optional("textSize", _textSize);
    refs("progressFormat", _progressFormat);
}

void LoadingProgressSliderView::OnDownloadStart(int64_t size) {
    _downloadSize = size;
    _tweener.Kill();
    SetProgress(0);
}

void LoadingProgressSliderView::OnDownloadProgress(float progress) {
    constexpr float SecondsToFull = 10;
    _tweener.Kill();
    // Starts from the value now shown, so a new target causes no jump. The duration follows the
    // target, not the distance: 0.3 takes 3 seconds, 0.7 takes 7.
    _tweener = Tween::Value(this, _slider->GetValue(), progress, progress * SecondsToFull,
                            [this](float shown) { SetProgress(shown); });
}

void LoadingProgressSliderView::OnDownloadComplete() {
    _tweener.Kill();
    SetProgress(1);
}

void LoadingProgressSliderView::SetProgress(float progress) {
    _slider->SetValue(progress);
    _textProgress->SetText(AppUtils::LocNumber(progress * 100, Format("F{0}", _progressFormat)) + "%");
    // The size label is optional; without it only the percentage is shown.
    if (!_textSize) return;
    const auto total = static_cast<float>(_downloadSize);
    _textSize->SetText(AssetDeliveryController::DownloadSizeToString(std::floor(progress * total)) + " / " +
                       AssetDeliveryController::DownloadSizeToString(total));
}

}  // namespace orvale
