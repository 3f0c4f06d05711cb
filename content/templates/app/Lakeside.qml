import Orvale

// The estate across the lake, as it ought to be or as Wren finds it. Its picture bleeds beyond its 1080 x 1920, as far
// as a canvas of 3:4 or 9:21 shows; a wider window shows the title's bars beyond it, and nothing of the scenery reaches
// into them.
Node {
    id: lakeside

    property bool ruined: false
    property bool lampLit: !ruined
    // Seconds, for what drifts and bobs.
    property real time: 0

    width: 1080; height: 1920

    Sprite {
        id: backdrop
        anchors.centerIn: parent
        sprite: "title_lakeside"
        clip: true

        // The scenery, laid out on the 1080 x 1920 in the middle of the picture.
        Node {
            x: (backdrop.width - lakeside.width) / 2; y: (backdrop.height - lakeside.height) / 2
            width: lakeside.width; height: lakeside.height

            Scenery { kind: "cloud_a"; x: 930 + 60 * Math.sin(lakeside.time / 9); y: 210; zoom: 0.8; opacity: 0.9 }
            Scenery { kind: "cloud_b"; x: 60 + 80 * Math.sin(lakeside.time / 7); y: 90; zoom: 0.7; opacity: 0.8 }
            Scenery { kind: "cloud_b"; x: 1010 - 40 * Math.sin(lakeside.time / 8); y: 690; zoom: 0.45; opacity: 0.8 }
            Repeater {
                model: [[380, 720, 0.8], [460, 690, 0.6], [320, 670, 0.5]]

                Sprite {
                    x: modelData[0] + 50 * Math.sin(lakeside.time / 4); y: modelData[1] + 8 * Math.sin(lakeside.time * 2 + index)
                    scale: modelData[2]
                    sprite: "title_gull"
                }
            }

            // The town on the far shore.
            Scenery { kind: "grove_pines"; x: -60; y: 960; zoom: 0.24 }
            Scenery { kind: "grove_mixed"; x: 440; y: 960; zoom: 0.18 }
            Scenery { kind: "clock_tower"; x: 590; y: 945; zoom: 0.25; ruined: lakeside.ruined }
            Scenery { kind: "cottage_red"; x: 520; y: 972; zoom: 0.18 }
            Scenery { kind: "bakery"; x: 665; y: 975; zoom: 0.18; ruined: lakeside.ruined }
            Scenery { kind: "grove_leafy"; x: 900; y: 965; zoom: 0.22 }
            Scenery { kind: "windmill"; x: 990; y: 940; zoom: 0.3; ruined: lakeside.ruined }
            Scenery { kind: "grove_pines"; x: 1150; y: 985; zoom: 0.26 }

            // The island.
            Scenery { kind: "pine"; x: 85; y: 1160; zoom: 0.36 }
            Scenery { kind: "lighthouse"; x: 170; y: 1165; zoom: 0.44; ruined: !lakeside.lampLit }
            Scenery { kind: "lighthouse_lamp"; x: 168; y: 1129; zoom: 0.44; ruined: !lakeside.lampLit }
            Scenery { kind: "boulders"; x: 250; y: 1182; zoom: 0.4 }
            Scenery {
                kind: "sailing_boat"; x: 420 + 14 * Math.sin(lakeside.time / 3); y: 1210 + 4 * Math.sin(lakeside.time * 1.6); zoom: 0.52
                visible: !lakeside.ruined
            }

            // The manor.
            Scenery { kind: "grove_mixed"; x: 1130; y: 1230; zoom: 0.6 }
            Scenery { kind: "tree_blossom"; x: 985; y: 1170; zoom: 0.62; visible: !lakeside.ruined }
            Scenery { kind: "manor_wing"; x: 672; y: 1272; zoom: 0.54; ruined: lakeside.ruined }
            Scenery { kind: "manor_hall"; x: 790; y: 1372; zoom: 0.6; ruined: lakeside.ruined }
            Scenery { kind: "manor_roof"; x: 799; y: 1262; zoom: 0.6; ruined: lakeside.ruined }
            Scenery { kind: "manor_wing"; x: 972; y: 1425; zoom: 0.54; ruined: lakeside.ruined }
            Scenery { kind: "willow"; x: 560; y: 1420; zoom: 0.62; ruined: lakeside.ruined }
            Scenery { kind: lakeside.ruined ? "brambles" : "bush_rose"; x: 830; y: 1445; zoom: 0.6 }
            Scenery { kind: "fountain"; x: 985; y: 1610; zoom: 0.6; ruined: lakeside.ruined }
            Scenery { kind: "old_oak"; x: 1200; y: 1620; zoom: 0.9; ruined: lakeside.ruined }
            Scenery { kind: lakeside.ruined ? "thistles" : "bush_lilac"; x: 640; y: 1570; zoom: 0.7 }
        }
    }
}
