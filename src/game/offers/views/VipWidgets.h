#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class Label;
class Slider;
class Sprite;
struct VipLevelDesign;

/// The bar from one level's badge to the next. It is grey without a subscription.
class VipProgressView final : public Component {
public:
    void SetLevel(int level, bool active);
    void SetPoints(int points, int target) { SetPoints(points, target, points); }
    /// The text shows `points`, the bar `value`: a rolling bar moves between whole points.
    void SetPoints(int points, int target, double value);
    /// The right badge alone, as a roll goes up a level.
    void SetRollLevel(int level);

private:
    void Bind(Refs& refs) override;

    Ref<Label> _currentLv, _nextLv, _sliderText;
    Ref<Slider> _sliderBar;
};

/// What a level grants, one privilege a line.
class VipPrivilegeList final : public Component {
public:
    void SetLevel(const VipLevelDesign& level);

private:
    void Bind(Refs& refs) override { refs("lines", _lines); }

    std::vector<Ref<Node>> _lines;
};

/// One reward of a level's gift or special pack. A decoration can be tapped to see it in the city.
class SubscribeGiftItemInfo final : public Component {
public:
    /// Fills as many of the slots as there are rewards, and hides the others.
    static void FillRow(const std::vector<Ref<SubscribeGiftItemInfo>>& slots, const std::vector<std::string>& keys,
                        const std::vector<int>& counts, bool isVipReceive = false);

    /// Without `isVipReceive` a decoration can be looked at, but not placed.
    void SetItemInfo(const std::string& name, int count, bool isVipReceive);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void PreviewDecoration();

    Ref<Sprite> _image;
    Ref<Label> _label;
    Ref<Node> _jump;
    std::string _name;
    bool _isVipReceive = false;
};

/// A toast in the upper half of the screen, clear of the VIP page's buttons.
void ToastOverVipPage(std::string_view text);

}  // namespace orvale
