import Orvale

// Every control of the kit on one page: `tools/drive --scene Gallery` or `./play --scene Gallery`.
Node {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#7cc4b4" }
    Panel { anchors.fill: parent; anchors.margins: 20; anchors.topMargin: 80 }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 30; text: "Control kit" }
    CloseButton { x: parent.width - 120; y: 50 }

    VBox {
        x: 80; y: 190; width: parent.width - 160
        spacing: 24
        align: "center"

        HeadingText { text: "A heading" }
        BodyText { width: parent.width; text: "Running text wraps to its width and can <color=red>stress</color> a word or two." }
        HBox {
            spacing: 40; align: "center"
            CaptionText { text: "A caption" }
            OutlinedText { text: "Outlined" }
            PriceTag { text: "1,250" }
            PriceTag { icon: "ui_clock"; text: "2h 10m"; size: Theme.captionSize }
        }
        GridBox {
            columns: 3; spacing: 16; rowSpacing: 16
            PrimaryButton { width: 290; text: "Go" }
            SecondaryButton { width: 290; text: "Later" }
            DangerButton { width: 290; text: "Sell" }
            PushButton { width: 290; tone: "gold"; icon: "icon_diamond"; text: "25" }
            PushButton { width: 290; tone: "purple"; icon: "sign_play"; text: "Free" }
            PushButton { width: 290; interactable: false; text: "Not right now" }
        }
        HBox {
            spacing: 18; align: "center"
            IconButton { icon: "sign_info"; tone: "blue"; width: 72 }
            IconButton { icon: "sign_plus"; tone: "green" }
            IconButton { icon: "sign_undo" }
            Switch { id: demoSwitch }
            Switch { isOn: true }
            CheckBox { isOn: true }
            RedDot { text: "3" }
        }
        HBox {
            spacing: 8
            TabButton { text: "Garden"; isOn: true }
            TabButton { text: "Tools" }
            TabButton { text: "Gifts" }
        }
        ProgressBar { width: 800; value: 0.6; text: "60 / 100" }
        InputField {}
        Well {
            width: 900; height: 210
            HBox {
                anchors.centerIn: parent; spacing: 24; align: "center"
                ItemSlot { icon: "huayuan_shoutao_03"; text: "x2" }
                ItemSlot { icon: "ui_lock"; tone: "gold" }
                HudButton { icon: "ui_gear"; label.text: "Settings" }
                Pill { width: 120; Spinning { anchors.centerIn: parent; width: 48; height: 48 } }
                Node { width: 120; height: 120; Particles { x: 60; y: 60; rate: 20; loop: true } }
            }
        }
        ScrollView {
            width: 900; height: 120; horizontal: true
            HBox {
                spacing: 16
                Repeater {
                    model: ["cream", "gold", "cream", "gold", "cream", "gold", "cream"]
                    Card { width: 190; height: 120; tone: modelData; CaptionText { anchors.centerIn: parent; text: "Card " + (index + 1) } }
                }
            }
        }
        EmptyState { term: "Dialog_OK" }
    }
}
