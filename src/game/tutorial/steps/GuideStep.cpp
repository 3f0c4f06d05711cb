/*
 * Ties a lesson's triggers to its saved flag: Initialize has Register subscribe them, and setting
 * the flag disposes of `_unfinished`, where they live. The flag is the guide's own, held by
 * reference, so a step linked to this one through GuideLinks sees the same value change.
 */
#include "game/tutorial/steps/GuideStep.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

bool GuideServices::IsInView(ScreenState screen) const {
    return Screens.ScreenState().Value() == screen && Views.IsEmpty();
}

Stream<> GuideServices::Activity() const {
    return AnyOf(GuideHands::SceneChanges(Screens), MessageBus::Receive<ItemMoveRestore>(),
                 MessageBus::Receive<ItemMove>(), MessageBus::Receive<ItemSpawn>())
        .StartWith();
}

Stream<> GuideServices::QuietMoments() const { return Activity().Debounce(1); }

GuideStep::GuideStep(const GuideServices& game, TutorialStep step, GuideLinks links)
    : GuidePrompt(game), _finished(game.Guide.GetStep(step)), _links(links) {}

void GuideStep::Initialize() {
    const auto finishOf = [this](TutorialStep step) { return _game.Guide.GetStep(step).WhereTrue().First(); };
    // Register may call Finish at once, as the shop lesson does when its gift is gone, so this
    // watch is set up first.
    _finished.WhereTrue().Subscribe(this, [this] { _unfinished.Dispose(); });

    if (_links.PreSolving) finishOf(*_links.PreSolving).Subscribe(_unfinished, [this] { Register(); });
    else Register();
    // This watch does not wait for `PreSolving`, so a step can finish without ever having
    // registered.
    if (_links.TakeUntil) finishOf(*_links.TakeUntil).Subscribe(_unfinished, [this] { Finish(); });
}

void GuideStep::Finish() {
    _finished = true;
    if (_links.AppEventV2) AnalyticsController::ReportProgressV2(*_links.AppEventV2);
}

void GuideStep::ReportStart() const {
    if (_links.AppEventOnStart) AnalyticsController::ReportProgress(*_links.AppEventOnStart);
}

}  // namespace orvale
