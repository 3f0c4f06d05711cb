#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/economy/RewardData.h"

namespace orvale {

/// One reward of a quest, an area or a gift: its picture and its amount.
class QuestRewardView final : public Component {
public:
    using List = std::vector<Ref<QuestRewardView>>;

    /// Shows as many rewards as there are views, and hides the views that are left over.
    static void ShowAll(const List& views, const std::vector<RewardData>& rewards);
    /// Flies what the views show to where it went.
    static void EffectReward(const List& views);
    /// Decorations have no place on the HUD, and do not fly.
    static void Fly(const RewardData& reward, Vec2 from);

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> _image;
    Ref<Label> _text;
    RewardData _reward{};
};

}  // namespace orvale
