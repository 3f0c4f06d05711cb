import Orvale

Dialog {
    id: treasure

    script: "TreasureRewardPopup"
    titleTerm: "UITreasureReward_Title"
    tone: "gold"

    Node {
        width: 420; height: 320

        Spinning { anchors.centerIn: parent; sprite: "fx_rays"; period: 16; color: Theme.gold; width: 420; height: 420 }
        Sprite { id: picture; anchors.centerIn: parent; sprite: "treasure_chest" }
    }
    BodyText { id: description; width: treasure.contentWidth }
    Well {
        width: treasure.contentWidth; height: 216

        HBox {
            id: cells
            anchors.centerIn: parent
            spacing: 20

            ItemSlot { width: 168 }
            ItemSlot { width: 168 }
            ItemSlot { width: 168 }
            ItemSlot { width: 168 }
        }
    }
    PrimaryButton { id: getReward }
}
