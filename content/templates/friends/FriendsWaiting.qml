import Orvale

// Says that the friends shown are what the game last read, while the town's server is asked, or once it could not
// be reached.
Pill {
    width: waitingRow.width + 56
    height: 72
    active: false

    HBox {
        id: waitingRow
        anchors.centerIn: parent
        spacing: 14

        Spinning { id: waitingSpinner; width: 44; height: 44 }
        Label { id: waitingText; term: "Friends_Waiting"; size: Theme.captionSize; color: Theme.cream; wrap: false }
    }
}
