#pragma once

#include "engine/core/Task.h"
#include "game/tutorial/steps/GuideStep.h"

namespace orvale {

class UIView;

/// Points at the level while the first level-up waits to be taken.
class GuideStepLevelUp final : public GuideStep {
public:
    static constexpr const char* ClickPointId = "GuideStepLevelUp_ClickPoint";

    using GuideStep::GuideStep;

    /// Unless a hand is shown already.
    static void ShowClickPoint();

private:
    void Register() override;
    void Finish() override;
    bool Possible() const;
};

/// Nudges a player who idles in the city, again and again, until a quest is complete.
class GuideStepMoveToMerge final : public GuidePrompt {
public:
    static constexpr const char* HandId = "guide_step_move_to_mission";

    GuideStepMoveToMerge(const GuideServices& game, int questId) : GuidePrompt(game), _questId(questId) {}
    void Initialize() override;

private:
    bool Possible() const;
    bool QuestFirst() const;
    void Run();
    void HideIfNeed();

    int _questId;
    ReactiveProperty<bool> _running;
};

/// Shows the way on when a dialogue of the story has ended.
class GuideStepDialogueAfterOpenBoard final : public GuidePrompt {
public:
    enum class Then { PointAtBoard, OpenQuestList };

    /// The dialogue ends the opening of `openingQuest`, if any: a game started again after it does not hear the
    /// dialogue end.
    GuideStepDialogueAfterOpenBoard(const GuideServices& game, int dialogueGroup, Then then, int openingQuest = 0)
        : GuidePrompt(game), _dialogueGroup(dialogueGroup), _openingQuest(openingQuest), _then(then) {}
    void Initialize() override;

private:
    Task<> Run();
    bool FirstMergeDone() const;

    int _dialogueGroup;
    int _openingQuest;
    Then _then;
};

}  // namespace orvale
