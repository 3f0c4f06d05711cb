import Orvale

Dialog {
    id: popup

    property int litStars: 5

    script: "InduceRatingPopup"
    titleTerm: "InduceRating_Title"

    Sprite { width: 230; height: 285; sprite: "portrait_biscuit_2" }
    BodyText { width: popup.contentWidth; term: "InduceRating_Desc" }
    HBox {
        id: stars
        spacing: 12

        Repeater {
            model: 5

            Button {
                name: "star"
                width: 124; height: 124

                Sprite { anchors.fill: parent; sprite: "ui_star"; grey: index >= popup.litStars }
            }
        }
    }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: later; width: 300; term: "Text_Later" }
        PrimaryButton { id: rate; width: 470; icon: "icon_diamond"; term: "InduceRating_Rate" }
    }
    Button {
        id: complain
        width: popup.contentWidth; height: Theme.touchSize

        BodyText { anchors.centerIn: parent; size: 32; color: Theme.edge.teal; term: "InduceRating_Complain" }
    }
}
