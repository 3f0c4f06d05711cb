#pragma once

#include <optional>
#include <vector>

#include "game/city/touch/InteractionObj.h"

namespace orvale {

class Animator;
class Collider;

/// The sign that floats over what a quest is about. It shows whether the quest can be completed.
class QuestArrow final : public InteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::QuestArrow; }

    void Init(Stream<bool> observableNotice, std::function<bool()> interactable, int questId,
              std::function<void()> onTap);
    void SetKey(std::string key) { _key = std::move(key); }
    /// For a quest that only waits for a level.
    void SetLevelLock(bool onOff);
    void StartOpened();
    /// Plays its hide and then goes back to the pool, unless it is bound again before that.
    void StartDespawn();

    int QuestId() const { return _questId; }
    /// Where the sign stands now, in the world.
    Rect WorldBounds() const;
    bool IsComplete() const { return order > 0; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void SetRedDot(bool onOff);
    void Init_OnDespawn();
    void OnDespawn();
    /// Leans the sign off the town's HUD buttons, which would take the press, while the spot it marks is in view.
    void KeepClearOfHud();

    /// What the sign leaned off when it was last placed, all on the canvas but its spot, and where that put it.
    struct Placed {
        Vec2 home;
        /// Its bounds over its spot, in the world and on the canvas: the latter moves with the camera.
        Rect atHome, sign;
        Rect screen;
        std::vector<Rect> buttons, figures;
        Vec2 at;
        /// Whether it went aside off the other signs too, which move on their own.
        bool besideOthers = false;

        bool Leans(const Placed& now) const {
            return home == now.home && atHome == now.atHome && sign == now.sign && screen == now.screen &&
                   buttons == now.buttons && figures == now.figures;
        }
    };
    std::optional<Placed> _placed;

    Ref<Animator> _animator;
    /// Where a tap takes it, which is what must stand clear of the HUD.
    Ref<Collider> _collider;
    Ref<Node> _star;
    Ref<Node> _redDot;
    Ref<Node> _defaultStar;
    Ref<Node> _levelStar;
    float _addedLocalPosY = 0;

    std::string _key;
    int _questId = 0;
    Subscription _notice;
    bool _needToDespawn = false;
};

}  // namespace orvale
