#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class Label;

/// The VIP points that a store price earns. A tap leads to the subscriptions. The template is `VipPointsBadge`.
class VipEventView final : public Component {
public:
    /// `dollars` is the price, rounded up.
    void OnSetVipPoints(int dollars);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    static void OnClickJumpSubscribePopup();

    Ref<Node> _vipPointsObj;
    Ref<Label> _vipPoints;
};

}  // namespace orvale
