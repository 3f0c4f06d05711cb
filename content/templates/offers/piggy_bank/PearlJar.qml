import Orvale

// The pearl jar of a piggy bank: bubbles behind, pearls by fill, the glass by level, sparkles in front.
Node {
    id: jar

    script: "PiggyBankFX"
    width: 380; height: 440

    readonly property var uiLevelPiggyBanks: [glassView]
    property real beforeGauge: 0
    property alias animation1: frontDeco
    property alias animation2: backDeco
    property alias animationGauage: gaugePulse
    property alias animator: pearls

    Node {
        id: backDeco
        script: "Animator"
        anchors.fill: parent
        property var clips: [0, 1, 2].map(level => ({
            name: "FX_Bubble_backdeco_set" + (level + 1), duration: 3 - level * 0.5, loop: true, decoration: true,
            tracks: [{ node: bubbleA, y: [0, 26, 0], alpha: [0.5, 1, 0.5] }, { node: bubbleB, y: [18, 0, 18], alpha: [1, 0.4, 1] }]
        }))

        Sprite { id: bubbleA; x: 10; y: 120; width: 90; height: 90; sprite: "pearl_jar_point"; color: "#99ffffff" }
        Sprite { id: bubbleB; x: 290; y: 70; width: 70; height: 70; sprite: "pearl_jar_point"; color: "#99ffffff" }
    }
    Node {
        id: pearls
        script: "Animator"
        anchors.fill: parent
        property string initial: ""
        property var clips: [
            { name: "pearl0", duration: 0.2, tracks: stage(-1) },
            { name: "pearl0_to_1", duration: 0.5, tracks: stage(0) },
            { name: "pearl1_to_2", duration: 0.5, tracks: stage(1) },
            { name: "pearl2_to_3", duration: 0.5, tracks: stage(2) },
            { name: "pearl3_to_4", duration: 0.5, tracks: stage(3) }
        ]
        function stage(shown) {
            return [pearls1, pearls2, pearls3, pearls4].map((node, i) => i === shown
                ? { node: node, times: [0, 0.6, 1], alpha: [0, 1, 1], scale: [0.9, 1.06, 1] }
                : { node: node, alpha: [0, 0] })
        }

        Sprite { id: pearls1; anchors.fill: parent; sprite: "pearl_jar_pearls_1"; opacity: 0 }
        Sprite { id: pearls2; anchors.fill: parent; sprite: "pearl_jar_pearls_2"; opacity: 0 }
        Sprite { id: pearls3; anchors.fill: parent; sprite: "pearl_jar_pearls_3"; opacity: 0 }
        Sprite { id: pearls4; anchors.fill: parent; sprite: "pearl_jar_pearls_4"; opacity: 0 }
    }
    Node {
        id: glassView
        script: "LevelPiggyBankView"
        anchors.fill: parent
        property var sprites: ["pearl_jar_1", "pearl_jar_2", "pearl_jar_3"]
        property alias image: glassImage

        Sprite { id: glassImage; anchors.fill: parent; sprite: "pearl_jar_1" }
    }
    Node {
        id: frontDeco
        script: "Animator"
        anchors.fill: parent
        property var clips: [0, 1, 2].map(level => ({
            name: "FX_jar_frontdeco_set" + (level + 1), duration: 1.6, loop: true, decoration: true,
            tracks: [{ node: sparkleA, scale: [0.4, 1 + level * 0.2, 0.4], alpha: [0, 1, 0] },
                     { node: sparkleB, times: [0, 0.5, 1], scale: [1, 0.3, 1], alpha: [1, 0, 1] }]
        }))

        Sprite { id: sparkleA; x: 300; y: 150; width: 60; height: 60; sprite: "fx_star" }
        Sprite { id: sparkleB; x: 40; y: 40; width: 48; height: 48; sprite: "fx_star" }
    }
    Node {
        id: gaugePulse
        script: "Animator"
        anchors.fill: parent
        property var clips: [{ name: "Fill", duration: 0.6, tracks: [{ node: jar, times: [0, 0.4, 1], scale: [1, 1.06, 1] }] }]
    }
}
