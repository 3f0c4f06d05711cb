#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"

namespace orvale {

/// Sprites that fly from a node, shrink and fade. It plays when enabled. The kit's `Particles` lists the settings.
class ParticleSystem final : public Component {
public:
    void Play();
    /// Emits no more; with `clear`, those in flight go too.
    void Stop(bool clear = false);
    /// While it emits or any particle is in flight.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    /// Whether it emits on and on, rather than once.
    bool Loops() const { return _loop; }
    float Time() const { return _time; }
    float Duration() const { return _duration; }
    /// The half sizes of the box in which particles are born.
    void SetRadius(Vec2 radius) { _radius = radius; }
    void SetOrder(int order) { _order = order; }

private:
    struct Particle {
        Ref<Sprite> sprite;
        Vec2 position, velocity;
        float age = 0, life = 1, size = 1, spin = 0;
    };

    void Bind(Refs& refs) override;
    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void Update() override;
    void Emit();
    void Pose(const Particle& particle) const;

    NodePool _pool;
    std::vector<Particle> _particles;
    Subscription _posing;
    std::vector<std::string> _sprites;
    std::vector<Color> _colors;
    Vec2 _life, _speed, _size, _radius;
    float _rate = 0, _duration = 0, _direction = 0, _spread = 0, _gravity = 0, _drag = 0, _spin = 0, _endSize = 0;
    float _time = 0, _owed = 0;
    int _burst = 0, _order = 0;
    bool _loop = false, _autoPlay = true, _emitting = false;
};

}  // namespace orvale
