#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class Button;
class UserData;
class UserProfileView;

/// Shows two saves side by side and lets the player keep one. It serves the title, and in the game the
/// view "UserDataDiff".
class UserProfileSelectPopup final : public Component {
public:
    using Record = std::shared_ptr<UserData>;

    /// Gives the very record that was confirmed, once the popup has closed.
    Task<Record> Show(Record localData, Record serverData) { return Choose(localData, serverData, false); }
    /// The local side is marked as a new game.
    Task<Record> ShowFirst(Record localData, Record serverData) { return Choose(localData, serverData, true); }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    Task<Record> Choose(Record localData, Record serverData, bool localIsFresh);

    Ref<UserProfileView> _userServer, _userLocal;
    Ref<Button> _buttonSelect;
};

}  // namespace orvale
