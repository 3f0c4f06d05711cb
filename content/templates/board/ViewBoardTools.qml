import Orvale

// The developer's tools for the boards. Only a developer build has its script.
Dialog {
    script: "CheatMissionGame"
    panelWidth: 1040
    Component.onCompleted: title.text = "Board tools"

    component Action: SecondaryButton { width: 300; height: 96; textSize: 30 }
    component Flag: CheckBox {
        property alias text: flagName.text

        CaptionText { id: flagName; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }
    }
    component Picker: ProgressBar { width: 420; height: 72; interactable: true; wholeNumbers: true }

    HBox {
        spacing: 20

        InputField { id: boardName; width: 560; text: "Test" }
        Action { name: "loadBoard"; text: "Load board" }
    }
    InputField { id: itemName; width: 880; text: "huoli_01" }
    HBox {
        spacing: 40

        Picker { id: column; maxValue: 6; text: "Column " + value }
        Picker { id: row; maxValue: 8; text: "Row " + value }
    }
    HBox {
        height: 140
        spacing: 100

        Flag { id: bubble; text: "Bubble" }
        Flag { id: lock; text: "Locked" }
        Flag { id: hidden; text: "Covered" }
        Flag { id: disabled; text: "Disabled" }
    }
    GridBox {
        columns: 3
        spacing: 10

        Action { name: "createItem"; text: "Put on cell" }
        Action { name: "createItemAll"; text: "Fill board" }
        Action { name: "pushStackItem"; text: "Push on stack" }
        Action { name: "removeAll"; text: "Clear board" }
        Action { name: "randomCreate"; text: "Random board" }
        Action { name: "randomStack"; text: "Random on stack" }
        Action { name: "useEnergy"; text: "Energy -1" }
        Action { name: "addEnergy100"; text: "Energy +100" }
        Action { name: "popStackItem"; text: "Pop stack" }
    }
}
