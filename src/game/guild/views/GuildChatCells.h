#pragma once

#include "engine/scene/Component.h"
#include "game/guild/ChatRecords.h"

namespace orvale {

class GetEffectController;
class IIndicator;
class UserData;

/// A cell of the guild chat. The list hands each cell the entry of its row; a cell shows one entry after another.
class GuildChatBaseItemView : public Component {
public:
    void Construct(UserData& userData, IIndicator& indicator, GetEffectController& getEffectManager) {
        _userData = &userData;
        _indicator = &indicator;
        _getEffectManager = &getEffectManager;
    }
    virtual void SetEntry(const GuildChatEntry& entry) = 0;
    /// Writes the row's age again, when the time it shows has moved on.
    virtual void ShowAge() {}

protected:
    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    GetEffectController* _getEffectManager = nullptr;
};

}  // namespace orvale
