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
        readonly property var middleTimes: [0, 0.42, 0.65, 0.96, 1]
        readonly property var frontTimes: [0, 0.48, 0.63, 0.92, 1]
        property var clips: [{ name: "animation", duration: 1.6, tracks: [
            { node: upperBack, times: backTimes, y: [away, 0, 0, away] },
            { node: lowerBack, times: backTimes, y: [-away, 0, 0, -away] },
            { node: upperMiddle, times: middleTimes, y: [away, 0, 8, away, away], x: [50, 0, -20, -60, -60] },
            { node: lowerMiddle, times: middleTimes, y: [-away, 0, -8, -away, -away], x: [-50, 0, 20, 60, 60] },
            { node: upperFront, times: frontTimes, y: [away, 0, 14, away, away], x: [-60, 0, 24, 70, 70] },
            { node: lowerFront, times: frontTimes, y: [-away, 0, -14, -away, -away], x: [60, 0, -24, -70, -70] },
            { node: emblem, times: [0, 0.24, 0.38, 0.46, 0.6, 0.66, 0.76, 1], scale: [0, 0, 1.12, 1, 1, 1.1, 0, 0],
              rotation: [-12, -12, 4, 0, 0, 0, 10, 10] }] }]

        anchors.fill: parent
        script: "Animator"
        active: false
        raycast: true

        CloudBank { id: upperBack; upper: true; reach: 260; tint: "#a9d6f8" }
        CloudBank { id: lowerBack; reach: 260; tint: "#a9d6f8" }
        CloudBank { id: upperMiddle; upper: true; reach: -230; tint: "#d6ebfc" }
        CloudBank { id: lowerMiddle; reach: -230; tint: "#d6ebfc"; mirrored: true }
        CloudBank { id: upperFront; upper: true; reach: -560; mirrored: true }
        CloudBank { id: lowerFront; reach: -560 }
        Sprite { id: emblem; anchors.centerIn: parent; sprite: "city_cover_emblem"; raycast: true }
    }
}
