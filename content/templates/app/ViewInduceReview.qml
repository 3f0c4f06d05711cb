import Orvale

Dialog {
    id: popup
    script: "InduceReviewPopup"
    titleTerm: "InduceReview_Title"

    Sprite { sprite: "title_bluebird" }
    BodyText { id: text_Description; width: popup.contentWidth }
    PrimaryButton { id: btn_Review; term: "Dialog_OK" }
}
