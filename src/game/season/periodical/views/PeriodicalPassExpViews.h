#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

#include <vector>

namespace orvale {

class Label;
class CanEarnEventPointsObjView;
class PeriodicalEventController;

/// A badge on a quest or decoration card: the weekly pass's experience that the card's action would earn. It shows
/// only while a pass runs, for the kinds of action that feed the pass, and for an amount above 0.
class CanEarnPeriodicalEventPointView final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager);

    void CheckEnable();
    void SetText(int point);
    void SetPointText(int point);

private:
    void Bind(Refs& refs) override;
    bool IsPassEarnType() const;

    PeriodicalEventController* _eventManager = nullptr;
    Ref<Label> Text_Point;
    int _point = 10;
    LobbyEventEarnType _lobbyEventEarnType = LobbyEventEarnType::None;
    ReactiveProperty<int> _rxPoint{0};
    /// The lobby-event badges whose earn kind this badge takes, when the template names them (`parentEventPoints`).
    Ref<CanEarnEventPointsObjView> _parent;
};

/// The badges of one card, filled at once.
class CanEarnPeriodicalEventPointsObjView final : public Component {
public:
    void SetText(int point);
    /// Takes every badge under the card, switched off or not.
    void Test_SetCanEarnPeriodicalEventPointView();

    std::vector<Ref<CanEarnPeriodicalEventPointView>> CanEarnEventPoints;

private:
    void Bind(Refs& refs) override;
};

}  // namespace orvale
