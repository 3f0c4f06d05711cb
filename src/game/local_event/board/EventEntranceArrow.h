#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Lifetime.h"
#include "game/city/touch/InteractionObj.h"

#include <functional>
#include <memory>
#include <string>

namespace orvale {

class Animator;
class IMergeBoardController;
class UserData;
struct EventDataLocal;

/// Floats over the entrance of the held local event: a star while it runs, a red dot once it is over. A tap takes the
/// player to its board, or to its end popup.
class EventEntranceArrow final : public InteractionObj {
public:
    void Construct(UserData& userData, IMergeBoardController& boards);

    InteractionType interactionType() const override { return InteractionType::EventEntranceArrow; }

    void Init(std::string key, std::function<bool()> interactable, std::function<void()> onTap);
    void StartOpened();
    void SetRedDot(bool onOff);
    void StartTimer(TimeSpan fromTime);
    /// Plays its hide, and then goes back to the pool.
    void StartDespawn();
    void Init_OnDespawn();
    void OnDespawn();

    /// For a template that binds the taps itself; the touch dispatcher does not ask them.
    bool CheckCantClick() const;
    bool CheckCantClickFunc() const;

    const std::string& Key() const { return _key; }
    bool IsRedDot() const;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnDisable() override;
    void OnTapped();

    Ref<Animator> _animator;
    Ref<Node> _star;
    Ref<Node> _redDot;
    std::string _key;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    IMergeBoardController* _boardManager = nullptr;
    /// The pending end-time timer, and the end time that it follows.
    Lifetime _timer{this};
    Lifetime _disposable{this};
    bool _needToDespawn = false;
};

}  // namespace orvale
