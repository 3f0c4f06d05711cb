/*
 * Fades a set of graphics to one alpha, over time with DOFade or at once with Fade. Both ask
 * Fading for the members at the moment of the call, so a graphic that is inactive, disabled or
 * excepted then is left as it is.
 */
#include "game/ui/widgets/TweenGroup.h"

#include "engine/anim/Tweens.h"

namespace orvale {

ORVALE_COMPONENT(TweenGroup)

void TweenGroup::Bind(Refs& refs) {
    bool setAutomatically = false;
    refs("setAutomatically", setAutomatically);
    refs.Optional("graphics", _graphics);
    refs.Optional("excepts", _excepts);
    // Comes after `graphics` is read and replaces that list.
    if (setAutomatically) ForceReset();
}

bool TweenGroup::Contains(const Ref<Graphic>& graphic) const {
    return std::find(_graphics.begin(), _graphics.end(), graphic) != _graphics.end();
}

bool TweenGroup::IsExcept(const Ref<Graphic>& graphic) const {
    return std::any_of(_excepts.begin(), _excepts.end(),
                       [&](const auto& group) { return group && group->Contains(graphic); });
}

std::vector<Ref<Graphic>> TweenGroup::Fading() const {
    // Filters a copy, so a graphic left out now can take part in a later fade.
    std::vector<Ref<Graphic>> members = _graphics;
    std::erase_if(members, [this](const auto& graphic) {
        return !graphic || !graphic->ActiveSelf() || !graphic->Enabled() || IsExcept(graphic);
    });
    return members;
}

// Returns one tween for each fading member, which may be none.
std::vector<Tween> TweenGroup::DOFade(float endValue, float duration) {
    std::vector<Tween> tweens;
    for (const Ref<Graphic>& graphic : Fading())
        tweens.push_back(Tweens::FadeColor(graphic, endValue, duration).KillWith(this));
    return tweens;
}

void TweenGroup::Fade(float endValue) {
    for (const Ref<Graphic>& graphic : Fading()) graphic->SetAlpha(endValue);
}

}  // namespace orvale
