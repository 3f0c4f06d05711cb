#pragma once

#include "engine/scene/Templates.h"
#include "game/ads/DailyAdsGiftDesign.h"

namespace orvale {

class Label;
class Sprite;

/// A gift's picture and amount.
class AdGiftCell final : public Component {
public:
    /// Replaces the children of `content` with a cell for each gift of the daily pool.
    static void FillWithDailyPool(Ref<Node> content, const Prefab& cell);
    void SetInfo(const DailyAdsGiftDesign& gift);

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> _itemIcon;
    Ref<Label> _itemCount;
};

}  // namespace orvale
