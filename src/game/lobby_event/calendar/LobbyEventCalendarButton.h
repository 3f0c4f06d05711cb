#pragma once

#include "engine/ui/Label.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

#include <string>

namespace orvale {

class LobbyEventController;
class UIViewController;
class UserData;
struct LobbyEventLocal;

/// The city's button to a season's calendar: shown while the season's points are earned, it opens the calendar,
/// opens it by itself the first time, and reports when each season starts and ends.
class LobbyEventCalendarButton : public LobbyFeatureButton, public ILobbyEventDialogue {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);

    bool CantEnable() override;
    void TrySetObject() override;
    void SetObject(bool on) override;
    Task<> StartOnEvent() override;

    virtual void ShowPopup();
    /// The mark of the calendar's first showing; empty for a season whose calendar does not open by itself.
    std::string GetUIName() const;
    void OnSetActivityEndAnalycs();
    /// The decorations bought in the season's shop, once for each of its groups' reward levels.
    int OnGetActivityProgress() const;

protected:
    void Bind(Refs& refs) override;

    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    UserData* _userData = nullptr;
    Ref<Label> Text_Point;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    std::string _lobbyEventStr;

private:
    void ReportSeason();
    std::string EventId() const;
};

/// The season key of the reports: the event key without its underscores and digits.
std::string LobbyEventSeasonKey(const std::string& eventKey);

}  // namespace orvale
