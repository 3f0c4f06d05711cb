import Orvale

// A pause in the story: a scene has ended, another begins.
Node {
    script: "EventDialogueItemView"
    width: 1000; height: 90

    Sprite { anchors.centerIn: parent; width: parent.width - 160; height: 6; sprite: "ui_rounded"; color: "#d9b98a" }
    Sprite { anchors.centerIn: parent; width: 60; height: 60; sprite: "ui_disc"; color: "#ecca8d" }
    Sprite { anchors.centerIn: parent; width: 34; height: 34; sprite: "ui_disc"; color: "#fff1d0" }
}
