import Orvale

// One bar of the top HUD. Its pivot is its icon: rewards fly to that point, and the bar bounces about it.
Button {
    property Item place

    script: "TopHudView"
    x: place.x; width: place.width; height: 100
    pivot: Qt.point(46 / width, 0.5)
    pressScale: 0.96

    Sprite { x: 34; y: 14; width: parent.width - 34; height: 74; sprite: "hud_bar" }
}
