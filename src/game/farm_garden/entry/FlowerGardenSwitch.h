#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace orvale {

class UserData;

/// Introduces the flower garden once, when the quest that leads there opens, after whatever the town is showing.
class FlowerGardenSwitch final : public Object {
public:
    static constexpr int UnlockQuest = 36010;

    explicit FlowerGardenSwitch(UserData& userData);
    void Initialize();
    void Show();

private:
    Task<> Introduce();
    bool IsSettled() const;

    UserData& userData;
};

}  // namespace orvale
