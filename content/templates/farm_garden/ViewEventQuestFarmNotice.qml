import Orvale

// What the signpost by the farm's order board says.
Dialog {
    id: popup

    script: "EventQuestFarmNoticePopup"
    titleTerm: "EventQuestFarmNotice_Title"

    Well {
        width: popup.contentWidth
        height: 260

        HBox {
            anchors.centerIn: parent
            align: "center"
            spacing: 24

            Sprite { sprite: "customer_grandpa" }
            Sprite { sprite: "quest_list"; width: 170; height: 170 }
        }
    }
    BodyText { width: popup.contentWidth; term: "EventQuestFarmNotice_Text" }
    PrimaryButton { script: "ButtonHidePopup"; term: "Dialog_OK" }
}
