/*
 * Shows and hides a node by tweening its scale between 0 and 1, deactivating it once it has
 * shrunk.
 */
#include "game/board_view/InOutEffect.h"

#include "engine/anim/Tweens.h"

namespace orvale {

ORVALE_COMPONENT(ScaleInOutEffect)

void ScaleInOutEffect::Bind(Refs& refs) {
    refs("durationIn", _durationIn);
    refs("durationOut", _durationOut);
}

void ScaleInOutEffect::OnEnable() {
    GetNode()->SetScale(0);
    Grow();
}

void ScaleInOutEffect::In() {
    SetActive(true);
    Grow();
}

void ScaleInOutEffect::Grow() {
    // A shrink still running would deactivate the node when it completes, so it is stopped first.
    Tweens::Kill(this);
    Tweens::Scale(this, 1, _durationIn);
}

void ScaleInOutEffect::Out() {
    if (!ActiveSelf()) return;
    Tweens::Kill(this);
    Tweens::Scale(this, 0, _durationOut).OnComplete([this] { SetActive(false); });
}

}  // namespace orvale
