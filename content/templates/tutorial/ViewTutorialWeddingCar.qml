import Orvale

Dialog {
    id: dialog

    property int targetQuestId: 44940

    script: "TutorialWeddingCarPopup"
    titleTerm: "TUTORIAL_WeddingTitle"

    Well {
        width: dialog.contentWidth
        height: 300

        HBox {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            align: "center"

            Sprite { sprite: "customer_marnie" }
            Sprite { sprite: "WeddingHall"; width: 220; height: 220 }
            Sprite { sprite: "customer_theo" }
        }
    }
    BodyText { width: dialog.contentWidth; term: "TUTORIAL_WeddingText" }
    PrimaryButton { id: btnSeek; term: "TUTORIAL_WeddingSeek" }
}
