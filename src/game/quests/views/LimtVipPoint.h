#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace orvale {

/// Counts down the time in which a quest or an order earns VIP points. A tap explains it.
class LimtVipPoint final : public Component {
public:
    /// Replaces any earlier countdown. Its end publishes LimitVipPointChange.
    void Init(bool show, int second, int point);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void ShowTime(int second);

    Ref<Label> _vipTime, _vipPoint;
    Ref<Node> _tips;
    Lifetime _countdown{this};
    Lifetime _tipsShown{this};
};

}  // namespace orvale
