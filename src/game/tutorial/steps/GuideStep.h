#pragma once

#include "engine/core/Reactive.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/foundation/Enums.h"

#include <optional>

namespace orvale {

class GuideController;
class IMergeBoardController;
class ItemChestController;
class ItemSelectController;
class ItemStackController;
class LevelController;
class QuestController;
class QuestOrderController;
class ScreenController;
class UIViewController;
class UserData;

/// What the steps watch.
struct GuideServices {
    GuideController& Guide;
    UserData& User;
    ScreenController& Screens;
    UIViewController& Views;
    IMergeBoardController& Boards;
    ItemSelectController& Selection;
    ItemChestController& Chests;
    ItemStackController& Stack;
    QuestController& Quests;
    QuestOrderController& Orders;
    LevelController& Levels;

    /// Whether that screen is shown with no popup over it.
    bool IsInView(ScreenState screen) const;
    bool IsBoardInView() const { return IsInView(ScreenState::MissionGame); }
    /// Signals whatever may have sent a hand away or changed what it should point at, and once on subscription.
    Stream<> Activity() const;
    /// Signals once the activity has rested for a second.
    Stream<> QuietMoments() const;
};

/// Anything that the tutorial runs for the length of a game scene. It only points and explains; it blocks nothing.
class GuidePrompt : public Object {
public:
    explicit GuidePrompt(const GuideServices& game) : _game(game) {}
    virtual void Initialize() = 0;

protected:
    const GuideServices& _game;
};

/// How a step is tied to other steps, and to the funnels of the analytics.
struct GuideLinks {
    /// The step that must finish before this one starts.
    std::optional<TutorialStep> PreSolving;
    /// The step whose finish makes this one pointless, and finishes it too.
    std::optional<TutorialStep> TakeUntil;
    /// Reported each time that the step shows its guidance, and when it finishes.
    std::optional<FirstProgress> AppEventOnStart;
    std::optional<FirstProgress_V2> AppEventV2;
};

/// A lesson that is given until its saved flag is set. Nothing else of it is saved: after a restart it reads from the
/// game where the player has got to.
class GuideStep : public GuidePrompt {
public:
    GuideStep(const GuideServices& game, TutorialStep step, GuideLinks links = {});
    void Initialize() final;

protected:
    /// Subscribes the triggers. Those in `_unfinished` end with the step.
    virtual void Register() = 0;
    virtual void Finish();
    void ReportStart() const;

    Lifetime _unfinished{this};

private:
    ReactiveProperty<bool>& _finished;
    GuideLinks _links;
};

}  // namespace orvale
