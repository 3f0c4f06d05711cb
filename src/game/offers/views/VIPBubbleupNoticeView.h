#pragma once

#include "engine/core/Task.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class VipProgressView;

/// After a store purchase: the VIP bar rolls up by the points earned, stays a moment and goes.
class VIPBubbleupNoticeView final : public Component {
public:
    static inline Ref<VIPBubbleupNoticeView> Instance;

    void Construct() { Instance = this; }
    /// The points must have been added already. A notice that is still up starts over.
    void SetShowInfo(int point);

private:
    void Bind(Refs& refs) override;
    /// In the town it stands off the markers of the quests, which the player taps next, and keeps off them as the
    /// camera moves.
    void LateUpdate() override;
    Task<> Play(int point);

    Ref<VipProgressView> _progress;
    Lifetime _playing{this};
    /// When it last looked for the markers.
    double _lookedAt = 0;
};

/// The same roll as a popup, which closes itself afterwards.
class VIPPointsPopup final : public BasePopup {
public:
    void SetShowInfo(int point);

private:
    void Bind(Refs& refs) override;
    Task<> Play(int point);

    Ref<VipProgressView> _progress;
    Lifetime _playing{this};
};

}  // namespace orvale
