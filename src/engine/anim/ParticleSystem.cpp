#include "engine/anim/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/core/Rest.h"

namespace orvale {
namespace {

/// The part of its life for which a particle is opaque, and the part in which it grows to its size.
constexpr float FadeFrom = 0.6f;
constexpr float GrowUntil = 0.12f;

/// Not the game's generator: how many sparks fly must not change what a chest holds.
Random dice(1);
const bool resetRegistered = OnEngineReset([] { dice = Random(1); });

float Within(Vec2 range) { return dice.Range(range.x, range.y); }
float Around(float extent) { return dice.Range(-extent, extent); }

template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[dice.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

ORVALE_COMPONENT(ParticleSystem)

void ParticleSystem::Bind(Refs& refs) {
    _pool = NodePool("Particle");
    _order = GetNode()->Order();
    refs("sprites", _sprites);
    refs("colors", _colors);
    refs("burst", _burst);
    refs("rate", _rate);
    refs("duration", _duration);
    refs("loop", _loop);
    refs("autoPlay", _autoPlay);
    refs("life", _life);
    refs("speed", _speed);
    refs("size", _size);
    refs("endSize", _endSize);
    refs("radius", _radius);
    refs("direction", _direction);
    refs("spread", _spread);
    refs("gravity", _gravity);
    refs("drag", _drag);
    refs("spin", _spin);
}

void ParticleSystem::OnEnable() {
    if (_autoPlay) Play();
}

void ParticleSystem::Play() {
    _time = 0;
    _owed = static_cast<float>(_burst);
    _emitting = true;
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (!clear) return;
    _particles.clear();
    _pool.DespawnAll();
    _posing.Dispose();
}

void ParticleSystem::Update() {
    const float seconds = Clock::DeltaTime();
    _time += seconds;
    // A steady stream pauses on a screen at rest; what is in flight lives on.
    if (_emitting && !(_loop && Rest::Now())) {
        for (_owed += _rate * seconds; _owed >= 1; --_owed) Emit();
        _emitting = _loop || _time < _duration;
    }
    const bool drawn = Clock::FramesDrawn();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2{0, _gravity * seconds}) * std::exp(-_drag * seconds);
        particle.position += particle.velocity * seconds;
        if (particle.age >= particle.life) _pool.Despawn(particle.sprite);
        else if (drawn) Pose(particle);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_particles.empty()) _posing.Dispose();
    // A burst marks a moment; a steady stream is decoration.
    if (_burst > 0 && !_particles.empty()) Clock::NoteLiveMotion();
}

void ParticleSystem::Emit() {
    // Where frames are drawn only when asked, the particles take their poses only then. Only a system with particles
    // in flight listens: a board holds many that are still.
    if (!_posing) {
        _posing = Clock::BeforeAskedDrawing().Subscribe(Scope(), [this] {
            for (const Particle& particle : _particles) Pose(particle);
        });
    }
    const Ref<Sprite> sprite = _pool.Spawn<Sprite>(this);
    sprite->SetSprite(OneOf(_sprites));
    sprite->SetColor(OneOf(_colors));
    sprite->GetNode()->SetOrder(_order);
    const float angle = (_direction + Around(_spread / 2)) * Pi / 180;
    _particles.push_back({.sprite = sprite,
                          .position = {Around(_radius.x), Around(_radius.y)},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * Within(_speed),
                          .life = Within(_life),
                          .size = Within(_size),
                          .spin = Around(_spin)});
}

void ParticleSystem::Pose(const Particle& particle) const {
    // Settings are in canvas units everywhere, so that one effect serves screens and the town.
    const float units = GetNode()->InWorld() ? 0.01f : 1;
    const float t = particle.age / particle.life;
    Node& node = *particle.sprite->GetNode();
    node.SetLocalPosition(particle.position * units);
    node.SetScale(particle.size * Lerp(1, _endSize, t) * Clamp01(t / GrowUntil));
    node.SetRotation(particle.spin * particle.age);
    node.SetAlpha(Clamp01((1 - t) / (1 - FadeFrom)));
}

}  // namespace orvale
