#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct EventOpening {
    /// The main quest after the one whose completion offers the event.
    int nextMain;
    int openingQuest;
    const char* help;
    /// Whether the help tells the level at which its event opens.
    bool tellsLevel;
};

void PrintTo(const EventOpening& opening, std::ostream* out) { *out << opening.help; }

struct EventHelp : testing::TestWithParam<EventOpening> {
    void Press(const std::string& target) {
        game.Until(target);
        game.Tap(target);
        game.Wait(1);
    }
    Driver game;
};

TEST_P(EventHelp, TheOpeningQuestsInfoButtonExplainsItsEvent) {
    const EventOpening& opening = GetParam();
    const auto save = Saves::After();
    save->Quest->Completed.Clear();
    for (const auto& quest : Design::All<QuestDesign>()) {
        if (quest.Id == opening.nextMain) break;
        if (quest.Type == "Main") save->Quest->Completed.Add(quest.Id);
    }
    game.StartOn(*save);
    Press("questButton");
    Press(Format("eventQuest{0}/eventQuestGo", opening.openingQuest));
    Press("eventInfoButton");
    const std::string view = std::string("View") + opening.help;
    game.Until(view);
    if (!opening.tellsLevel) return;
    // The level that the story has reached by then, never the 0 of a quest that names none.
    const int level = QuestData::GetData(opening.openingQuest)->NeedLevel;
    EXPECT_GT(level, 1);
    const std::string text = game.Text(view);
    EXPECT_NE(text.find(Format("level {0}", level)), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Events, EventHelp,
                         testing::Values(EventOpening{9030, 100000, "TutorialLemon", false},
                                         EventOpening{8000, 23999, "TutorialEventCityManStart", true},
                                         EventOpening{27890, 100200, "TutorialEventFortressStart", true}),
                         [](const auto& info) { return std::string(info.param.help); });

}  // namespace
}  // namespace orvale
