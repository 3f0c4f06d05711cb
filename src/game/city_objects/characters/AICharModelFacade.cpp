/*
 * Loads a character's figure from its template, mirrors it whenever its node's angle changes, and
 * fades it through a single tween, so a new fade replaces the running one.
 */
#include "game/city_objects/characters/AICharModelFacade.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Templates.h"
#include "game/city_objects/characters/AICharacterFacade.h"

namespace orvale {

ORVALE_COMPONENT(AICharModelFacade)

Ref<AICharModelFacade> AICharModelFacade::Load(const std::string& key, NodeArg parent) {
    const std::string path = "SceneGame/Character/" + key;
    return TemplateExists(path) ? Instantiate<AICharModelFacade>(path, parent) : nullptr;
}

void AICharModelFacade::Awake() {
    GetNode()->OnChanged("angle").Subscribe(this, [this] { Face(GetNode()->Get("angle").AsFloat()); });
}

// The size comes from y, since x may be negative already from an earlier mirroring. An angle of
// 180 leaves x positive, facing left; 0 makes it negative, facing right, and so do exactly 90 and
// 270.
void AICharModelFacade::Face(float angle) {
    const bool facesLeft = angle > 90 && angle < 270;
    const float size = GetNode()->Scale().y;
    GetNode()->SetScale({facesLeft ? size : -size, size});
}

Ref<AICharacterFacade> AICharModelFacade::GetAICharacterFacade() const {
    return GetComponentInParent<AICharacterFacade>();
}

Ref<Animator> AICharModelFacade::GetAnimator() const { return GetComponent<Animator>(); }

void AICharModelFacade::SetFade(float value) {
    // Killed first, or a fade still running would overwrite this value.
    _colorTweener.Kill();
    GetNode()->SetAlpha(value);
}

Task<> AICharModelFacade::StartFade(float from, float to, float duration, std::function<void()> onComplete) {
    SetFade(from);
    _colorTweener = Tweens::Fade(this, to, duration);
    if (onComplete) _colorTweener.OnComplete(std::move(onComplete));
    return _colorTweener.AsTask();
}

}  // namespace orvale
