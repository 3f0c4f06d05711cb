// Small pieces that a local event's screens carry: the button to its story, its countdown, its start popup.

#include "game/local_event/ui/EventEntryViews.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

std::string EventRemainTimeString(TimeSpan left) {
    // A span of exactly one day or one hour already reads as such, not as "0h 00m" or "00m 00s".
    // Written with the same units as every other countdown.
    const auto two = [](const char* first, int64_t a, const char* second, int64_t b) {
        return AppUtils::LocFormat(first, a) + " " + AppUtils::LocFormat(second, b);
    };
    if (left.TotalDays() >= 1) return two("DurationInfo_Days", left.Days(), "DurationInfo_Hours", left.Hours());
    if (left.TotalHours() >= 1) return two("DurationInfo_Hours", left.Hours(), "DurationInfo_Minutes", left.Minutes());
    return two("DurationInfo_Minutes", left.Minutes(), "DurationInfo_Seconds", left.Seconds());
}

/// Opens the story popup of its event.
class EventButton final : public Component {
public:
    void Construct() {
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnClicked(); });
    }

private:
    void Bind(Refs& refs) override { refs("localEvent", _localEvent); }

    void OnClicked() {
        const auto event = EnumFromName<LocalEvent>(_localEvent).value_or(LocalEvent::Lemon);
        if (event == LocalEvent::Lemon) return;
        GameSoundController::PlayClick();
        UIViewController::ShowView(event == LocalEvent::Fortress ? ViewDB::FortressDialogue : ViewDB::CityManDialogue);
    }

    /// The name of its LocalEvent.
    std::string _localEvent;
};

/// Counts the held event's time down, every second, and keeps its last text once the time is up.
class EventRemainTimeText final : public Component {
public:
    void Construct(LocalEventController&, UserData& user) {
        _eventDataLocal = user.EventDataLocal;
        _text = GetComponent<Label>();
        if (IsAhead()) SetText();
        TimeUtil::IntervalRemainTime().Where([this] { return IsAhead(); }).Subscribe(this, [this] { SetText(); });
    }

    void SetText() {
        _text->SetText(EventRemainTimeString(_eventDataLocal->EndTime.Value() - AppUtils::GetGameTime()));
    }

private:
    bool IsAhead() const { return _eventDataLocal->EndTime.Value() > AppUtils::GetGameTime(); }

    std::shared_ptr<EventDataLocal> _eventDataLocal;
    Ref<Label> _text;
};

/// Announces an event; what its start button does is the template's business.
class EventStartPopup final : public BasePopup {};

ORVALE_COMPONENT(EventButton)
ORVALE_COMPONENT(EventRemainTimeText)
ORVALE_COMPONENT(EventStartPopup)

}  // namespace orvale
