#pragma once

#include "engine/core/Object.h"
#include "game/foundation/Enums.h"

namespace orvale {

class UserData;

/// Measures how long the player stays in the city and on each board, and reports the player's state every hour.
class AppEventScreenController final : public Object {
public:
    explicit AppEventScreenController(UserData& userData) : _userData(userData) {}
    void Initialize();

private:
    void OnChangeScreen(MergeBoardIdent next);

    UserData& _userData;
    MergeBoardIdent _screen = MergeBoardIdent::None;
    double _since = 0;
};

}  // namespace orvale
