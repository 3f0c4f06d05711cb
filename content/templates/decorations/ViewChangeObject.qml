import Orvale

// The variants of a slot, on a sheet that leaves the slot in view.
View {
    property bool useStack: false
    property string topUIType: "Empty"

    script: "ChangeObjectPopup"
    animation: "slideUp"

    Button { id: btnBG; anchors.fill: parent; pressScale: 1 }

    Node {
        id: tutorial
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        width: 1000; height: 240

        Panel {
            x: 60; width: 940; height: parent.height; raycast: false

            BodyText { id: guideText; anchors { fill: parent; leftMargin: 180; rightMargin: 60; topMargin: 44; bottomMargin: 44 } size: 40; align: "left"; valign: "center" }
        }
        Sprite { x: -20; y: -30; width: 240; height: 260; sprite: "customer_hob" }
    }

    Panel {
        id: panel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 1064; height: body.y + body.height + 60

        VBox {
            id: body
            x: 44; y: 100; width: 976
            spacing: 24; align: "center"

            BodyText { id: description; width: 900 }
            Well {
                id: list
                width: 976; height: Math.min(grids.height, 480) + 8

                ScrollView {
                    id: scroll
                    anchors { fill: parent; topMargin: 4; bottomMargin: 4 }

                    VBox {
                        id: grids
                        width: 976; padding: 20; spacing: 20; align: "center"

                        GridBox { id: itemGrid; columns: 5; spacing: 8; rowSpacing: 20; justify: "center" }
                        GridBox { id: objectGrid; columns: 5; spacing: 8; rowSpacing: 20; justify: "center" }
                    }
                }
            }
            HBox {
                spacing: 40

                SecondaryButton { id: btnCancel; term: "UIChangeObject_Cancel" }
                // Padlocked while the variant shown cannot be taken; a press still says why.
                PrimaryButton { id: btnSelect; term: "UIChangeObject_Select"; icon: greyed ? "ui_lock" : "sign_tick" }
                SecondaryButton { id: btnBack; term: "UIChangeObject_Back" }
            }
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -48; width: 600; term: "UIChangeObject_Title" }
    }

    Component { id: cellPrefab; ChangeObjectTile {} }
}
