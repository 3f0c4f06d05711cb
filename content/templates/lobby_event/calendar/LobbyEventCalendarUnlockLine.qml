import Orvale

// A condition of the calendar's unlock panel, ticked once it is met.
Node {
    id: line

    script: "ItemUnlockDescLobbyEventCalendarView"
    height: 56

    Sprite { x: 0; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; sprite: "ui_disc"; color: "#d9c9b08a" }
    Sprite { id: goClear; x: 2; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; sprite: "ui_check"; active: false }
    BodyText { id: textDescToUnlock; x: 60; width: line.width - 60; anchors.verticalCenter: parent.verticalCenter; size: Theme.captionSize; align: "left" }
}
