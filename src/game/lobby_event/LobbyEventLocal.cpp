#include "game/lobby_event/LobbyEventLocal.h"

#include "engine/base/Design.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/season/LobbyEventPassStepData.h"

namespace orvale {
namespace {

template <class T>
void CreateIfMissing(std::shared_ptr<T>& member) {
    if (!member) {
        member = std::make_shared<T>();
    }
}

}  // namespace

void LobbyEventData::OnLoaded() {
    const auto* event = Design::Find<LobbyEventDesign>(EventKey);
    if (event && event->EventType == LobbyEventType::EventPass) EnsurePass();
}

int LobbyEventData::GetRewardPassStep() const {
    return LobbyEventPassStepData::GetDataByExp(EventKey, EventPoint.Value()).Step;
}

void LobbyEventData::EnsurePass() {
    CreateIfMissing(IsVip);
    CreateIfMissing(GetRewardStep);
    CreateIfMissing(GetRewardStepVip);
}

Stream<> LobbyEventLocal::GetObservablePassReceived(const std::string& eventKey) {
    LobbyEventData& data = GetOrAddData(eventKey);
    data.EnsurePass();
    return AnyOf(data.GetRewardStep->ObserveAny(), data.GetRewardStepVip->ObserveAny()).BatchFrame();
}

LobbyEventData& LobbyEventLocal::GetOrAddData(const std::string& eventKey) {
    if (!LobbyEventDatas.Contains(eventKey)) LobbyEventDatas.Add(eventKey, std::make_shared<LobbyEventData>(eventKey));
    return **LobbyEventDatas.Find(eventKey);
}

bool LobbyEventLocal::GetBooster(const std::string& eventKey) const {
    const auto data = LobbyEventDatas.GetOr(eventKey);
    return data && data->BoosterOnOff;
}

std::string LobbyEventLocal::GetOnBoosterEvent() const {
    for (const auto& [key, data] : LobbyEventDatas) {
        if (data->BoosterOnOff) return data->EventKey;
    }
    return {};
}

void LobbyEventLocal::AddBoosterCount(const std::string& eventKey) {
    LobbyEventData& data = GetOrAddData(eventKey);
    ++data.BoosterCount;
    data.BoosterStartTime = AppUtils::GetGameTime();
    data.BoosterOnOff = true;
}

}  // namespace orvale
