import Orvale

// The title's picture, with the logo, the loading bar and the tips.
Node {
    id: canvas

    property bool dark: false
    // How much of the picture's foot lies below a canvas shorter than it.
    readonly property real foot: Math.max(0, (lakeside.height - height) / 2)

    script: "StartGameCanvas"
    anchors.fill: parent
    raycast: true

    Lakeside {
        id: lakeside
        anchors.centerIn: parent
        visible: !canvas.dark

        NumberAnimation on time { from: 0; to: 3600; duration: 3600000; loops: Animation.Infinite }

        // Wren, Biscuit and the hedge stand on the canvas's foot, under the tips and the loading bar: a short canvas
        // cuts the picture's top and bottom alike, and would leave the tips over them.
        Node {
            y: -canvas.foot
            width: lakeside.width; height: lakeside.height

            Sprite { name: "wren"; x: -30; y: 1215 + 4 * Math.sin(lakeside.time * 1.5); width: 434; height: 538; sprite: "portrait_wren_2"; flipX: true }
            Sprite { name: "biscuit"; x: 315; y: 1440 + 5 * Math.sin(lakeside.time * 2); width: 236; height: 292; sprite: "portrait_biscuit_1"; flipX: true }
            Sprite { x: -180; y: 1610; sprite: "title_hedge" }
        }

        Sprite {
            property string logoTerm: "Title_Logo"

            script: "GameTitleLogoLocalize"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130 + 6 * Math.sin(lakeside.time * 1.2)
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 530; width: 760; scale: 0.72; term: "Title_Tagline" }
        // The seasons of the first year dress the title, with their music.
        Sprite { x: 760; y: 110; width: 200; height: 200; sprite: "ui_trimming_christmas"; script: "DuringJustEventPeriodView"; property string lobbyEvent: "Christmas_0"; property string playedBGM: "vu_christmas_popup_loop"; property bool fromTitle: true }
        Sprite { x: 760; y: 110; width: 200; height: 200; sprite: "ui_trimming_halloween"; script: "DuringJustEventPeriodView"; property string lobbyEvent: "Halloween_0"; property string playedBGM: "xu_wanshengjie_tanchu_huanxing"; property bool fromTitle: true }
        Sprite { x: 120; y: 110; width: 200; height: 200; sprite: "lobby_event_dress_Anniversary1st"; script: "DuringJustEventPeriodTimeView"; property string lobbyEvent: "Anniversary1st"; property int startTime: 18; property int endTime: 6 }
    }
    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        spacing: 8; align: "center"
        visible: !canvas.dark

        OutlinedText {
            property real interval: 4
            property var terms: ["Title_Tip_1", "Title_Tip_2", "Title_Tip_3", "Title_Tip_4", "Title_Tip_5", "Title_Tip_6"]
            // The quest that opens what a tip speaks of: the storage tip waits for the storage.
            property var needs: ["", "", "", "QuestIdInventory", "", ""]

            name: "tips"; script: "TextLoad"
            width: 1000; height: 60
            size: 34; tone: "green"; wrap: false
        }
        ProgressBar { name: "loading"; script: "LoadingProgressSliderView"; width: 820; height: 56; tone: "gold" }
    }
    OutlinedText { name: "version"; script: "GameVersionText"; x: 24; y: 14; width: 300; height: 40; size: 26; tone: "blue"; align: "left"; wrap: false }
    OutlinedText { name: "playerId"; script: "UserIdText"; x: parent.width - width - 24; y: 14; width: 700; height: 40; size: 26; tone: "blue"; align: "right"; wrap: false }
    Rectangle { anchors.fill: parent; color: "#141a30"; visible: canvas.dark }
}
