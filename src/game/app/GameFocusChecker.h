#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Task.h"

namespace orvale {

class IIndicator;
class UserData;

/// Guards against playing on with an outdated save after an absence: another device may have moved on.
/// Nothing is saved or uploaded by itself until that has been ruled out.
class GameFocusChecker final : public Object {
public:
    /// A shorter absence needs no check.
    static constexpr TimeSpan TimeSkip = TimeSpan::FromMinutes(3);
    /// A longer one goes through the title.
    static constexpr TimeSpan TimeWaitTitle = TimeSpan::FromHours(4);

    GameFocusChecker(IIndicator& indicator, UserData& userData) : _indicator(indicator), _userData(userData) {}
    void Initialize();

private:
    void OnPause();
    Task<> OnResume();
    Task<bool> IsLatestLocalData();
    Task<> MoveToTitle();

    IIndicator& _indicator;
    UserData& _userData;
    /// When the present pause began.
    std::optional<DateTime> _back;
    int _runningChecks = 0;
    Lifetime _watching{this};
};

}  // namespace orvale
