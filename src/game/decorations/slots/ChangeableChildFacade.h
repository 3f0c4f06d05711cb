#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Node.h"

#include <string>

namespace orvale {

class Sprite;
struct AppearTiming;

/// Lifts, squashes and settles a picture that rests at this height and scale.
Tween Hop(Ref<Node> picture, float restY, Vec2 restScale);

/// The main picture of one child of a slot, and the default look that it returns to. A child may have no picture:
/// then nothing here does anything.
class ChangeableChildFacade {
public:
    explicit ChangeableChildFacade(Ref<Sprite> spriteRenderer);

    /// Has a picture, and by default nothing on it.
    bool IsBlankByDefault() const { return _picture && _defaultSprite.empty(); }
    float RestHeight() const { return _localPos.y; }
    /// Empty for a child with no picture.
    Ref<Node> Picture() const { return _picture; }

    /// These two end whatever the picture was doing.
    void Change(const std::string& sprite, Vec2 localPos);
    void Rollback();

    void SetOnOff(bool onOff);
    void SetAlpha(float alpha);
    void Flash();
    void Bounce(float height);
    /// Ends in the default look.
    void Vanish(const AppearTiming& timing);

private:
    Ref<Sprite> _spriteRenderer;
    Ref<Node> _picture;
    std::string _defaultSprite;
    Vec2 _localPos;
    Vec2 _localScale;
    Tween _motion;
};

}  // namespace orvale
