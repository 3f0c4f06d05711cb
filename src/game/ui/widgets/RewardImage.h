#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace orvale {

struct RewardData;

/// The icon and amount of one reward. Templates: `RewardIcon`, or `RewardSlot` for one on a tile.
class RewardImage final : public Component {
public:
    void SetIcon(const RewardData& reward);
    /// Empty while no reward is shown.
    std::string GetSprite() const { return _image->ActiveSelf() ? _image->SpriteName() : std::string(); }
    void SetOff();

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> _image;
    Ref<Label> _text;
};

}  // namespace orvale
