#pragma once

#include "engine/scene/Component.h"
#include "game/city_objects/TextWriter.h"
#include "game/tutorial/views/HintPlacement.h"

#include <optional>
#include <vector>

namespace orvale {

class Button;
class Label;
class TextField;
class UserData;

/// A pointing hand with a typed hint, the base of the feature tutorials. A hint closed with its hide button stays
/// closed until it is switched on again.
class GuideUI : public Component {
public:
    /// Wires the hide button; a derived tutorial calls it from its own injection.
    void Construct(UserData& userData);
    virtual void OnOff(bool /*on*/) {}
    /// Types the hint's term, unless it is what was typed last.
    void TryStartWriter();
    /// The hints that are shown now, in the order they came on.
    static const std::vector<const GuideUI*>& Shown();

protected:
    void Bind(Refs& refs) override;
    void LateUpdate() override;

    /// Whether a hint that says the same, in another row of the list, came on first and shows: one hand at a time.
    bool TwinShown() const;
    /// Draws the hint over the rows beside the one that holds it.
    void DrawInFront();
    /// Gives the rows that it brought forward their place again.
    void DrawBack();
    /// Keeps the hint beside what it points at: clear of it, of the row it stands in and of the hand, on screen.
    void PlaceHint();
    /// Keeps the hand beside what it points at: off the other buttons of its screen, such as its target's neighbours
    /// in a row, and off a hint that keeps its place.
    void TurnHand();
    /// Where the hand lies with its fingertip at the guide's place.
    std::vector<Rect> HandBody() const;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> _text;
    Ref<Button> _buttonHide;
    /// The box of the hint, and the hand's picture.
    Ref<Node> _hint, _glove;
    /// What the box must not cover beside its target, its row and the hand, such as a field the player types in.
    Ref<Node> _keepsClearOf;
    /// The row of a list that holds the button it stands in, as a neighbour's card.
    Ref<Node> _row;
    /// Whether the hint is one of a button of the town's HUD: looked at once.
    bool _hudLooked = false, _inTheHud = false;
    /// The town's HUD that holds the target, whose other buttons the hint keeps clear of.
    Ref<Node> _hud;
    /// Where the hint was placed the last time, and beside what.
    std::optional<HintPlacement::Placed> _placed;
    /// When a hint of the HUD last looked at the HUD's buttons, and where its target and its box stood after.
    double _hudLookedAt = 0;
    std::optional<std::pair<Rect, Rect>> _hudLookedFor;
    bool forceHide = false;
    /// The pose the step gave the hand, the turn that the hand took from it, and where its target stood then.
    std::optional<float> _poseAngle;
    float _handTurn = 0;
    std::optional<Rect> _handTurnedFor;
    double _handShownAt = 0, _handLookedAt = 0;
    /// Where the target stood in the frame before, and since when it has moved from frame to frame.
    std::optional<Rect> _targetWasAt;
    double _targetMovingSince = 0;
    /// The rows that it brought forward.
    std::vector<Ref<Node>> _raised;
    std::optional<TextWriter> _writer;
    std::string _term;
};

}  // namespace orvale
