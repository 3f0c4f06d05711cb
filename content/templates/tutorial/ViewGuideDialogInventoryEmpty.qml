import Orvale

View {
    script: "GuideDialogInventoryEmpty"

    GuideBox { id: panel; anchors.centerIn: parent; raycast: false; label.term: "Inventory_EmptyGuide" }
}
