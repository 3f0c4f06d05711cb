import Orvale

Dialog {
    id: dialog

    script: "BasePopup"
    titleTerm: "Inventory_Title"

    Well {
        width: dialog.contentWidth
        height: 260

        HBox {
            anchors.centerIn: parent
            spacing: 40
            align: "center"

            ItemSlot { icon: "huayuan_shoutao_03" }
            Sprite { sprite: "sign_right" }
            Sprite { sprite: "inventory_crate"; width: 190; height: 190 }
        }
    }
    BodyText { width: dialog.contentWidth; term: "Inventory_EmptyGuide" }
    PrimaryButton { name: "ok"; script: "ButtonHidePopup"; term: "Dialog_OK"; greyed: false }
}
