/*
 * Plays keyframed clips on nodes, one clip at a time. Play finds a clip by name, stops the running
 * one and poses the new one at its start; Update then moves the time on, poses the tracks, sends
 * the events passed and ends or wraps the clip. Stopping puts the nodes back to their rest values.
 * Listeners may call Play or Stop in the middle of this, so _run counts the stops, and Update and
 * Finish go on after a signal only while the count is unchanged.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Rest.h"

#include <algorithm>

namespace orvale {

ORVALE_COMPONENT(Animator)

void Animator::Track::Read(const Value& value) {
    Refs::Read(value["node"], node);
    Refs::Read(value["linear"], linear);
    const std::pair<const char*, std::vector<float>*> channels[] = {
        {"times", &times}, {"x", &x},           {"y", &y},           {"rotation", &rotation},
        {"scale", &scale}, {"scaleX", &scaleX}, {"scaleY", &scaleY}, {"alpha", &alpha}};
    for (const auto& [name, keys] : channels) Refs::Read(value[name], *keys);
    // The node's look at loading is what Apply builds on and what Rest goes back to.
    restScale = node->Scale();
    restRotation = node->Rotation();
    restAlpha = node->Alpha();
}

float Animator::Track::Sample(const std::vector<float>& keys, float fraction, float otherwise) const {
    if (keys.size() < 2) return keys.empty() ? otherwise : keys[0];
    const auto timeOf = [&](size_t key) {
        // Without one time for each key the keys are spread evenly: three keys fall at 0, 0.5 and
        // 1.
        return times.size() == keys.size() ? times[key] : key / (keys.size() - 1.f);
    };
    size_t key = 0;
    while (key + 2 < keys.size() && timeOf(key + 1) <= fraction) ++key;
    const float span = timeOf(key + 1) - timeOf(key);
    const float t = span > 0 ? Clamp01((fraction - timeOf(key)) / span) : 1;
    // Evenly spread keys 0, 10, 0 at fraction 0.125 give t = 0.25: 2.5 when linear, 1.5625 when
    // eased.
    return Lerp(keys[key], keys[key + 1], linear ? t : t * t * (3 - 2 * t));
}

void Animator::Track::Apply(float fraction) const {
    if (!node) return;
    // A track with x keys alone holds y at 0, since both are set together.
    if (!x.empty() || !y.empty()) node->SetAnchoredPosition({Sample(x, fraction, 0), Sample(y, fraction, 0)});
    if (!rotation.empty()) node->SetRotation(restRotation + Sample(rotation, fraction, 0));
    if (!alpha.empty()) node->SetAlpha(Sample(alpha, fraction, 1));
    if (scale.empty() && scaleX.empty() && scaleY.empty()) return;
    node->SetScale(restScale * Vec2{Sample(scaleX, fraction, 1), Sample(scaleY, fraction, 1)} *
                   Sample(scale, fraction, 1));
}

void Animator::Track::Rest() const {
    if (!node) return;
    if (!x.empty() || !y.empty()) node->SetAnchoredPosition({});
    if (!rotation.empty()) node->SetRotation(restRotation);
    if (!alpha.empty()) node->SetAlpha(restAlpha);
    if (!scale.empty() || !scaleX.empty() || !scaleY.empty()) node->SetScale(restScale);
}

void Animator::Clip::Read(const Value& value) {
    constexpr float ShortestClip = 0.001f;
    Refs::Read(value["name"], name);
    Refs::Read(value["next"], next);
    Refs::Read(value["duration"], duration);
    Refs::Read(value["loop"], loop);
    Refs::Read(value["decoration"], decoration);
    Refs::Read(value["restsAt"], restsAt);
    Refs::Read(value["tracks"], tracks);
    // Update takes the time modulo the duration, which for zero would be NaN. Events are capped
    // after this: one at 1.2 in a clip of 1 fires at 1.
    duration = std::max(duration, ShortestClip);
    const Value& moments = value["events"];
    for (const std::string& event : moments.Keys())
        events.emplace_back(event, std::min(moments[event].AsFloat(), duration));
}

void Animator::Bind(Refs& refs) {
    refs("clips", _clips);
    refs("initial", _initial);
}

void Animator::OnEnable() {
    if (!_clip && !_initial.empty()) Play(_initial);
}

void Animator::OnDisable() { Stop(); }

const Animator::Clip* Animator::FindClip(std::string_view name) const {
    const auto found = std::find_if(_clips.begin(), _clips.end(), [&](const Clip& clip) { return clip.name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name) {
    const Clip* clip = FindClip(name);
    // An unknown name returns before Stop, so the running clip plays on.
    if (!clip) return Log::Error(GetNode()->Path() + " has no clip " + std::string(name));
    Stop();
    _clip = clip;
    _time = 0;
    _finished = false;
    _held = false;
    Pose();
}

Task<> Animator::PlayAsync(std::string name) {
    Play(name);
    // Stop signals _ended too, so a waiter is released when another clip takes over; a looping
    // clip ends in no other way.
    if (_clip && ActiveInHierarchy()) co_await _ended;
}

void Animator::Stop() {
    ++_run;
    if (!_clip) return;
    for (const Track& track : std::exchange(_clip, nullptr)->tracks) track.Rest();
    _ended.OnNext();
}

void Animator::SetTrigger(std::string_view name) {
    if (HasClip(name)) Play(name);
}

void Animator::SetBool(std::string_view name, bool on) {
    // Switching on the clip that is current does not restart it, and switching off one that is not
    // current leaves the other alone.
    if (on == (Current() == name)) return;
    if (on) return SetTrigger(name);
    _initial.empty() ? Stop() : Play(_initial);
}

void Animator::SetFloat(std::string_view name, float value) {
    std::string property(name);
    if (!property.empty()) property[0] = static_cast<char>(std::tolower(property[0]));
    if (GetNode()->Has(property)) GetNode()->Set(property, value);
}

float Animator::Duration(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip ? clip->duration : 0;
}

Stream<> Animator::OnEvent(std::string name) const {
    return _events.Where([name](const std::string& event) { return event == name; }).AsUnit();
}

void Animator::Pose() const {
    for (const Track& track : _clip->tracks) track.Apply(Clamp01(NormalizedTime()));
}

void Animator::Update() {
    if (IsFinished()) return;
    const Clip& clip = *_clip;
    if (!clip.loop && !clip.decoration) Clock::NoteLiveMotion();
    // A screen at rest keeps a looping clip at the pose it rests at, once its round is over.
    const bool resting = clip.loop && Rest::Now();
    if (!resting) _held = false;
    else if (_held) return;
    const int run = _run;
    const float from = _time;
    const float to = _time += Clock::DeltaTime() * _speed;
    // In a loop of 2, a step from 1.9 to 2.1 leaves _time at 0.1, while the unwrapped end still
    // tells that the round is over.
    if (clip.loop) _time = std::fmod(_time, clip.duration);
    Pose();
    for (const auto& [event, at] : clip.events) {
        // The start is left out and the end taken in, so an event at 0.5 is not sent again by the
        // step that begins at 0.5; a step from 0 also takes an event at 0.
        if ((at > from || from == 0) && at <= to && run == _run) _events.OnNext(event);
    }
    if (run == _run && !clip.loop && to >= clip.duration) Finish();
    if (run == _run && resting && to >= clip.duration) {
        _time = std::clamp(clip.restsAt, 0.f, clip.duration);
        _held = true;
        Pose();
    }
}

void Animator::Finish() {
    const Clip& clip = *_clip;
    const int run = _run;
    _finished = true;
    _ended.OnNext();
    _clipFinished.OnNext(clip.name);
    // A listener that played or stopped a clip has changed _run, and its choice wins over the
    // clip's own successor.
    if (run == _run && !clip.next.empty()) Play(clip.next);
}

}  // namespace orvale
