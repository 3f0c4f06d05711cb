#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "game/app/Invalidate.h"

namespace orvale {

class Sprite;

/// One pooled icon. Each effect dresses and places it anew, and switches it off at the end.
class GetEffect final : public Component {
public:
    /// The flight. The counter holds its number from the take-off until the landing.
    Task<> SetEffect(std::string sprite, Vec2 fromPos, Ref<Node> target, Invalidate::TargetType counter, bool punch);
    /// Pops and vanishes.
    Task<> SetScaledEffect(ItemType type, Vec2 fromPos);
    /// Rises and fades.
    Task<> SetEffectPopFlowerInventory(ItemType type, Vec2 fromPos);
    /// Shrinks into the item that it merges with.
    Task<> SetScaleMergeOutEffect(ItemType type, Vec2 fromPos, Vec2 toPos);

private:
    void Bind(Refs& refs) override;
    void SetItem(std::string_view sprite, Vec2 position);
    Task<> PopUp();
    void ScatterEscort(const std::string& sprite);
    Tween Travel(Vec2 to);
    /// Returns the icon to its pool.
    void Release() { SetActive(false); }

    Ref<Sprite> _image;
    /// The glow and sparkles of a flight.
    Ref<Node> _shine;
    /// Small coins, gems or stars that spring out of the icon and trail behind it.
    std::vector<Ref<Sprite>> _escort;
};

}  // namespace orvale
