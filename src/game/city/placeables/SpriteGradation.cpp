/*
 * Wipes a sprite in or out by its fill amount while a line of sparkles follows the moving border.
 * Show and Hide share Wipe, which puts the line at the starting edge, plays the particles and
 * returns a tween that the caller can kill. Killing it restores the full fill and stops the
 * particles.
 */
#include "game/city/placeables/SpriteGradation.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/world/World.h"

namespace orvale {
namespace {

/// Sprites have empty corners, so the line of sparkles is a little shorter than the edge.
constexpr float LineShare = 0.7f;

/// From the middle of the sprite towards that edge.
Vec2 Outwards(GradationType edge) {
    switch (edge) {
        case GradationType::Up: return {0, 1};
        case GradationType::Down: return {0, -1};
        case GradationType::Left: return {-1, 0};
        default: return {1, 0};
    }
}

const char* FillModeFrom(Vec2 side) {
    if (side.y != 0) return side.y > 0 ? "top" : "bottom";
    return side.x > 0 ? "right" : "left";
}

}  // namespace

ORVALE_COMPONENT(SpriteGradation)

void SpriteGradation::Bind(Refs& refs) { refs("edgeParticles", _particleSystem); }

Tween SpriteGradation::StartGradation_Show(Ref<Sprite> sprite, GradationType edge, float duration, Action onComplete) {
    return Wipe(sprite, edge, true, duration, std::move(onComplete));
}

Tween SpriteGradation::StartGradation_Hide(Ref<Sprite> sprite, GradationType edge, float duration, Action onComplete) {
    return Wipe(sprite, edge, false, duration, std::move(onComplete));
}

Tween SpriteGradation::Wipe(Ref<Sprite> sprite, GradationType edge, bool show, float duration, Action onComplete) {
    const Vec2 side = Outwards(edge);
    const Rect bounds = sprite->GetNode()->WorldRect();
    const Vec2 reach = side * bounds.Size() / 2;
    // The fill is anchored at the starting edge for a show and at the opposite one for a hide, so
    // both borders travel the same way: with Up, a show fills from the top down and a hide keeps
    // the bottom until last.
    sprite->GetNode()->Set("fillMode", FillModeFrom(show ? side : -side));
    sprite->SetFillAmount(show ? 0 : 1);

    // Swapping the axes gives the direction along the edge: Up is {0, 1}, so the line lies along
    // x. A sprite 2 world units wide gets a radius of 0.7, converted to canvas units.
    const Vec2 alongEdge{std::abs(side.y), std::abs(side.x)};
    GetNode()->SetPosition(bounds.Center() + reach);
    _particleSystem->SetRadius(alongEdge * bounds.Size() * (LineShare * World::CanvasUnitsPerWorldUnit / 2));
    _particleSystem->Play();

    const auto advance = [=, this](float t) {
        sprite->SetFillAmount(show ? t : 1 - t);
        // Runs from +reach at t = 0 through the centre at 0.5 to -reach at 1, within the bounds
        // taken at the start.
        GetNode()->SetPosition(bounds.Center() + reach * (1 - 2 * t));
    };
    // The template's DespawnEffect returns it to the pool when the last sparkle has gone.
    const auto finish = [this, sprite] {
        if (sprite) sprite->SetFillAmount(1);
        _particleSystem->Stop();
    };
    // advance uses the sprite unchecked, so the tween has to die with it.
    return Tween::Run(this, duration, advance)
        .SetEase(Ease::Linear)
        .KillWith(sprite)
        .OnComplete(onComplete)
        .OnKill(finish);
}

}  // namespace orvale
