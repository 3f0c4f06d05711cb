/*
 * Dresses and moves the picture of one child. The constructor notes the sprite, position and scale
 * it finds as the default look, so it must run before anything alters the picture. Change and
 * Rollback set a look at once, while Bounce and Vanish run a tween held in _motion; each of the
 * four ends the tween before it.
 */
#include "game/decorations/slots/ChangeableChildFacade.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/city/placeables/AppearFacade.h"
#include "game/city/placeables/SpriteFlash.h"

namespace orvale {

// Lasts 0.6 seconds: up until 0.2, held until 0.3, down until 0.5, settled at 0.6. From a rest
// height of 2 the picture goes to 2.2, then 1.92, then back to 2.
Tween Hop(Ref<Node> picture, float restY, Vec2 restScale) {
    constexpr float Beat = 0.1f, Lift = 0.2f, Dip = 0.08f;
    constexpr Vec2 Stretched{1, 1.15f}, Squashed{1.1f, 0.85f};
    return Tween::Sequence(picture)
        .Insert(0, Tweens::LocalMoveY(picture, restY + Lift, 2 * Beat))
        .Insert(0, Tweens::Scale(picture, restScale * Stretched, Beat))
        .Insert(Beat, Tweens::Scale(picture, restScale, Beat))
        .AppendInterval(Beat)
        .Append(Tweens::LocalMoveY(picture, restY - Dip, 2 * Beat))
        .Join(Tweens::Scale(picture, restScale * Squashed, 2 * Beat))
        .Append(Tweens::LocalMoveY(picture, restY, Beat))
        .Join(Tweens::Scale(picture, restScale, Beat));
}

ChangeableChildFacade::ChangeableChildFacade(Ref<Sprite> spriteRenderer)
    : _spriteRenderer(spriteRenderer), _picture(NodeArg(spriteRenderer).Get()) {
    if (!_picture) return;
    _defaultSprite = _spriteRenderer->SpriteName();
    _localPos = _picture->LocalPosition();
    _localScale = _picture->Scale();
}

void ChangeableChildFacade::Change(const std::string& sprite, Vec2 localPos) {
    if (!_picture) return;
    // A tween still running would go on writing its position, scale and alpha over the new look.
    _motion.Kill();
    _spriteRenderer->SetSprite(sprite);
    _picture->SetLocalPosition(localPos);
    _picture->SetScale(_localScale);
    SetAlpha(1);
    SetOnOff(true);
}

void ChangeableChildFacade::Rollback() {
    Change(_defaultSprite, _localPos);
    // Change switches the picture on, so this has to come after it to hide a child that is blank
    // by default.
    SetOnOff(!_defaultSprite.empty());
}

void ChangeableChildFacade::SetOnOff(bool onOff) {
    if (_picture) _picture->SetActive(onOff);
}

void ChangeableChildFacade::SetAlpha(float alpha) {
    if (_picture) _spriteRenderer->SetAlpha(alpha);
}

void ChangeableChildFacade::Flash() {
    if (!_picture || !_picture->ActiveSelf()) return;
    if (const auto flash = _picture->GetComponent<SpriteFlash>()) flash->Flash();
}

void ChangeableChildFacade::Bounce(float height) {
    if (!_picture) return;
    _motion.Kill();
    // The height is where the picture comes to rest, not how far it jumps.
    _motion = Hop(_picture, height, _localScale);
}

void ChangeableChildFacade::Vanish(const AppearTiming& timing) {
    if (!_picture) return;
    _motion.Kill();
    // The tween just ended may have left the scale halfway.
    _picture->SetScale(_localScale);
    const float swell = timing.disappearScaleTime_Larger;
    // The picture shrinks first, then fades, rises and swells together. The callback holds this
    // facade's address, so the facade must not move until it has run.
    _motion = Tween::Sequence(_picture)
                  .Append(Tweens::Scale(_picture, _localScale * timing.disappearScaleValue_Smaller,
                                        timing.disappearScaleTime_Smaller))
                  .Append(Tweens::FadeColor(_spriteRenderer, 0, timing.disappearFadeTime))
                  .Join(Tweens::LocalMoveY(_picture, _localPos.y + timing.disappearOrderY, swell))
                  .Join(Tweens::Scale(_picture, _localScale * timing.disappearScaleValue_Larger, swell))
                  .OnComplete([this] { Rollback(); });
}

}  // namespace orvale
