import Orvale

// How guilds work, and the two ways in: found one, or join one.
Dialog {
    id: popup

    script: "GuideGuildPopup"
    titleTerm: "GuideGuild_Title"

    Sprite { width: 220; height: 220; sprite: "Ui_Icon_Clubs" }
    BodyText { width: popup.contentWidth; term: "GuideGuild_Desc" }
    HBox {
        spacing: 24
        SecondaryButton { id: btnCreate; width: 330; term: "GuideGuild_Create" }
        PrimaryButton { id: btnJoin; width: 330; term: "GuideGuild_Join" }
    }
}
