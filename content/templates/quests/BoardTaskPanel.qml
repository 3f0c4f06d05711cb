import Orvale

// The counter above the main board. Its customers are placed by the script.
Node {
    id: panel

    property real spacing: 30
    // At the counter's left end, where the board's next reward waits: the customers keep clear of it, but for a
    // tutorial's hand that needs their room while no reward is there.
    property real rewardsRoom: 0
    property var emptyCells: [empty0, empty1, empty2, empty3]

    name: "boardTasks"
    script: "BoardTaskPopup"
    anchors.fill: parent

    // The shelf runs from edge to edge of the widest window, however narrow the counter is beside it.
    Sprite { name: "shelf"; x: -6000; y: 206; width: parent.width + 12000; height: 44; sprite: "order_counter"; z: -1 }
    ScrollView {
        id: scrollView
        anchors.fill: parent
        horizontal: true

        Node {
            height: panel.height

            EmptyOrder { id: empty0 }
            EmptyOrder { id: empty1 }
            EmptyOrder { id: empty2 }
            EmptyOrder { id: empty3 }
            Particles {
                id: buttonGuide
                y: 130; z: 1
                burst: 0; rate: 5; loop: true
                radius: [115, 80]; speed: [10, 50]; life: [0.6, 1]; size: [0.4, 0.8]
            }
        }
    }
    Component { id: rowPrefab; OrderCard {} }
}
