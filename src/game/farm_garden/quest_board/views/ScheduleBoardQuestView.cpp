/*
 * Draws the week from Monday to Sunday as order, pass and rest cells, with a slider at today and a
 * tip about the pass. Show stores the event controller that RefreshWeek and ShowTooltip read, so
 * it has to run before the tip can carry real figures. RefreshWeek then chooses a state for each
 * cell and hands pass days a callback. A press travels from the button through the cell's
 * OnClickTips, which adds the cell's height, and back to the strip's ShowTooltip.
 */
#include "game/farm_garden/quest_board/views/ScheduleBoardQuestView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/ui/widgets/PressingButton.h"

#include <cmath>

namespace orvale {
namespace {

/// How far the tip stands below the pressed day.
constexpr float TooltipDrop = 13;

}  // namespace

ORVALE_COMPONENT(ScheduleItemFarmBoardQuestView)
ORVALE_COMPONENT(ScheduleItemFlowerBoardQuestView)
ORVALE_COMPONENT(ScheduleFarmBoardQuestView)
ORVALE_COMPONENT(ScheduleFlowerBoardQuestView)

void ScheduleItemFarmBoardQuestView::Bind(Refs& refs) {
    refs("goFlower", _goFlower);
    refs("goBotanic", _goBotanic);
    refs("goRest", _goRest);
    refs("btnSelf", _btnSelf);
}

void ScheduleItemFarmBoardQuestView::SetView(State state, bool eventEnabled, int,
                                             std::function<void(bool, float)> action) {
    // Each day starts clean, so that a day that has changed its kind keeps nothing of its old look.
    _goFlower->SetActive(state == State::Farm);
    _goBotanic->SetActive(false);
    _goRest->SetActive(false);
    _btnSelf->DoWhenPressed = nullptr;
    onClickTips = nullptr;
    onClick = nullptr;
    if (state == State::Rest) {
        _goRest->SetActive(true);
        // A rest day can show both marks: the pass mark joins the rest mark while the event is
        // enabled.
        _goBotanic->SetActive(eventEnabled);
    } else if (state == State::Botanic) {
        _goBotanic->SetActive(eventEnabled);
        _goRest->SetActive(!eventEnabled);
        onClickTips = [this](bool onOff) { OnClickTips(onOff); };
        onClick = std::move(action);
        _btnSelf->DoWhenPressed = onClickTips;
    }
}

void ScheduleItemFarmBoardQuestView::OnClickTips(bool onOff) {
    // The height is read at the moment of the press, so the tip follows the cell's current place.
    if (onClick) onClick(onOff, GetNode()->AnchoredPosition().y);
}

void ScheduleFarmBoardQuestView::Bind(Refs& refs) {
    refs("items", _items);
    refs("tooltip", _goTooltip);
    refs("txtRemainDays", _txtRemainDays);
    refs("txtDayOfWeeks", _txtDayOfWeeks);
    refs("slider", _slider);
}

void ScheduleFarmBoardQuestView::Show(PeriodicalEventController& periodicalEventManager) {
    _periodicalEventManager = &periodicalEventManager;
    SetActive(true);
    ShowTooltip(false, 0);
    // The daily subscription lasts only while the strip is enabled, so each Show has to subscribe
    // again.
    TimeUtil::IntervalDay().TakeUntil(WhileEnabled()).Subscribe(this, [this] { RefreshWeek(); });
    // The strip is also set on opening, not only when the day turns while it is open.
    RefreshWeek();
    const DateTime now = AppUtils::GetGameTime();
    _slider->SetValue(progress.at(static_cast<size_t>(now.DayOfWeek())));
}

void ScheduleFarmBoardQuestView::RefreshWeek() {
    const DateTime now = AppUtils::GetGameTime();
    // Days count from Sunday as 0, so the shift makes Monday 0 and Sunday 6: Wednesday gives (3 +
    // 6) % 7 = 2. On a Sunday the strip therefore shows the week that is ending.
    const int sinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
    const DateTime monday = now.AddDays(-sinceMonday);
    const PeriodicalEventController* event = _periodicalEventManager;
    // False without a controller, which keeps the pass check in the loop from reaching a null
    // event.
    const bool eventEnabled = event && event->IsEventEnabled().Value();
    using State = ScheduleItemFarmBoardQuestView::State;
    for (size_t b = 0; b < _items.size(); ++b) {
        // Each day is judged at the time of day it is now.
        const DateTime date = monday.AddDays(static_cast<double>(b));
        const DayOfWeek day = date.DayOfWeek();
        const bool restDay = day == DayOfWeek::Sunday || day == DayOfWeek::Thursday || day == DayOfWeek::Friday ||
                             day == DayOfWeek::Saturday;
        // A player whom the event has not opened to yet keeps the plain week: the order days still count for them.
        if (eventEnabled && event->IsPassEnabledTime(date)) {
            // The pass is tested before the rest days, so a Friday within the pass shows as a pass
            // day.
            _items[b]->SetView(State::Botanic, eventEnabled, static_cast<int>(b),
                               [this](bool onOff, float posY) { ShowTooltip(onOff, posY); });
        } else {
            _items[b]->SetView(restDay ? State::Rest : State::Farm, eventEnabled, static_cast<int>(b), {});
        }
    }
}

void ScheduleFarmBoardQuestView::ShowTooltip(bool onOff, float posY) {
    _goTooltip->SetActive(onOff);
    if (!onOff) return;
    // A height of 0 leaves the tip where it stands; a cell at -40 puts it at -53, with x
    // unchanged.
    if (posY != 0) _goTooltip->SetAnchoredPosition({_goTooltip->AnchoredPosition().x, posY - TooltipDrop});
    const PeriodicalEventController* event = _periodicalEventManager;
    // A started day counts as whole: 2.1 days left reads as 3.
    const int days = event ? static_cast<int>(std::ceil(event->GetEventRemainTime().TotalDays())) : 0;
    _txtRemainDays->SetText(AppUtils::LocFormat("FlowerBoardQuest_DaysTips", days));
    if (event) AppUtils::LocFormatSetParams(_txtDayOfWeeks, event->GetEventPassDayOfWeekStr(true));
}

void ScheduleFarmBoardQuestView::OnSetCloseTip() {
    if (_goTooltip->ActiveSelf()) ShowTooltip(false, 0);
}

}  // namespace orvale
