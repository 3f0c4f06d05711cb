import Orvale

HudBar {
    readonly property string token: "icon_xp"
    readonly property string opens: "PlayerLevel"

    script: "LevelUpEffectView ShowViewOnPointerClick"

    ProgressBar { name: "track"; script: "LevelExpProgressBar"; x: 72; y: 30; width: parent.width - 86; height: 38; tone: "purple" }
    // "Level up" takes the track's length from the badge, clear of it as it beats, to the end of its fill.
    OutlinedText { name: "experience"; script: "LevelUpExpText"; x: trIcon.x + trIcon.width + 2; y: 30; width: parent.width - 18 - x; height: 38; size: 28; minSize: 24; tone: "purple"; wrap: false }
    Node {
        id: goEffect
        x: 46; y: 50

        Spinning { anchors.centerIn: parent; width: 190; height: 190; sprite: "fx_rays"; color: "#ffe27a"; period: 8 }
        Particles { burst: 0; rate: 4; loop: true; speed: [90, 170]; size: [0.4, 0.7] }
    }
    Sprite {
        id: trIcon
        x: -8; y: -6; width: 108; height: 108
        sprite: "hud_level"

        OutlinedText { name: "level"; script: "LevelText"; x: 22; y: 30; width: 64; height: 54; size: 42; minSize: 24; tone: "purple"; wrap: false }
    }
}
