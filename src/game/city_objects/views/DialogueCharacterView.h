#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "game/city_objects/DialogueDesign.h"

namespace orvale {

class Label;
class Sprite;
struct CharacterDesign;

/// One of the dialogue's three places for a portrait, with its name plate.
class DialogueCharacterView final : public Component {
public:
    /// Forgets who was shown; the next portrait slides in.
    void Reset();
    void SetView(const std::string& target, DialogueExpressionType type);
    /// The speaker is bright, full size and named; the listeners step back.
    void SetColor(bool isMain);
    const std::string& GetCurrentTarget() const { return _currentTarget; }

private:
    void Bind(Refs& refs) override;
    void ChangeExpression(const std::string& picture);
    void SlideIn();
    void ShowEmphasis(float emphasis);
    static bool IsNameKnown(const CharacterDesign& character);

    Ref<Node> _figure;
    Ref<Sprite> _portrait;
    /// The last picture, while it fades into the new one.
    Ref<Sprite> _portraitSub;
    Ref<Node> _talk;
    Ref<Node> _nameTag;
    Ref<Label> _name;
    /// Where the portrait slides in from.
    Vec2 _entrance;

    std::string _currentTarget;
    DialogueExpressionType _currentExpression = DialogueExpressionType::IDLE;
    bool _isMain = false;
    bool _showAnimation = false;
    /// 0 for a listener, 1 for the speaker.
    float _emphasis = 0;
    Tween _emphasising;
};

}  // namespace orvale
