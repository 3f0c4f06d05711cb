import Orvale

// The developer's tools for the boards. Only a developer build has its script.
Dialog {
    script: "CheatMissionGame"
    panelWidth: 1040
    Component.onCompleted: title.text = "Board tools"

    HBox {
        spacing: 20

        InputField { id: boardName; width: 560; text: "Test" }
        BoardToolsAction { name: "loadBoard"; text: "Load board" }
    }
    InputField { id: itemName; width: 880; text: "huoli_01" }
    HBox {
        spacing: 40

        BoardToolsPicker { id: column; maxValue: 6; text: "Column " + value }
        BoardToolsPicker { id: row; maxValue: 8; text: "Row " + value }
    }
    HBox {
        height: 140
        spacing: 100

        BoardToolsFlag { id: bubble; text: "Bubble" }
        BoardToolsFlag { id: lock; text: "Locked" }
        BoardToolsFlag { id: hidden; text: "Covered" }
        BoardToolsFlag { id: disabled; text: "Disabled" }
    }
    GridBox {
        columns: 3
        spacing: 10

        BoardToolsAction { name: "createItem"; text: "Put on cell" }
        BoardToolsAction { name: "createItemAll"; text: "Fill board" }
        BoardToolsAction { name: "pushStackItem"; text: "Push on stack" }
        BoardToolsAction { name: "removeAll"; text: "Clear board" }
        BoardToolsAction { name: "randomCreate"; text: "Random board" }
        BoardToolsAction { name: "randomStack"; text: "Random on stack" }
        BoardToolsAction { name: "useEnergy"; text: "Energy -1" }
        BoardToolsAction { name: "addEnergy100"; text: "Energy +100" }
        BoardToolsAction { name: "popStackItem"; text: "Pop stack" }
    }
}
