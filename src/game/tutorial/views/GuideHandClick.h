#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

#include <optional>
#include <string>

namespace orvale {

class ScreenController;

/// How the hand stands at its target.
struct HandPose {
    /// Lets a caller recognise its own hand.
    std::string Id;
    /// From the target, in canvas units.
    Vec2 Offset;
    /// Anticlockwise. At 0 the finger points up and to the left.
    float Angle = 0;
    /// With this the hand slides towards that place beside the target, instead of pressing.
    std::optional<Vec2> Slide;
};

/// The game's one pointing hand. The last caller gets it. It is out of sight while its target is. It leaves by itself
/// when an item is dragged, a popup opens or closes, the screen changes or its target is switched off; so to point into
/// a popup, spawn it after the push. A popup that the player opens elsewhere than on its target and closes again, as
/// Esc's, leaves it where it stood: it comes back as the popup goes, unless a step has spawned or despawned it since.
class GuideHandClick final : public Component {
public:
    static inline Ref<GuideHandClick> Instance;

    /// The target is a node of a screen or of the city.
    static void Spawn(NodeArg target, HandPose pose = {});
    static void Despawn();
    /// Only if it was spawned with this id.
    static void Despawn(std::string_view id);
    static bool IsShow() { return Instance && Instance->ActiveSelf(); }
    /// Whether the player has just pressed what it points at, as a press that opens a popup of its lesson does.
    static bool PressedItsTarget();
    static std::string ShowId() { return IsShow() ? Instance->_pose.Id : std::string(); }

    void Construct(ScreenController& screens);

    /// Empty while it is not shown.
    Ref<Node> Target() const { return _target; }
    /// The place on the canvas that it points at.
    Vec2 Aim() const;
    /// The part of the canvas that it moves in.
    Rect Bounds() const;
    /// What its glove covers of the canvas as it is drawn, at either end of its motion: less than its reach
    /// round a glove that comes in aslant.
    Rect Glove() const;
    /// What it points at, on the canvas.
    Rect TargetRect() const;

private:
    void Bind(Refs& refs) override;
    void LateUpdate() override;
    void OnDisable() override {
        _target = nullptr;
        _motion.Clear();
    }

    /// A way that the hand stands at its target: mirrored so, and turned about the fingertip from its pose.
    struct Side {
        Vec2 mirror;
        float turn = 0;
        /// Its fingertip comes in on the line of its arm through the target's middle.
        bool level = false;
        /// How large the glove is drawn: smaller where a whole glove would lie on what stands round a small target.
        float size = 1;
    };

    void PointAt(Ref<Node> target, HandPose pose);
    void Animate();
    /// The pose's motion, as the hand is turned now.
    void Move();
    void Follow();
    /// Nothing stands in front of the target, and it is on the screen.
    bool TargetInSight() const;
    void FitRing();
    /// From the target to the wrist of a glove drawn at `size`.
    Vec2 Reach(const HandPose& pose, float size) const;
    float Size() const { return _side ? _side->size : 1; }
    Vec2 Clearance(const HandPose& pose, Vec2 mirror) const;
    /// Of the ways that the hand can stand at its target, its own four mirrored and those turned about its fingertip,
    /// the one that lies on the least text and on the fewest other buttons near it.
    Side ChooseSide() const;
    /// The pose turned about the fingertip, and with `level` its fingertip brought onto the line of its arm through
    /// the target's middle.
    HandPose Turned(float turn, bool level = false) const;

    Ref<Node> _hand, _imageHand, _mirror;
    Ref<Node> _target;
    /// As the step gave it, and as the hand stands now.
    HandPose _pose, _turned;
    /// From the fingertip to the far end of the wrist, at angle 0.
    Vec2 _wrist;
    /// Chosen from the frame after the hand arrives, when its screen is laid out.
    std::optional<Side> _side;
    /// Where the target stood when the side was chosen, and where the product of a tap on it landed then.
    std::optional<Rect> _sideFor, _productFor;
    /// What the customers under the top bar ask for and pay, as they stood when the side was chosen and in the last
    /// frame: they make room for a hand there, and it chooses again once they stand still where they made it.
    std::vector<Rect> _ordersFor, _ordersBefore;
    /// So do the items that the player can see round an item of the board that it points at, as a tap's product
    /// flies in beside it: it chooses again once they stand still.
    std::vector<Rect> _itemsFor, _itemsBefore;
    /// Frames since its ring was last sized.
    int _ringFrames = 0;
    /// Where it pointed then.
    std::optional<Vec2> _ringAt;
    Lifetime _motion{this};

    /// Where it stood when a popup covered it, to come back to when that popup goes.
    struct Resume {
        Ref<Node> target;
        HandPose pose;
        Ref<Node> cover;
        ScreenState screen;
    };
    std::optional<Resume> _resume;
    /// When the player's last press landed on its target, in the game's time.
    std::optional<double> _targetPressedAt;
    ScreenController* _screens = nullptr;
};

}  // namespace orvale
