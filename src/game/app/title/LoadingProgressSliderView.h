#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

namespace orvale {

class Label;
class Slider;

/// A loading bar with its percentage and, for a download, its bytes.
class LoadingProgressSliderView final : public Component {
public:
    void OnDownloadStart(int64_t size);
    /// Creeps towards the value, so that the bar keeps moving while a slow step runs.
    void OnDownloadProgress(float progress);
    void OnDownloadComplete();

private:
    void Bind(Refs& refs) override;
    void OnDisable() override { _tweener.Kill(); }
    void SetProgress(float progress);

    Ref<Slider> _slider;
    Ref<Label> _textProgress, _textSize;
    /// Decimal places of the percentage.
    int _progressFormat = 1;
    int64_t _downloadSize = 0;
    Tween _tweener;
};

}  // namespace orvale
