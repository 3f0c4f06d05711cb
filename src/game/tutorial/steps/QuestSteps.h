#pragma once

#include "game/tutorial/steps/GuideStep.h"

#include <string>

namespace orvale {

struct QuestLocal;

/// Points at an order that is ready, after its delivery at the way to the city, and finishes there.
class GuideStepQuestOrderComplete final : public GuideStep {
public:
    /// Either may be empty.
    struct Texts {
        std::string ready;
        std::string delivered;
    };

    GuideStepQuestOrderComplete(const GuideServices& game, TutorialStep step, int questId, Texts texts,
                                GuideLinks links = {})
        : GuideStep(game, step, links), _questId(questId), _texts(std::move(texts)) {}

private:
    void Register() override;
    bool IsDelivered() const;
    void Run();
    void PointToCity();
    void PointToTownTasks();

    int _questId;
    Texts _texts;
};

/// Only notes that a main quest or an order has been completed, for the steps that wait for it.
class GuideStepQuestClear final : public GuideStep {
public:
    GuideStepQuestClear(const GuideServices& game, TutorialStep step, const QuestLocal& questLine, int questId)
        : GuideStep(game, step), _questLine(questLine), _questId(questId) {}

private:
    void Register() override;

    const QuestLocal& _questLine;
    int _questId;
};

}  // namespace orvale
