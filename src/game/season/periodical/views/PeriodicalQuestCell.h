/*
 * Shows the weekly garden pass above the quests and opens the garden board when tapped. Construct
 * stores the controllers and wires the button; SetData then hands the pass key to the experience
 * bar and subscribes to the countdown. Each countdown tick asks the event controller for the time
 * left and switches between the running and the finished look.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/board/MergeBoardController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/quests/QuestProgress.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/views/PeriodicalPassViews.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// The weekly garden pass's cell above the quests: its step and experience, the time left, and the way to the garden.
class PeriodicalEventScrollerCellItemView final : public Component {
public:
    // Has to run before SetData, which uses _eventManager without a null check, and after Bind,
    // because the click subscription needs _buttonShow.
    void Construct(ScreenController& screenManager, PeriodicalEventController& eventManager,
                   IMergeBoardController& boardManager) {
        _screenManager = &screenManager;
        _eventManager = &eventManager;
        _boardManager = &boardManager;
        ReactiveAssistant::OnClickSoundAsObservable(_buttonShow, ClickThrottle).Subscribe(this, [this] {
            OnClickShow();
        });
    }

    void SetData(QuestProgressPtr data) {
        _data = std::move(data);
        SetExpViewPeriodical();
        TimeUtil::IntervalRemainTime().Subscribe(WhileEnabled(),
                                                 [this] { RemainTime(_eventManager->GetPassRemainTime()); });
    }

private:
    /// The first tap of a quick run opens the garden.
    static constexpr double ClickThrottle = 0.25;

    void Bind(Refs& refs) override {
        refs("goOver", _goOver);
        refs("goEnable", _goEnable);
        refs("textTimer", _textTimer);
        refs("sliderExp", _sliderExp);
        refs("buttonShow", _buttonShow);
    }

    /// The bar follows this pass's steps; outside the event it keeps what it showed.
    void SetExpViewPeriodical() {
        // Outside the event there is no current key to follow, so the bar is left alone.
        if (!_eventManager->IsEventValid()) return;
        _sliderExp->SetKey(_eventManager->GetSeasonPassDataKeyFromUserData());
    }

    // Exactly zero counts as over: goOver is shown, goEnable is hidden and the label is no longer
    // written. With two hours left it is the other way round, and the label is rewritten on each
    // tick.
    void RemainTime(TimeSpan time) {
        const bool running = time > TimeSpan::Zero();
        _goEnable->SetActive(running);
        _goOver->SetActive(!running);
        if (running) AppUtils::LocSetFont(_textTimer, TimeUtil::ToDayTimeString(time));
    }

    // Open views are hidden before the screen changes, and the garden board is set up in the
    // transition's callback rather than right after the call.
    void OnClickShow() {
        UIViewController::Instance->HideAll();
        _screenManager->Transition(ScreenState::MissionGame,
                                   [this] { _boardManager->Init(MergeBoardIdent::FlowerGarden); });
    }

    Ref<Node> _goOver, _goEnable;
    Ref<Label> _textTimer;
    Ref<PeriodicalEventPassSliderView> _sliderExp;
    Ref<Button> _buttonShow;
    QuestProgressPtr _data;
    ScreenController* _screenManager = nullptr;
    PeriodicalEventController* _eventManager = nullptr;
    IMergeBoardController* _boardManager = nullptr;
};
}  // namespace orvale
