import Orvale

// The switch between the city and the board: banks of cloud close over the screen, and part on the other side.
Node {
    property var goLobby
    property var goMissionGame

    anchors.fill: parent
    script: "pingmu_guodu"

    Node {
        id: cover

        readonly property real away: height * 0.5 + 420
        readonly property var backTimes: [0, 0.36, 0.66, 1]
        readonly property var frontTimes: [0, 0.44, 0.64, 0.94, 1]
        property var clips: [{ name: "animation", duration: 1.6, tracks: [
            { node: upperBack, times: backTimes, y: [away, 0, 0, away] },
            { node: lowerBack, times: backTimes, y: [-away, 0, 0, -away] },
            { node: upperFront, times: frontTimes, y: [away, 0, 14, away, away], x: [-60, 0, 24, 70, 70] },
            { node: lowerFront, times: frontTimes, y: [-away, 0, -14, -away, -away], x: [60, 0, -24, -70, -70] },
            { node: emblem, times: [0, 0.24, 0.38, 0.46, 0.6, 0.66, 0.76, 1], scale: [0, 0, 1.12, 1, 1, 1.1, 0, 0],
              rotation: [-12, -12, 4, 0, 0, 0, 10, 10] }] }]

        anchors.fill: parent
        script: "Animator"
        active: false
        raycast: true

        CloudBank { id: upperBack; upper: true; reach: 260; tint: "#cfe6fa" }
        CloudBank { id: lowerBack; reach: 260; tint: "#cfe6fa" }
        CloudBank { id: upperFront; upper: true; reach: -190 }
        CloudBank { id: lowerFront; reach: -190 }
        Sprite { id: emblem; anchors.centerIn: parent; sprite: "city_cover_emblem" }
    }
}
