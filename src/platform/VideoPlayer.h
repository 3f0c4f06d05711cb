#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Plays a clip over the area of its node. On the desktop it is a CutscenePlayer.
class VideoPlayer : public Component {
public:
    /// False when the clip cannot be played; it then never ends.
    virtual bool Play(std::string_view clip) = 0;
    /// Also lets go of the picture.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    /// The clip has reached its end.
    virtual Stream<> OnEnded() const = 0;
};

}  // namespace orvale
