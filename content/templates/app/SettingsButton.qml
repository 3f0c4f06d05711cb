import Orvale

// Takes the place at the right end of the top HUD, which the shop button has on a board.
Button {
    name: "settingsButton"; injectId: "RectTransformSettingButton"
    script: "SettingsButton LobbyHUDButton"
    x: parent.width / 2 + 428; y: 30; width: 100; height: 100

    Sprite { anchors.fill: parent; sprite: "ui_gear" }
}
