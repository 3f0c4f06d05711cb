import Orvale

Dialog {
    id: popup

    script: "InduceRatingPopup"
    titleTerm: "InduceRating_Title"

    Sprite { width: 230; height: 285; sprite: "portrait_biscuit_2" }
    BodyText { width: popup.contentWidth; term: "InduceRating_Desc" }
    HBox {
        id: buttonStars
        spacing: 12

        Repeater {
            model: 5

            RatingStarButton {}
        }
    }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: btn_RateBad; width: 300; term: "Text_Later" }
        PrimaryButton { id: btn_RateGood; width: 470; icon: "icon_diamond"; term: "InduceRating_Rate" }
    }
    Button {
        id: complain
        width: popup.contentWidth; height: Theme.touchSize

        BodyText { anchors.centerIn: parent; size: 32; color: Theme.edge.teal; term: "InduceRating_Complain" }
    }
}
