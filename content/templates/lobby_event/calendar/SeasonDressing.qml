import Orvale

// An ornament for whichever season is running, hung on the corner of a button.
Node {
    id: dressing

    width: 130
    height: 130

    Repeater {
        model: [
            { season: "Halloween_0", sprite: "ui_trimming_halloween" },
            { season: "Christmas_0", sprite: "ui_trimming_christmas" },
            { season: "Easter_0", sprite: "ui_trimming_easter" },
            { season: "Spring_0", sprite: "lobby_event_dress_Spring_0" },
            { season: "Summer_0", sprite: "lobby_event_dress_Summer_0" },
            { season: "Anniversary1st", sprite: "lobby_event_dress_Anniversary1st" }
        ]
        Sprite {
            required property var modelData
            property string lobbyEvent: modelData.season
            script: "DuringEventPeriodView"
            width: dressing.width; height: dressing.height
            sprite: modelData.sprite
            active: false
        }
    }
}
