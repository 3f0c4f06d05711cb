#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

namespace orvale {

class Animator;

/// The screen transition: switches between the city and the board behind a cover of clouds.
class pingmu_guodu final : public Component {
public:
    using Action = std::function<void()>;
    static inline Ref<pingmu_guodu> Instance;
    /// The cover of a switch is still over the screen.
    static bool IsCovering() { return Instance && Instance->_runningCovers > 0; }
    /// When, in real seconds, the last cover went from the screen: the player sees the new screen from then.
    static double UncoveredAt() { return Instance ? Instance->_uncoveredAt : -1e9; }

    /// The screen that is switched on. ScreenController's state follows it one frame later.
    static orvale::ScreenState ScreenState() { return Instance ? Instance->_screenState : orvale::ScreenState::Lobby; }

    /// `action` runs one frame after the switch.
    void TransitionComponent(orvale::ScreenState screen, Action action);
    void TransitionLobby(Action action);
    void TransitionMissionGame(Action action);
    /// Plays the cover; runs `whenCovered` under it and `frameAfter` a frame later. Either may be empty.
    Task<> Transition(Action whenCovered, Action frameAfter);

    /// These switch at once, without the cover.
    void ScreenLobby();
    void ScreenMissionGame();

private:
    void Bind(Refs& refs) override;
    void Awake() override { ScreenLobby(); }
    Task<> SwitchUnderCover(Action whenCovered, Action frameAfter);
    void ShowLayers();

    std::vector<Ref<Node>> _goLobby;
    std::vector<Ref<Node>> _goMissionGame;
    Ref<Animator> _cover;
    int _runningCovers = 0;
    double _uncoveredAt = -1e9;
    orvale::ScreenState _screenState = orvale::ScreenState::Lobby;
};

}  // namespace orvale
