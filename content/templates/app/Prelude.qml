import Orvale

// The story so far, in four shots. Everything is a function of `time`.
Node {
    id: prelude

    property real time: 0
    property bool finished: false

    readonly property var cuts: [0, 5.5, 10, 16, 21]
    readonly property int shot: Math.min(3, cuts.filter(cut => cut <= time).length - 1)
    readonly property real shotTime: time - cuts[shot]
    readonly property real shotLength: cuts[shot + 1] - cuts[shot]
    readonly property real strike: 2.8
    // How far the picture darkens between two shots.
    readonly property real dip: 0.55

    // From 0 to 1, eased, over `seconds` from `start` in the shot.
    function ramp(start, seconds) {
        const t = Math.max(0, Math.min(1, (shotTime - start) / seconds))
        return t * t * (3 - 2 * t)
    }

    anchors.fill: parent
    clip: true

    NumberAnimation on time { from: 0; to: 21; duration: 21000; onFinished: prelude.finished = true }

    Node {
        anchors.centerIn: parent
        width: 1080; height: 1920

        // The camera: on the lighthouse, then drawing back from the manor.
        Lakeside {
            readonly property real zoom: [2 + prelude.shotTime * 0.04, 1.45 - prelude.shotTime * 0.04, 1.1, 1.08][prelude.shot]

            // The pan, held where the picture, 1440 wide, still covers the screen: a 4:3 one is that wide.
            readonly property real reach: Math.max(0, (1440 * zoom - prelude.width) / 2)
            readonly property real pan: [620, -260, 0, 0][prelude.shot] * Math.min(1, (zoom - 1) * 3.4)

            x: Math.max(-reach, Math.min(reach, pan)); y: [-130, -180, 0, 0][prelude.shot]
            scale: zoom
            time: prelude.time
            ruined: prelude.shot > 0
            lampLit: prelude.shot === 0 && prelude.shotTime < prelude.strike
        }
    }
    Rectangle { anchors.fill: parent; color: ["#b8101a44", "#66707888", "#d92b2140", "#14ffd98a"][prelude.shot] }

    Node {
        name: "storm"
        anchors.centerIn: parent
        active: prelude.shot === 0

        Sprite {
            x: -410; y: -470; width: 560; height: 560
            visible: prelude.shotTime < prelude.strike
            sprite: "fx_glow"; color: "#e6ffe27a"
        }
        Sprite { x: 60; y: -900; scale: 1.6; sprite: "title_lightning"; opacity: prelude.shotTime < prelude.strike ? 0 : 1 - prelude.ramp(prelude.strike, 0.7) }
        Particles {
            sprites: ["title_raindrop"]; colors: ["#cfe0ff"]
            burst: 60; rate: 320; loop: true
            radius: [700, 1100]; direction: 255; spread: 0; speed: [1500, 2100]; life: [0.3, 0.5]; drag: 0; spin: 0; endSize: 1
        }
    }

    Node {
        name: "letter"
        anchors.centerIn: parent
        active: prelude.shot === 2

        Card {
            x: -440; y: -720 + 200 * (1 - prelude.ramp(0, 1)); width: 720; height: 560
            rotation: -5

            BodyText { x: 60; y: 50; width: 600; height: 330; size: 48; align: "left"; term: "Prelude_Letter" }
            Sprite { x: 70; y: 370; width: 140; height: 140; sprite: "title_bluebird" }
        }
        Panel {
            x: -130; y: -300; width: 600; height: 560
            rotation: 6
            opacity: prelude.ramp(1.6, 0.6)
            raycast: false

            Node {
                anchors.fill: parent; anchors.margins: 34; anchors.bottomMargin: 42
                clip: true

                Lakeside { x: -274; y: -790; scale: 0.52; time: prelude.time }
            }
        }
        Sprite { x: -520; y: 110; sprite: prelude.shotTime < 2.6 ? "portrait_wren_7" : "portrait_wren_4"; flipX: true }
    }

    Node {
        name: "arrival"
        anchors.centerIn: parent
        active: prelude.shot === 3

        Sprite { x: -560 - 600 * (1 - prelude.ramp(0.2, 1)); y: 110; sprite: prelude.shotTime < 2.4 ? "portrait_wren_9" : "portrait_wren_2"; flipX: true }
        Sprite { x: 130; y: 370 + 420 * (1 - prelude.ramp(1.8, 0.5)); width: 340; height: 422; sprite: "portrait_biscuit_2" }
    }

    // Between shots the picture dips, never to black, and the caption stays above it: a start whose frames come
    // slowly, while the town is made behind the prelude, shows the story all along rather than a dark screen. It opens
    // from the dark and ends in it, where the town rises.
    Node {
        name: "dip"
        anchors.fill: parent
        opacity: (prelude.shot === 0 ? 1 : prelude.dip) * (1 - prelude.ramp(0, 0.5))
                 + (prelude.shot === 3 ? 1 : prelude.dip) * prelude.ramp(prelude.shotLength - 0.5, 0.5)

        Rectangle { anchors.fill: parent; color: "#141a30" }
    }

    // The caption's band keeps room for two lines on a short screen's canvas, where the picture's foot is higher.
    Rectangle {
        width: parent.width; height: Math.max(260, parent.height / 2 - 700)
        y: parent.height - height
        color: "#141a30"
        opacity: prelude.shot === 3 ? 1 - prelude.ramp(prelude.shotLength - 0.5, 0.5) : 1

        Label {
            name: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30; width: 960; height: 200
            size: 48; color: Theme.cream; align: "center"; valign: "center"
            term: ["Prelude_Storm", "Prelude_Sleep", "Prelude_Post", "Prelude_Arrival"][prelude.shot]
        }
    }
}
