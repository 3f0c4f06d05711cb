/*
 * Sends each request for a character to its animator and, when there is one, to its sound player.
 * For picks the controller by the character's key; after that SetWalk and SetGait keep `_walking`,
 * which decides whether TriggerAnim may start a clip.
 */
#include "game/city_objects/characters/AICharAnimationController.h"

#include "engine/anim/Animator.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/map_objects/MapSounds.h"

namespace orvale {

std::unique_ptr<AICharAnimationController> AICharAnimationController::For(std::string_view key, Ref<Animator> animator,
                                                                          Ref<PlaySoundByAnimation> sounds) {
    auto controller = key == CharacterManager::CatKey ? std::make_unique<CatAnimationController>()
                                                      : std::make_unique<AICharAnimationController>();
    // The animator is required, as it is used without a check; the sounds may be empty.
    controller->_animator = animator;
    controller->_playSoundByAnimation = sounds;
    return controller;
}

void AICharAnimationController::SetWalk(bool onOff) {
    _walking = onOff;
    SetBoolAnim("Walk", onOff);
    if (onOff) TriggerAnim("TriggerWalk");
}

// Running counts as walking too: "RunBack" turns on both the "Walk" and the "RunBack" flag, and
// switching it off clears both, which lets gestures play again.
void AICharAnimationController::SetGait(const std::string& gait, bool onOff) {
    _walking = onOff;
    SetBoolAnim("Walk", onOff);
    SetBoolAnim(gait, onOff);
    if (onOff) TriggerAnim("Trigger" + gait);
}

void AICharAnimationController::SetAngle(float angle) { _animator->SetFloat("Angle", angle); }

void AICharAnimationController::SetBoolAnim(const std::string& key, bool onOff) {
    _animator->SetBool(key, onOff);
    if (_playSoundByAnimation) _playSoundByAnimation->PlaySound(key, onOff);
}

void AICharAnimationController::TriggerAnim(const std::string& clip, const std::string& soundKey) {
    // A gesture would replace the walk, and the figure would slide the rest of the way.
    if (!_walking && _animator->ActiveInHierarchy()) _animator->SetTrigger(clip);
    // Outside the test above, so a gesture held back by the walk is still heard.
    if (_playSoundByAnimation) _playSoundByAnimation->TriggerSound(soundKey);
}

}  // namespace orvale
