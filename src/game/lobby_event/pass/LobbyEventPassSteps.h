#pragma once

#include "game/season/pass_kit/PassSteps.h"

#include <string>

namespace orvale {

class LobbyEventController;
struct LobbyEventLocal;
class UserData;

/// A lobby event's pass for the shared step views: the event's rows of the pass table, its points and its VIP pass.
class LobbyEventPassSteps final : public PassSteps {
public:
    LobbyEventPassSteps(LobbyEventController& events, LobbyEventLocal& local, std::string key)
        : _events(events), _local(local), _key(std::move(key)) {}

    static PassStepsRef Make(LobbyEventController& events, LobbyEventLocal& local, const std::string& key) {
        return std::make_shared<LobbyEventPassSteps>(events, local, key);
    }

    const std::string& Key() const { return _key; }
    std::optional<RewardData> Reward(int step, bool isVip) const override;
    bool IsClaimed(int step, bool isVip) const override;
    bool IsOpen(int step) const override;
    bool IsVip() const override;
    int CurrentStep() const override;
    int MaxStep() const override;
    bool Claim(int step, bool isVip) override;
    void OfferVip() const override;
    void Explain() const override;

private:
    LobbyEventController& _events;
    LobbyEventLocal& _local;
    std::string _key;
};

/// What a lobby event's pass widget is handed a key for: that event's steps, made again when the key changes.
class LobbyEventPassStepsOf {
public:
    void Construct(LobbyEventController& lobbyEventManager, UserData& userData);

protected:
    const PassStepsRef& StepsOf(const std::string& key);

    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;

private:
    PassStepsRef _steps;
};

/// The view of a pass popup "EventPass_<key>" for an event key.
std::string EventPassViewName(const std::string& key);
/// Its purchase popup "EventPassPurchase_<key>".
std::string EventPassPurchaseViewName(const std::string& key);
/// Its tutorial "TutorialPass_<key>".
std::string TutorialPassView(const std::string& key);

}  // namespace orvale
