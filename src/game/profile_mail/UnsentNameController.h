#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <string>

namespace orvale {

class UserData;

/// A name that the player saved while the town's post did not answer is theirs at once, and goes to the server as soon
/// as it answers again, in this run or a later one: only a refusal then takes it back, and says so.
class UnsentNameController final : public Object {
public:
    static inline Ref<UnsentNameController> Instance;

    explicit UnsentNameController(UserData& userData);

    /// Makes the name and picture the player's now, and sends them once the server answers. `counts` as a naming.
    void Keep(const std::string& name, int picture, bool counts);
    /// Whether a name waits to be sent.
    bool Waiting() const;

private:
    void SendWhenAnswered();
    Task<> Send();
    /// False while the server does not answer.
    Task<bool> TrySend();
    /// The server would not have it: the former name is the player's again.
    void TakeBack(const std::string& refused);

    UserData& _userData;
    bool _sending = false;
};

}  // namespace orvale
