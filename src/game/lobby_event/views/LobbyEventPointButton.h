#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

#include <string>
#include <utility>

namespace orvale {

class LobbyEventController;
struct LobbyEventLocal;
class UserData;

/// An event's opening dialogue, played the first time its lobby button shows.
class ILobbyEventDialogue {
public:
    virtual Task<> StartOnEvent() = 0;

protected:
    ~ILobbyEventDialogue() = default;
};

/// How a season's countdown reads: seconds in its last minute, else the two largest units. `over` once it is out.
struct LobbyEventRemainText {
    std::string text;
    bool over = false;
};
LobbyEventRemainText GetLobbyEventRemainText(DateTime endTime, DateTime now);

/// The city's button of a season that earns points: shown while points are earned, with the time left.
class LobbyEventPointButton : public LobbyFeatureButton, public ILobbyEventDialogue {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);

    bool CantEnable() override { return !CanEarnEventPoint(); }
    void TrySetObject() override;
    void SetObject(bool onOff) override;

    virtual DateTime GetEndTime();
    virtual void SetText() {}
    Task<> StartOnEvent() override { co_return; }
    virtual void ShowPopup() {}
    virtual bool CanEarnEventPoint();

protected:
    void Bind(Refs& refs) override;

    Ref<Label> Text_RemainTime, Text_Point;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    UserData* _userData = nullptr;

private:
    void StartTimer(DateTime endTime);
    void ShowRemainTime(DateTime endTime);

    bool _startTimer = false;
};

}  // namespace orvale
