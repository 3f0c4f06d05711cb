#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/LobbyEventController.h"

#include <string>
#include <vector>

namespace orvale {

struct LobbyEventLocal;
class UserData;

/// An event's factor as the player reads it: "x2", or "x1.5" when it has a fraction.
std::string LobbyEventMultipleText(float multipleValue);
/// The multiplier's countdown: "h:mm:ss" from an hour up, else "mm:ss".
std::string LobbyEventMultipleRemainText(TimeSpan left);
/// The end of the multiplier after one more watched ad: `added` minutes more, from now when it is not running,
/// never beyond `max` minutes from now.
DateTime ExtendedMultipleEndTime(DateTime end, DateTime now, int added, int max);

/// The screens that earn points and show what their action earns.
class ICanEarnEventPoint {
public:
    virtual int GetPoint() = 0;
    virtual void SetText(int point) = 0;

protected:
    ~ICanEarnEventPoint() = default;
};

/// The event's multiplier: its factor, its countdown, and the ad button that adds to it, twice up to the cap.
class MultipleEventPointView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);
    void SetView();
    void SetActive();
    Task<> OnClickFree();

private:
    void Bind(Refs& refs) override;
    void ShowRemainTime();

    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Halloween_0;
    Ref<Button> _btnFree;
    Ref<Node> _goRemainTime;
    Ref<Label> _textFree, _textRemainTime, _textMultiple;
    std::string _lobbyEventStr;
    DateTime _endTime;
    MultipleType _multipleType = MultipleType::Cant;
    int _addedMultipleMinutes = 0;
    int _maxMultipleMinutes = 0;
};

/// A mark of whether the event's multiplier runs: its first object while it does not, its second while it does.
class CanMultipleEventPointView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);
    void SetView();
    void SetActive();

private:
    void Bind(Refs& refs) override;

    LobbyEvent _lobbyEvent = LobbyEvent::Halloween_0;
    std::vector<Ref<Node>> _goList;
    std::vector<Ref<Label>> _textMultiple;
    bool _isSelfActiveDisabled = false;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    std::string _lobbyEventStr;
    DateTime _endTime;
    MultipleType _multipleType = MultipleType::Cant;
};

/// The badge of what an action earns for an event, with the multiplier's mark while it applies.
class CanEarnEventPointView final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager);
    void SetText(int point);
    void SetApplyMultiple(bool applyMultiple);
    void CheckEnable();
    LobbyEvent GetLobbyEvent() const { return _lobbyEvent; }
    const std::string& EventKey() const { return _lobbyEventStr; }

private:
    void Bind(Refs& refs) override;
    /// Shows or hides the badge, and writes its points if it is shown.
    void Show(bool shown);
    /// Whether the action earns the badge's season anything: its screen has given it points, and the season takes
    /// them from this kind of action now.
    bool Earns() const;
    void ShowPointText();
    void SetMultiple();

    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Halloween_0;
    Ref<Label> Text_Point;
    Ref<Node> Go_Multiple;
    std::vector<Ref<Label>> Text_Multiples;
    int _point = 10;
    /// Whether a holder has given it its points, and the text last written for them.
    bool _pointGiven = false;
    std::string _pointText;
    /// A weekly pass's points are added ("+3"), a season's counted ("x3").
    bool _pass = false;
    bool _applyMultiple = true;
    LobbyEventEarnType _lobbyEventEarnType = LobbyEventEarnType::None;
    float _multipleValue = 1;
    std::string _lobbyEventStr;
    bool _isMultipleTime = false;
    bool _connected = false;
};

/// Holds a screen's badges, and the earn kind that they take.
class CanEarnEventPointsObjView final : public Component {
public:
    std::vector<Ref<CanEarnEventPointView>> CanEarnEventPoints;
    LobbyEventEarnType lobbyEventEarnType = LobbyEventEarnType::None;

    void Test_SetCanEarnEventPointViews() { CanEarnEventPoints = GetComponentsInChildren<CanEarnEventPointView>(true); }
    /// Every badge shows these points.
    void SetText(int point) {
        for (const auto& badge : CanEarnEventPoints)
            if (badge) badge->SetText(point);
    }

private:
    void Bind(Refs& refs) override;
};

}  // namespace orvale
