import Orvale

// The developer's shortcuts. Only a developer build has its script.
Dialog {
    script: "DeveloperPanel"
    panelWidth: 1040
    Component.onCompleted: title.text = "Developer"

    HBox {
        spacing: 20
        align: "center"

        BodyText { text: "Area" }
        InputField { id: questAreaVar; width: 420; text: "CH_Hall" }
        BodyText { text: "Quest" }
        InputField { id: questId; width: 230; text: "1000" }
    }
    GridBox { id: buttons; columns: 3; spacing: 10; rowSpacing: 2; cellWidth: 300; cellHeight: 96 }

    Component { id: buttonPrefab; SecondaryButton { width: 300; height: 96; textSize: 30 } }
}
