import Orvale

// What a closed tile of the calendar needs: its own condition, and the group before it. Each line is ticked once met.
Sprite {
    id: panel

    property var toUnlockDescObj: [first, second]

    script: "UnlockDescLobbyEventCalendarView"
    sprite: "ui_bubble"
    pivot: Qt.point(0.5, 0)
    width: 620
    height: lines.height + 60
    raycast: true

    VBox {
        id: lines
        x: 30; y: 26; width: parent.width - 60; spacing: 10
        CaptionText { width: parent.width; term: "LobbyEventCalendar_UnlockTitle" }
        LobbyEventCalendarUnlockLine { id: first; width: parent.width }
        LobbyEventCalendarUnlockLine { id: second; width: parent.width }
    }
}
