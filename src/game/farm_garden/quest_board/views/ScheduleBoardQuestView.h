#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <vector>

namespace orvale {

class Label;
class PeriodicalEventController;
class PressingButton;
class Slider;

/// One day of a quest board's week strip: a day of orders, of the periodical pass, or of rest.
class ScheduleItemFarmBoardQuestView : public Component {
public:
    ORVALE_NESTED_ENUM(State, Farm = 0, Botanic = 1, Rest = 2);

    /// `onClick` gets whether the tip is shown and the cell's height on the strip.
    void SetView(State state, bool eventEnabled, int index, std::function<void(bool, float)> onClick);
    void OnClickTips(bool onOff);

private:
    void Bind(Refs& refs) override;

    Ref<Node> _goFlower, _goBotanic, _goRest;
    Ref<PressingButton> _btnSelf;
    std::function<void(bool)> onClickTips;
    std::function<void(bool, float)> onClick;
};

class ScheduleItemFlowerBoardQuestView final : public ScheduleItemFarmBoardQuestView {};

/// The week strip of a quest board's popup: which days are for orders, for the pass and for rest, with a
/// slider through the week and a tip that tells how long the pass lasts.
class ScheduleFarmBoardQuestView : public Component {
public:
    /// Where the slider stands on each day of the week, Sunday first.
    static constexpr std::array<float, 7> progress = {1.0f, 0.0f, 0.2f, 0.35f, 0.5f, 0.65f, 0.85f};

    void Show(PeriodicalEventController& periodicalEventManager);
    void ShowTooltip(bool onOff, float posY);
    void OnSetCloseTip();
    /// Sets every day of the week that the game clock is in.
    void RefreshWeek();

private:
    void Bind(Refs& refs) override;

    std::vector<Ref<ScheduleItemFarmBoardQuestView>> _items;
    Ref<Node> _goTooltip;
    Ref<Label> _txtRemainDays, _txtDayOfWeeks;
    Ref<Slider> _slider;
    PeriodicalEventController* _periodicalEventManager = nullptr;
};

class ScheduleFlowerBoardQuestView final : public ScheduleFarmBoardQuestView {};

}  // namespace orvale
