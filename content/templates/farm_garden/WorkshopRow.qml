import Orvale

// The three workshops above a side board; it shows while that board is open.
Node {
    id: row

    property string board: "Farm"
    readonly property string side: board === "Farm" ? "farm" : "garden"

    name: side + "Workshops"
    script: "FactoryRow"
    anchors.fill: parent
    active: false

    HBox {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        scale: Math.min(1, row.width / width)
        pivot: Qt.point(0.5, 0)
        spacing: 0

        Workshop {
            board: row.board; slot: 0; picture: "workshop_" + row.side + "_0"
            part: row.board === "Farm" ? "workshop_farm_0_part" : "workshop_garden_0_part"
            partX: 110; partY: row.board === "Farm" ? 73 : 26; partSize: row.board === "Farm" ? 170 : 64
            puff: "workshop_steam"; puffX: 110; puffY: row.board === "Farm" ? 150 : 30
        }
        Workshop {
            board: row.board; slot: 1; picture: "workshop_" + row.side + "_1"
            part: row.board === "Farm" ? "" : "workshop_garden_1_part"
            partX: 110; partY: 82; partSize: 46
            puff: "workshop_smoke"; puffX: row.board === "Farm" ? 150 : 110; puffY: row.board === "Farm" ? 46 : 50
        }
        Workshop {
            board: row.board; slot: 2; picture: "workshop_" + row.side + "_2"
            part: row.board === "Farm" ? "workshop_farm_2_part" : ""
            partX: 52; partY: 176; partSize: 84
            puff: row.board === "Farm" ? "workshop_smoke" : "workshop_steam"
            puffX: row.board === "Farm" ? 110 : 178; puffY: row.board === "Farm" ? 50 : 128
        }
    }
}
