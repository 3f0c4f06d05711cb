/*
 * Fills an answer button and passes its tap on. SetView stores the row and the callback that the
 * click handler later uses, so it must run before the first tap. ReportChoice is called from here
 * when a choice is answered, and by the dialogue view when one is shown.
 */
#include "game/city_objects/views/DialogueItemView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/city_objects/DialogueDesign.h"
#include "game/foundation/LocText.h"

namespace orvale {
namespace {

constexpr int FirstChoiceGroup = 100;
constexpr int SecondChoiceGroup = 200;

}  // namespace

ORVALE_COMPONENT(DialogueItemView)

void DialogueItemView::Bind(Refs& refs) { refs("answer", _text); }

void DialogueItemView::Awake() {
    GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnClickDialogueButton(); });
}

void DialogueItemView::OnEnable() {
    GetNode()->SetAlpha(0);
    Tweens::Fade(GetNode(), 1, GetNode()->Get("fadeIn").AsFloat()).KillWith(WhileEnabled());
}

// Only the row's address is kept, so the row must outlive the button's use of it.
void DialogueItemView::SetView(const DialogueDesign& data, std::function<void()> onClick) {
    _data = &data;
    _onClick = std::move(onClick);
    // A term with its arguments, which the label keeps, so that the answer follows a change of language.
    const DateTime now = AppUtils::GetGameTime();
    // The arguments are today's weekday and yesterday's: on a Monday, Monday and Sunday.
    AppUtils::LocFormat(_text, data.DescriptionKey, AppUtils::LocDayOfWeek(now.DayOfWeek()),
                        AppUtils::LocDayOfWeek(now.AddDays(-1).DayOfWeek()));
}

void DialogueItemView::OnClickDialogueButton() {
    ReportChoice(_data->Group, true);
    AnalyticsController::LogEvent_Lobby_ScriptChoiced(_data->SelectingGroup);
    GameSoundController::PlayClick();
    // Comes last because the callback can move the dialogue on and refill the buttons, replacing
    // the row read above.
    _onClick();
}

void ReportChoice(int group, bool isAnswered) {
    using enum FirstProgress;
    if (group == FirstChoiceGroup) {
        AnalyticsController::ReportProgress(isAnswered ? First_Choice_Ended : First_Choice_Started);
    } else if (group == SecondChoiceGroup) {
        AnalyticsController::ReportProgress(isAnswered ? Second_Choice_Ended : Second_Choice_Started);
    }
}

}  // namespace orvale
