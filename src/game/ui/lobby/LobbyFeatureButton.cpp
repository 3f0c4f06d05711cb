/*
 * Switches a feature's button to match `CantEnable`, rebuilds its parent's layout when the state
 * is to change, and tells the icon bar if the button is one of its icons.
 */
#include "game/ui/lobby/LobbyFeatureButton.h"

#include "engine/core/MessageBus.h"
#include "engine/ui/Layout.h"
#include "game/ui/lobby/LobbyIconStorage.h"

namespace orvale {

void LobbyFeatureButton::TrySetObject() {
    const bool wanted = !CantEnable();
    // Compared before `SetObject`, which alters `ActiveSelf`.
    const bool changes = wanted != ActiveSelf();
    SetObject(wanted);
    if (changes) LayoutUpdate();
}

void LobbyFeatureButton::SetObject(bool onOff) {
    const auto hudButton = GetComponent<LobbyHUDButton>();
    if (onOff && hudButton && !hudButton->IsShowed()) return;
    SetActive(onOff);
    if (dynamic_cast<IIconInfo*>(this)) MessageBus::Publish(OnLobbyIconChanged{});
}

void LobbyFeatureButton::LayoutUpdate() { Layout::ForceRebuild(GetNode()->Parent()); }

}  // namespace orvale
