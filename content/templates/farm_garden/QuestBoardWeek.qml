import Orvale

// The week strip: Monday to Wednesday count toward the board's level, the pass's days carry its tip, the others rest.
Node {
    id: week

    property var items: [mon, tue, wed, thu, fri, sat, sun]

    script: "ScheduleFarmBoardQuestView"
    width: 880
    height: 160

    HBox {
        id: days
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        QuestBoardDay { id: mon; dayTerm: "DayOfWeek_Short_Monday" }
        QuestBoardDay { id: tue; dayTerm: "DayOfWeek_Short_Tuesday" }
        QuestBoardDay { id: wed; dayTerm: "DayOfWeek_Short_Wednesday" }
        QuestBoardDay { id: thu; dayTerm: "DayOfWeek_Short_Thursday" }
        QuestBoardDay { id: fri; dayTerm: "DayOfWeek_Short_Friday" }
        QuestBoardDay { id: sat; dayTerm: "DayOfWeek_Short_Saturday" }
        QuestBoardDay { id: sun; dayTerm: "DayOfWeek_Short_Sunday" }
    }
    ProgressBar { id: slider; anchors.horizontalCenter: parent.horizontalCenter; y: 128; width: 874; height: 28; tone: "gold" }

    Sprite {
        id: tooltip
        x: 300; y: -130; width: 420; height: 124
        sprite: "ui_bubble"; active: false

        BodyText { id: txtRemainDays; x: 20; y: 10; width: parent.width - 40; height: 50; align: "center" }
        CaptionText { id: txtDayOfWeeks; x: 20; y: 62; width: parent.width - 40; height: 44; align: "center"; term: "FlowerBoardQuest_PassDays" }
    }
}
