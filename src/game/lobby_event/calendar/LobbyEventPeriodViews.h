#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/ui/Label.h"
#include "game/app/Sounds.h"
#include "game/foundation/Enums.h"

#include <string>

namespace orvale {

class LobbyEventController;
struct LobbyEventDesign;

/// Whether `now` lies in a season's window of its first year: from its first day up to, not including, its last.
/// The anniversary's counts only `withAnniversary`.
bool IsInsideFixedWindow(LobbyEvent event, DateTime now, bool withAnniversary);
/// An hour window of the day; both 0 is the whole day, and a start after the end runs across midnight.
bool IsInsideHourWindow(int startTime, int endTime, int hour);

/// Shown while a season earns points (or, with `onOff` false, while it does not), with the season's music.
class DuringEventPeriodView final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager);

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;
    void Check();
    void SetOnOff(bool on);

    LobbyEventController* _lobbyEventManager = nullptr;
    BGM _playedBGM = BGM::None;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    bool onOff = true;
};

/// Shown inside a season's fixed window of its first year, once the season has opened for a loaded save. It
/// decides when it is enabled, and runs no timer.
class DuringJustEventPeriodView : public Component {
protected:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual bool CheckPeriod(LobbyEvent eventKey);
    virtual bool IsEventPointDate(LobbyEvent event);
    virtual bool IsOpenedEvent(LobbyEvent key);

private:
    void SetOnOff(bool on);

    BGM _playedBGM = BGM::None;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    bool onOff = true;
    bool fromTitle = false;
    bool _playing = false;
};

/// The same within an hour window of the day.
class DuringJustEventPeriodTimeView final : public DuringJustEventPeriodView {
protected:
    void Bind(Refs& refs) override;
    bool CheckPeriod(LobbyEvent eventKey) override;
    bool IsEventPointDate(LobbyEvent event) override;
    bool IsOpenedEvent(LobbyEvent key) override;

private:
    bool IsOnTime() const;

    int startTime = 0;
    int endTime = 0;
};

/// Plays a sound or the season's music when shown; fills the booster tutorial's description.
class EnablePlaySoundOnOff final : public Component {
public:
    void SetInfo(LobbyEvent lobbyEvent);

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void OnDisable() override;
    void PlaySound();

    SFX _playSFX = SFX::None;
    BGM _playBGM = BGM::None;
    float _delaySec = 0;
    Ref<Label> Text_Desc;
    const LobbyEventDesign* lobbyEventDesign = nullptr;
};

/// A season's time left for the player, or its over look.
class LobbyEventTimerView final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager) { _lobbyEventManager = &lobbyEventManager; }
    void SetKey(std::string key) { _dataKey = std::move(key); }
    void RemainTime(TimeSpan time);

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;

    Ref<Label> _textTimer;
    Ref<Node> _goEnable, _goOver;
    LobbyEventController* _lobbyEventManager = nullptr;
    std::string _dataKey;
};

}  // namespace orvale
