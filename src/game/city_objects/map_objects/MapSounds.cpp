/*
 * Plays and stops the sounds of map objects, depending on whether they are in view. One component
 * looks its sounds up by trigger name. The others share one pair of play and stop methods and
 * differ in what calls them: a change of view, the enabling of the node or an animation event. In
 * both groups a music track goes before an effect, and stopping a track means calling `PlayBGM`
 * without an argument.
 */
#include "game/city_objects/map_objects/MapSounds.h"

#include "engine/anim/Animator.h"
#include "game/app/GameSoundController.h"
#include "game/city_objects/map_objects/VisibleObj.h"

namespace orvale {

void PlaySound::Read(const Value& value) {
    Refs::Read(value["sfx"], sfx);
    Refs::Read(value["bgm"], bgm);
    Refs::Read(value["voice"], voice);
}

void PlaySound::Play() const {
    if (voice != VoiceSound::None) return GameSoundController::PlayVoice(voice);
    if (bgm != BGM::None) return GameSoundController::PlayBGM(bgm);
    GameSoundController::PlaySfx(sfx);
}

void PlaySound::Stop() const { bgm != BGM::None ? GameSoundController::PlayBGM() : GameSoundController::StopSfx(sfx); }

void PlaySoundByAnimation::Bind(Refs& refs) {
    Value sounds;
    refs("playSoundDictionary", sounds);
    // Each entry is created under the template's own key, which is the trigger name that
    // `PlaySound` looks up later.
    for (const std::string& key : sounds.Keys()) _playSoundDictionary[key].Read(sounds[key]);
}

void PlaySoundByAnimation::PlaySound(const std::string& trigger, bool onOff) {
    // The namespace is needed because inside this class `PlaySound` names the method, which hides
    // the struct. A trigger without an entry is ignored.
    const orvale::PlaySound* sound = _playSoundDictionary.Find(trigger);
    if (!sound) return;
    // A stop always passes, or a loop would play on after the figure has left the view.
    if (!onOff) return sound->Stop();
    if (IsInView(*this)) sound->Play();
}

/// Plays its sound while its object is in view.
class PlaySoundOnObjVisible : public VisibleObj {
protected:
    void Bind(Refs& refs) override {
        refs("playBGM", _playBGM);
        refs("playSFX", _playSFX);
        refs("playLobbySFX", _playLobbySFX);
    }
    void OnViewChanged(bool isView) override { isView ? PlaySound() : StopSound(); }

    void PlaySound() const {
        _playBGM != BGM::None ? GameSoundController::PlayBGM(_playBGM) : GameSoundController::PlaySfx(Effect());
    }
    void StopSound() const {
        _playBGM != BGM::None ? GameSoundController::PlayBGM() : GameSoundController::StopSfx(Effect());
    }

private:
    // Passing names lets one call serve both enum types. `_playSFX` wins if both are set; if
    // neither is, the name of `LobbySFX::None` is passed on.
    std::string Effect() const { return _playSFX != SFX::None ? EnumName(_playSFX) : EnumName(_playLobbySFX); }

    BGM _playBGM = BGM::None;
    SFX _playSFX = SFX::None;
    LobbySFX _playLobbySFX = LobbySFX::None;
};

/// Sounds when its object is switched on in view, and does not follow the camera.
class PlaySoundOnObjEnableVisible final : public PlaySoundOnObjVisible {
    void Bind(Refs& refs) override {
        PlaySoundOnObjVisible::Bind(refs);
        refs("playSubSFX", _playSubSFX);
    }
    void Start() override {
        // `StartWith` runs the check once right away, for a node that is already on when this
        // subscribes.
        GetNode()->OnEnabled().StartWith().Subscribe(this, [this] { CheckOnEnable(); });
    }
    void OnViewChanged(bool) override {}

    void CheckOnEnable() {
        if (IsInView(*this)) {
            PlaySound();
            GameSoundController::PlaySfx(_playSubSFX);
        } else {
            // An earlier enabling in view may have left its sounds running, so one out of view
            // stops both of them.
            StopSound();
            GameSoundController::StopSfx(_playSubSFX);
        }
    }

    SFX _playSubSFX = SFX::None;
};

/// Sounds at its clips' event `TriggerPlaySound`, if it is in view then.
class PlaySoundOnAnimVisObjible final : public PlaySoundOnObjVisible {
    void Awake() override {
        GetComponent<Animator>()->OnEvent("TriggerPlaySound").Subscribe(this, [this] {
            if (IsView()) PlaySound();
        });
    }
    // The base would play as soon as the object comes into view, without waiting for the event.
    // With this left empty, leaving the view does not stop the sound either.
    void OnViewChanged(bool) override {}
};

ORVALE_COMPONENT(PlaySoundByAnimation)
ORVALE_COMPONENT(PlaySoundOnObjVisible)
ORVALE_COMPONENT(PlaySoundOnObjEnableVisible)
ORVALE_COMPONENT(PlaySoundOnAnimVisObjible)

}  // namespace orvale
