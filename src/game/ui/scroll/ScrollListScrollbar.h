#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace orvale {

/// A slider that follows a list and, with `autoHide`, fades out when the list rests. The template is `ListScrollbar`.
class ScrollListScrollbar final : public Component {
public:
    void Init(Ref<ScrollView> list);

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;
    void Follow();
    void TryHide();
    void Fade(bool onOff);

    std::vector<Ref<Sprite>> _images;
    std::vector<float> _imageMaxAlphas;
    bool _autoHide = false;
    Ref<Slider> _slider;
    Ref<ScrollView> _scroller;
    Lifetime _timer{this};
};

}  // namespace orvale
