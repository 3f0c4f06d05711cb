#include "game/lobby_event/LobbyEventLocal.h"

#include "engine/base/Design.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/LobbyEventDesign.h"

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
    if (event && event->EventType == LobbyEventType::EventPass) {
        CreateIfMissing(IsVip);
        CreateIfMissing(GetRewardStep);
        CreateIfMissing(GetRewardStepVip);
    }
}

}  // namespace orvale
