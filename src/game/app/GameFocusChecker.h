#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Task.h"

namespace orvale {

class IIndicator;
class UserData;

/// Guards against playing on with an outdated save after an absence: another device may have moved on.
/// Nothing is uploaded by itself until that has been ruled out. The check asks the server while the player plays: a
/// server that cannot be reached is asked again on the network's waits, and the game offers the newer copy (through
/// the title) only once the server has said that it holds one.
class GameFocusChecker final : public Object {
public:
    /// A shorter absence needs no check.
    static constexpr TimeSpan TimeSkip = TimeSpan::FromMinutes(3);
    /// A longer one goes through the title.
    static constexpr TimeSpan TimeWaitTitle = TimeSpan::FromHours(4);

    GameFocusChecker(IIndicator& indicator, UserData& userData) : _indicator(indicator), _userData(userData) {}
    void Initialize();

    /// Whether a check after an absence waits for the server's answer.
    bool Checking() const { return _checks > 0; }

private:
    void OnPause();
    Task<> OnResume();
    /// Waits for the server's answer, however long it is away.
    Task<bool> IsLatestLocalData();
    /// None while the server cannot be reached.
    Task<std::optional<bool>> AskServer();
    Task<> MoveToTitle();

    IIndicator& _indicator;
    UserData& _userData;
    /// When the present pause began.
    std::optional<DateTime> _back;
    int _checks = 0;
    Lifetime _watching{this};
    /// The check after the last absence, which the next pause ends.
    Lifetime _checking{this};
};

}  // namespace orvale
