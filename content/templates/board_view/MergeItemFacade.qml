import Orvale

// One item on the board or in the inventory strip. Every indicator is here; each shows itself as the item requires.
Node {
    id: item

    script: "ItemFacade ViewFacadeDropZone ViewFacadeTap ViewFacadeSpawnEffect"
    width: 140
    height: 140

    Node {
        script: "ViewFacadeQuestNotice ViewFacadeMoveIndicator"
        anchors.fill: parent

        Sprite { id: questBG; anchors.fill: parent; anchors.margins: 2; sprite: "ui_rounded"; borderScale: 0.75; color: "#b9e58c"; active: false }
        Sprite { id: questGlow; anchors.fill: parent; anchors.margins: -20; sprite: "fx_glow"; active: false }
        Spinning { id: openedChestRays; anchors.fill: parent; anchors.margins: -40; sprite: "fx_rays"; color: "#ffd24a"; period: 8; active: false }
    }
    Spinning { id: mergeAble; script: "ScaleInOutEffect"; anchors.fill: parent; anchors.margins: -60; sprite: "fx_rays"; color: "#ffb300"; period: 5; active: false }
    Node { id: boosterAura; script: "ViewFacadeActiveBooster"; anchors.fill: parent }
    Sprite { id: boosted; script: "ViewFacadeApplyBooster"; anchors.fill: parent; anchors.margins: -12; sprite: "fx_glow"; color: "#8f7bff"; active: false }

    // Each kind of animation scales a node of its own, so that they never fight.
    Node {
        id: facade
        anchors.fill: parent

        Node {
            id: punch
            script: "ViewFacadeSelectAnimation"
            anchors.fill: parent

            Node {
                id: pulse
                script: "ViewFacadeBubble"
                anchors.fill: parent

                Sprite { id: icon; script: "ViewFacadeIcon"; anchors.fill: parent; anchors.margins: 3 }
                Sprite { id: bubble; anchors.fill: parent; sprite: "item_bubble"; active: false }
                Sprite { script: "ViewFacadeLock"; anchors.fill: parent; sprite: "item_web"; active: false }
            }
        }
    }
    Sprite { id: cover; script: "ViewFacadeVisible"; anchors.fill: parent; active: false }

    Particles {
        id: readySparkle
        script: "ViewFacadeSelfReachingProductEffect"
        x: 70; y: 70
        autoPlay: false; burst: 0; rate: 7; duration: 1.6
        radius: [44, 40]; speed: [20, 60]; spread: 40; drag: 0; size: [0.5, 0.9]
        colors: ["#ffffff", "#fff3b0"]
    }
    Sprite { id: energy; script: "ViewFacadeEnergy"; x: 90; y: 86; width: 50; height: 50; sprite: "icon_energy"; active: false }
    Sprite {
        id: timer
        script: "ViewFacadeTimer"
        x: 92; y: 4; width: 44; height: 44
        sprite: "ui_disc"; color: "#14595c"
        active: false

        Sprite { anchors.fill: parent; anchors.margins: 4; sprite: "ui_disc"; color: "#ffffff" }
        Sprite { id: ring; anchors.fill: parent; anchors.margins: 7; sprite: "ui_disc"; color: Theme.teal; fillMode: "radial" }
    }
    Node {
        script: "ViewFacadeChest"

        Sprite { id: possibleOpen; x: 90; y: 4; width: 46; height: 46; sprite: "ui_clock"; active: false }
        Sprite { id: possibleTap; x: 88; y: 0; width: 50; height: 50; sprite: "board_pointer"; active: false }
    }
    Sprite { id: adOffer; script: "ViewFacadeSpeedUpAd"; x: 4; y: 4; width: 44; height: 44; sprite: "ui_ad"; active: false }
    Sprite { id: questMark; x: 2; y: 90; width: 46; height: 46; sprite: "ui_check"; active: false }
    Sprite { id: bingoMark; x: 2; y: 90; width: 46; height: 46; sprite: "icon_guild_bingo"; active: false }
    Sprite { id: lockIcon; x: 84; y: 80; sprite: "item_lock"; active: false }

    Node {
        id: selection
        script: "ViewFacadeSelectIndicator"
        anchors.fill: parent
        anchors.margins: -8
        active: false

        Sprite { sprite: "UI_Selected_frame_01" }
        Sprite { sprite: "UI_Selected_frame_01"; flipX: true; anchors.right: parent.right }
        Sprite { sprite: "UI_Selected_frame_02"; anchors.bottom: parent.bottom }
        Sprite { sprite: "UI_Selected_frame_02"; flipX: true; anchors.right: parent.right; anchors.bottom: parent.bottom }
    }
}
