import Orvale

// Over the chat while the guild's bingo runs: the way to its card.
Pill {
    id: banner

    script: "Guild_AnnouncementView"
    width: 760; height: 96
    color: "#e66a3fa0"
    active: false

    HBox {
        anchors.centerIn: parent
        spacing: 20
        Label { width: 480; height: 60; size: 32; color: "white"; bold: true; wrap: false; term: "UIGuild_AnnouncementBingo" }
        PrimaryButton { id: btnGo; width: 200; height: 80; term: "UIGuild_Go"; textSize: 30 }
    }
}
