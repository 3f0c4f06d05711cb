import Orvale

// The flower garden's introduction, shown once when its first quest opens.
Dialog {
    id: popup

    script: "Tutorial_FlowerGardenPopup"
    titleTerm: "TutorialFlowerGarden_Title"
    tone: "purple"

    Well {
        width: popup.contentWidth
        height: 300

        HBox {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            align: "center"
            spacing: 20

            Sprite { sprite: "customer_florist" }
            Sprite { sprite: "hud_garden"; width: 200; height: 200 }
            Sprite { sprite: "hua_baihe_05"; width: 150; height: 150 }
        }
    }
    BodyText { id: description; width: popup.contentWidth; term: "TutorialFlowerGarden_Text" }
    HBox {
        spacing: 30
        align: "center"

        SecondaryButton { id: btnClose; width: 300; term: "TutorialFlowerGarden_Later" }
        PrimaryButton { name: "visitGardenButton"; script: "InMoveToGameFlowerGardenButton ButtonHidePopup"; width: 360; term: "TutorialFlowerGarden_Visit" }
    }
}
