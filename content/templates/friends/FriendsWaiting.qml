import Orvale

// Says that the friends shown are what the game last read, while the town's server is asked, or once it could not
// be reached. With `textWidth` the words wrap within it.
Pill {
    property real textWidth: 0

    width: waitingRow.width + 56
    height: Math.max(72, waitingRow.height + 24)
    active: false

    HBox {
        id: waitingRow
        anchors.centerIn: parent
        spacing: 14

        Spinning { id: waitingSpinner; width: 44; height: 44 }
        Label {
            id: waitingText
            term: "Friends_Waiting"
            size: Theme.captionSize
            color: Theme.cream
            maxWidth: textWidth
            wrap: textWidth > 0
        }
    }
}
