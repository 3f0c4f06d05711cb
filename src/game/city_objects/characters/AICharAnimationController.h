/*
 * Offers a call for each thing a character can be asked to do and passes it on as a clip name and
 * a sound name. The virtual triggers are those a cat answers with another gesture, so callers can
 * use what For returns without knowing whose controller it is.
 */
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace orvale {

class Animator;
class PlaySoundByAnimation;

/// Turns what a character is asked to do into the clips and sounds of its figure.
class AICharAnimationController {
public:
    /// The cat has a controller of its own.
    static std::unique_ptr<AICharAnimationController> For(std::string_view key, Ref<Animator> animator,
                                                          Ref<PlaySoundByAnimation> sounds);
    // For hands out a cat's controller as a pointer to this base, and deleting it through that
    // pointer needs a virtual destructor.
    virtual ~AICharAnimationController() = default;

    void SetWalk(bool onOff);
    void SetRun(bool onOff) { SetGait("Run", onOff); }
    void SetRunBack(bool onOff) { SetGait("RunBack", onOff); }
    /// The direction it faces, in degrees anticlockwise from the right.
    void SetAngle(float angle);

    void TriggerNegative() { TriggerAnim("Negative"); }
    void TriggerPositive() { TriggerAnim("Positive"); }
    virtual void TriggerAfraid() { TriggerAnim("Afraid"); }
    virtual void TriggerCry() { TriggerAnim("Cry"); }
    void TriggerJumping() { TriggerAnim("Jumping"); }
    virtual void TriggerLookAround() { TriggerAnim("LookAround"); }
    void TriggerStretch() { TriggerAnim("Stretch"); }
    virtual void TriggerTalk_A() { TriggerAnim("Talk_A"); }
    // The one gesture here whose sound has a different name from its clip.
    virtual void TriggerSurprise_A() { TriggerAnim("Surprise_A", "SurpriseA"); }
    void TriggerPoint() { TriggerAnim("Point"); }
    void TriggerBroom() { TriggerAnim("Broom"); }
    void TriggerHammering() { TriggerAnim("Hammering"); }
    void TriggerScissoringDown() { TriggerAnim("ScissoringDown"); }
    void TriggerScissoringUp() { TriggerAnim("ScissoringUp"); }
    void TriggerWaterPot() { TriggerAnim("WaterPot"); }
    void TriggerDressUp() { TriggerAnim("DressUp"); }
    void TriggerDressUpEquip() { TriggerAnim("DressUpEquip"); }

private:
    void SetGait(const std::string& gait, bool onOff);
    void SetBoolAnim(const std::string& key, bool onOff);
    void TriggerAnim(const std::string& key) { TriggerAnim(key, key); }
    void TriggerAnim(const std::string& clip, const std::string& soundKey);

    Ref<Animator> _animator;
    Ref<PlaySoundByAnimation> _playSoundByAnimation;
    // Set by the walk and by both runs. While it is true, gestures reach the sounds but not the
    // animator.
    bool _walking = false;
};

/// A cat has fewer ways to show its feelings.
class CatAnimationController final : public AICharAnimationController {
public:
    // The overrides go through the base's own triggers, so clip and sound change together: a cat
    // told to cry uses "Positive" for both.
    void TriggerAfraid() override { TriggerNegative(); }
    void TriggerCry() override { TriggerPositive(); }
    void TriggerLookAround() override { TriggerPositive(); }
    void TriggerTalk_A() override { TriggerStretch(); }
    void TriggerSurprise_A() override { TriggerStretch(); }
};

}  // namespace orvale
