#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/app/Sounds.h"

namespace orvale {

/// A sound as a template names it: a voice, else a music track, else an effect.
struct PlaySound {
    void Read(const Value& value);
    void Play() const;
    /// A voice is never cut off.
    void Stop() const;

    SFX sfx = SFX::None;
    BGM bgm = BGM::None;
    VoiceSound voice = VoiceSound::None;
};

/// The sounds of a figure's animations, by their names. Nothing starts while it is out of view.
class PlaySoundByAnimation final : public Component {
public:
    void TriggerSound(const std::string& trigger) { PlaySound(trigger, true); }
    void PlaySound(const std::string& trigger, bool onOff);

private:
    void Bind(Refs& refs) override;

    OrderedMap<std::string, orvale::PlaySound> _playSoundDictionary;
};

}  // namespace orvale
