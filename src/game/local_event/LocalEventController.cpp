#include "game/local_event/LocalEventController.h"

#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/quests/QuestDesign.h"

namespace orvale {
namespace {

constexpr int CityManGateQuest = 27890;
constexpr int FortressGateQuest = 68040;

int LastLevelOf(const std::string& key) {
    int last = 1;
    for (const auto& level : Design::All<LocalEventLevelDesign>())
        if (level.EventKey == key) last = std::max(last, level.Level);
    return last;
}

}  // namespace

const LocalEventDesign* LocalEventController::IsEventProgress() {
    return Design::Find<LocalEventDesign>(UserData::Instance->EventDataLocal->EventKey.Value());
}

MergeBoardIdent LocalEventController::GetBoardIdent(std::string_view key) {
    if (key == "Lemon") return MergeBoardIdent::LemonTree;
    if (key == "CityMan") return MergeBoardIdent::CityMan;
    return key == "Fortress" ? MergeBoardIdent::Fortress : MergeBoardIdent::Main;
}

int LocalEventController::GetGateQuest(std::string_view key) {
    return key == "CityMan" ? CityManGateQuest : key == "Fortress" ? FortressGateQuest : 0;
}

bool LocalEventController::IsOpenedEventOpenQuest(const QuestDesign& quest) {
    const std::string& key = quest.LocalEvent.Key;
    const int gate = GetGateQuest(key);
    if (!quest.OpensEvent() || quest.RepeatType != 1 || gate == 0) return true;
    const UserData& user = *UserData::Instance;
    return user.EventDataLocal->GetReachMaxLevel(key) < LastLevelOf(key) || user.Quest->Completed.Contains(gate);
}

}  // namespace orvale
