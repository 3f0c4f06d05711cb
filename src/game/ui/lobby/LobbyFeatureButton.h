#pragma once

#include "game/ui/lobby/LobbyHUDButton.h"

namespace orvale {

/// How a feature's button takes part in the layout of its column.
class ILobbyHUDButtonLayout {
public:
    virtual void LayoutUpdate() = 0;
    virtual void TrySetObject() = 0;
    virtual void SetObject(bool onOff) = 0;

protected:
    ~ILobbyHUDButtonLayout() = default;
};

/// Base of a feature's button on the city's HUD: override `CantEnable`, and call `TrySetObject` whenever its
/// answer may have changed. For a place in the icon bar, also implement `IIconInfo`.
class LobbyFeatureButton : public Component, public ILobbyHUDButtonTutorial, public ILobbyHUDButtonLayout {
public:
    void TrySetObject() override;
    /// While the HUD is away, switching on waits until it is back.
    void SetObject(bool onOff) override;
    void LayoutUpdate() override;
};

}  // namespace orvale
