#include "game/friends/views/FXUIView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Sprite.h"

namespace orvale {

void FXUIView::Construct() {
    _image = GetComponent<Sprite>();
    if (_image) _image->SetAlpha(0);
    _subscription.Clear();
    // The current count at once, then every change; an animation under way decides by the state before it.
    _count.Select([](int count) { return count > 0; }).Subscribe(_subscription, [this](bool on) { StartFX(on); });
}

Finally FXUIView::ScopeLock() {
    auto lock = std::make_shared<ScopeLockIndicator>(*this);
    // A row may be gone by the time its present lands.
    return Finally([lock, self = Ref<FXUIView>(this)] {
        if (self) lock->Dispose();
    });
}

Task<> FXUIView::StartFX(bool on) {
    if (on == currentOnOff) co_return;
    const Ref<Node> node = GetNode();
    if (on) {
        node->SetScale(1);
        node->SetActive(true);
        if (_image) Tweens::FadeColor(_image, 1, 0.2f);
        co_await Tweens::Scale(node, 1.2f, 0.25f);
        co_await Tweens::Scale(node, 1.f, 0.25f);
        currentOnOff = true;
    } else {
        co_await Tweens::Scale(node, 1.2f, 0.25f);
        co_await Tweens::Scale(node, 0.f, 0.25f);
        node->SetActive(false);
        currentOnOff = false;
    }
    // A hold or a release that came while the animation ran was judged by the state before it: look again, so that
    // the effect never sticks against its count.
    if ((_count.Value() > 0) != currentOnOff) StartFX(!currentOnOff);
}

void FXUIView::OnDisable() {
    // The fade stops with the view; the scale runs to its end.
    if (_image) Tween::KillAll(_image);
}

ORVALE_COMPONENT(FXUIView)

}  // namespace orvale
