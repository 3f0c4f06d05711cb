#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

/// Plays one of a template's named key-frame clips at a time. In a template:
///
///     script: "Animator"
///     property string initial: "Idle"     // played whenever the node is enabled
///     property var clips: [
///         { name: "Idle", duration: 1.2, loop: true, tracks: [{ node: icon, y: [0, 12, 0] }] },
///         { name: "Hide", duration: 0.3, events: { OnDespawn: 0.3 },
///           tracks: [{ node: icon, times: [0, 0.3, 1], scale: [1, 1.2, 0], alpha: [1, 1, 0] }] }]
///
/// Channels are `x`, `y` (up), `rotation` (added to the node's rest pose), `scale`, `scaleX`, `scaleY`
/// (multiplying it) and `alpha`. Keys are evenly spaced unless `times` gives their fractions, and eased
/// unless the track is `linear`. A clip holds its last pose, or goes on to the clip named by `next`.
/// A looping clip, and one marked `decoration: true`, only adorns an idle screen: while nothing else moves, the
/// window draws fewer frames. On a screen at rest (Rest::Now) a looping clip ends its round and holds its first pose,
/// or the pose `restsAt` seconds into its round: a loop that shows the player what to do, such as the rings of a
/// lesson's hand, which ripple from nothing, holds where it is seen.
class Animator final : public Component {
public:
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// From its start. An unknown name logs an error.
    void Play(std::string_view name);
    /// Ends when the clip does, or when it is replaced or the node is disabled.
    Task<> PlayAsync(std::string name);
    /// Back to the rest pose.
    void Stop();
    /// Plays the clip of that name, if there is one.
    void SetTrigger(std::string_view name);
    /// On plays the clip of that name; off returns from it to the initial one.
    void SetBool(std::string_view name, bool on);
    /// Sets the template's property of that name (in lower case), if there is one.
    void SetFloat(std::string_view name, float value);
    void SetSpeed(float speed) { _speed = speed; }

    std::string_view Current() const { return _clip ? std::string_view(_clip->name) : std::string_view(); }
    float Duration(std::string_view name) const;
    float NormalizedTime() const { return _clip ? _time / _clip->duration : 1; }
    bool IsFinished() const { return !_clip || _finished; }
    Stream<> OnEvent(std::string name) const;
    /// The name of a clip that has played to its end.
    Stream<std::string> OnFinished() const { return _clipFinished; }

private:
    struct Track {
        void Read(const Value& value);
        void Apply(float fraction) const;
        void Rest() const;
        float Sample(const std::vector<float>& keys, float fraction, float otherwise) const;

        Ref<Node> node;
        std::vector<float> times, x, y, rotation, scale, scaleX, scaleY, alpha;
        bool linear = false;
        Vec2 restScale;
        float restRotation = 0, restAlpha = 1;
    };
    struct Clip {
        void Read(const Value& value);

        std::string name, next;
        float duration = 1;
        bool loop = false;
        bool decoration = false;
        float restsAt = 0;
        std::vector<Track> tracks;
        std::vector<std::pair<std::string, float>> events;
    };

    void Bind(Refs& refs) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const Clip* FindClip(std::string_view name) const;
    void Pose() const;
    void Finish();

    std::vector<Clip> _clips;
    std::string _initial;
    const Clip* _clip = nullptr;
    float _time = 0, _speed = 1;
    bool _finished = false;
    /// At rest, back at the start of its looping clip.
    bool _held = false;
    /// Counts the plays, to notice that an event's receiver started another.
    int _run = 0;
    Subject<std::string> _events, _clipFinished;
    Subject<> _ended;
};

}  // namespace orvale
