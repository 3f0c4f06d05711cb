#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class BubbleupNoticeItemView;

/// The toasts: short texts that stay two seconds in a column, the newest in the first place.
class BubbleupNoticeView final : public Component {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float MoveTime = 0.5f;
    static constexpr float Duration = 2;
    static inline Ref<BubbleupNoticeView> Instance;

    /// Shows a localised text, with the whole column shifted by `addPos`. Does nothing outside the game scene.
    static void Toast(std::string_view text, Vec2 addPos = {});
    /// Where a toast of this text stands on the canvas when shown without a shift, so that a caller can shift it
    /// to a place of its own. Empty outside the game scene.
    static Rect Where(std::string_view text);
    /// The texts that are showing, newest first.
    std::vector<std::string> LiveTexts() const;
    /// While the reward popup is up the column stands above it, so that no toast covers the rewards.
    static void KeepClearOfRewards(bool on);

    void Inc(std::string_view text, Vec2 addPos);

private:
    using Item = Ref<BubbleupNoticeItemView>;

    void Bind(Refs& refs) override;
    void OnDisable() override;
    Item GetNewBubbleupNoticeItemView();
    void Retire(Item item);
    /// How far the item must be displaced to stand in that place of the column.
    Vec2 OffsetTo(const Item& item, size_t place) const;

    std::vector<Item> _toastItems;
    /// Newest first.
    std::vector<Item> _liveToasts;
};

}  // namespace orvale
