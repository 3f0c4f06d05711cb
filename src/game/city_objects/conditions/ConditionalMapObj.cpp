/*
 * Turns a condition's result into the visible state of the node, at once or through an alpha fade
 * that ends in the same immediate switch.
 */
#include "game/city_objects/conditions/ConditionalMapObj.h"

#include "engine/anim/Tweens.h"

namespace orvale {

void ConditionalMapObj::Bind(Refs& refs) {
    refs("onOff", _onOff);
    refs("initOnOff", _initOnOff);
    refs("isFaded", _isFaded);
    refs("bothSide", _bothSide);
}

void ConditionalMapObj::Awake() {
    SetActive(_initOnOff);
    Watch();
}

void ConditionalMapObj::SetAtOnce(bool state) {
    _fade.Kill();
    GetNode()->SetAlpha(1);
    SetActive(state);
}

void ConditionalMapObj::SetObject(bool state) {
    if (!_isFaded) return SetAtOnce(state);
    // Compares with the state a running fade is heading for, so a repeated request does not
    // restart it, while an opposite one turns it round from the alpha reached.
    if (state == (_fade.IsActive() ? _fadingIn : ActiveSelf())) return;

    _fade.Kill();
    _fadingIn = state;
    if (!ActiveSelf()) GetNode()->SetAlpha(0);
    SetActive(true);
    _fade =
        Tweens::Fade(this, state ? 1 : 0, FadeDuration).KillWith(this).OnComplete([this, state] { SetAtOnce(state); });
}

}  // namespace orvale
