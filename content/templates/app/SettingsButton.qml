import Orvale

// Takes the place at the right end of the top HUD, which the shop button has on a board. Grey while the town takes
// no taps (a quest being finished), as every button that must wait.
IconButton {
    name: "settingsButton"; injectId: "RectTransformSettingButton"
    script: "SettingsButton LobbyHUDButton SharedInteractableTransform"
    x: parent.width / 2 + 430; y: 30; width: 96
    tone: "gold"; icon: "ui_gear"
}
