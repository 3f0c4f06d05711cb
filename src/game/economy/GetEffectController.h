#pragma once

#include <map>

#include "engine/core/Task.h"
#include "engine/scene/Templates.h"
#include "game/app/Invalidate.h"

namespace orvale {

class GetEffect;

/// Shows where a reward went: its icon pops up and flies to the counter or button that holds it.
/// Grant first, then fly; the counter changes when the icon lands. Positions are canvas positions.
/// Nothing flies to a target that the scene lacks.
class GetEffectController final : public Object {
public:
    static inline Ref<GetEffectController> Instance;

    GetEffectController() { Instance = this; }
    void Initialize();

    // Each task ends when the icon has landed, and may be forgotten.

    /// To the item's counter or board; with `isCurrentBoardItemForce` to the open board's stack.
    static Task<> Get(ItemType type, Vec2 fromPos, bool isCurrentBoardItemForce = false);
    static Task<> Get(ItemType type, Vec2 fromPos, NodeArg target);
    /// To the target that the sprite's name suggests.
    static Task<> Get(std::string_view sprite, Vec2 fromPos);
    static Task<> Get(std::string_view sprite, Vec2 fromPos, NodeArg target);
    static Task<> Get(std::string_view sprite, Vec2 fromPos, NodeArg target, Invalidate::TargetType counter);
    /// To the inventory button, which does not bounce.
    static Task<> PopInventory(ItemType type, Vec2 fromPos);

    /// Whether a reward's icon is still on its way to its counter: the player watches it land.
    static bool Flying();

    /// The icon of a sold item pops and vanishes.
    static void ScaledOut(ItemType type, Vec2 fromPos);
    /// The icon of an item that leaves a storage rises and fades.
    static void PopFlowerInventory(ItemType type, Vec2 fromPos);
    /// A text that floats up. An empty template name means the plain one.
    static void ShowText(std::string_view textTemplate, std::string_view text, Vec2 fromPos);
    /// An event's points, in the event's own template; nothing for an event without one.
    static void ShowText_LobbyEvent(std::string_view textTemplate, std::string_view text, Vec2 fromPos,
                                    bool showMultiple);

    /// A pooled copy of an effect's template, under `parent` or on the effect layer. It goes back to
    /// the pool when it is switched off.
    static Ref<Node> SpawnDespawnEffect(std::string_view effectName, NodeArg parent = {});
    static Ref<GetEffect> Spawn(NodeArg parent = {});
    /// The decorative picture of a rare plant's season, from its row's `UIObjectFx`, at the parent's origin. Empty
    /// when the season has no row or no picture.
    static Ref<Node> ShowPeriodicalEventObjectFx(const std::string& eventKey, NodeArg parent);
    /// The weekly pass's slider in its season's look, filling from `from` to `to` experience while an icon flies
    /// in from `fromPos`.
    static void ShowSlider_PeriodicalEvent(const std::string& eventKey, int from, int to, Vec2 fromPos);
    /// The pop-up bar of a pass event's gain, from the old total to the new one; nothing without the event's look.
    static void ShowSlider_LobbyEvent(const std::string& eventKey, int from, int to);

private:
    static Task<> Fly(std::string_view sprite, Vec2 fromPos, NodeArg target, Invalidate::TargetType counter,
                      bool punch);
    static Ref<Node> Anchor(const char* injectId);

    std::map<std::string, NodePool> _pools;
    std::map<std::string, Ref<Node>> _anchors;
};

}  // namespace orvale
