import Orvale

View {
    script: "GuideDialogInventoryEmpty"

    GuideBox {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 789 }
        label.term: "Inventory_EmptyGuide"
    }
}
