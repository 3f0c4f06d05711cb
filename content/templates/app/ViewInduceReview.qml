import Orvale

Dialog {
    id: popup
    script: "InduceReviewPopup"
    titleTerm: "InduceReview_Title"

    Sprite { sprite: "title_bluebird" }
    BodyText { id: textDescription; width: popup.contentWidth }
    PrimaryButton { id: review; term: "Dialog_OK" }
}
