/*
 * Keeps a slider at a list's scroll position and, with `_autoHide`, fades its images in on
 * scrolling and out after a rest. A second component switches its node by the same scroll
 * position.
 */
#include "game/ui/scroll/ScrollListScrollbar.h"

#include "game/foundation/AppCommonUtils.h"

namespace orvale {
namespace {

constexpr float RestTime = 1;
constexpr float FadeTime = 0.5f;

}  // namespace

void ScrollListScrollbar::Bind(Refs& refs) {
    refs("images", _images);
    refs("autoHide", _autoHide);
    _slider = GetComponent<Slider>();
    // Read before any fade, and in the order of `_images`, as the two are indexed together.
    for (const Ref<Sprite>& image : _images) _imageMaxAlphas.push_back(image->Alpha());
    refs.Optional("scroller", _scroller);
    Init(_scroller);
}

void ScrollListScrollbar::Init(Ref<ScrollView> list) {
    _scroller = list;
    _slider->SetValue(0);
    if (list) list->OnScrolled().Subscribe(this, [this] { Follow(); });
}

void ScrollListScrollbar::Follow() {
    // Nothing to scroll, so the slider stays where it is.
    if (_scroller->ScrollSize() == 0) return;
    _slider->SetValue(_scroller->NormalizedPosition());
    if (_autoHide) TryHide();
}

void ScrollListScrollbar::TryHide() {
    Fade(true);
    // Each scroll starts the wait again: after scrolls at 0 and 0.6 seconds the fade out begins at
    // 1.6.
    _timer.Clear();
    Clock::After(_timer, RestTime, [this] { Fade(false); });
}

void ScrollListScrollbar::Fade(bool onOff) {
    for (size_t i = 0; i < _images.size(); ++i) AppCommonUtils::Fade(_images[i], _imageMaxAlphas[i], onOff, FadeTime);
}

void ScrollListScrollbar::OnDisable() {
    _timer.Clear();
    // The pending fade out is gone, so full alphas are put back for the next time the node is
    // enabled.
    for (size_t i = 0; _autoHide && i < _images.size(); ++i) AppCommonUtils::SetAlpha(_images[i], _imageMaxAlphas[i]);
}

/// Shows its node once the list `scroller` has passed `changeValue`, or with `isActive` false until then.
class ScrollListActiveObject final : public Component {
    void Bind(Refs& refs) override {
        refs("scroller", _scroller);
        refs("changeValue", _changeValue);
        refs("isActive", _isActive);
        _scroller->OnScrolled().Subscribe(this, [this] {
            // With `changeValue` 0.3 and `isActive` false, position 0.5 switches the node off and
            // 0.1 switches it on.
            if (_scroller->ScrollSize() > 0) SetActive((_scroller->NormalizedPosition() >= _changeValue) == _isActive);
        });
    }

    Ref<ScrollView> _scroller;
    float _changeValue = 0;
    bool _isActive = true;
};

ORVALE_COMPONENT(ScrollListScrollbar)
ORVALE_COMPONENT(ScrollListActiveObject)

}  // namespace orvale
