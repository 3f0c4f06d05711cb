import Orvale

Dialog {
    script: "LanguagePopup"
    titleTerm: "UINameKey_Language"

    Sprite { width: 170; height: 170; sprite: "settings_globe" }
    GridBox { id: itemParent; columns: 2; spacing: 20; rowSpacing: 20 }
    Component {
        id: item

        // The language in use is the one that cannot be pressed.
        PushButton { width: 390; height: 140; greyed: false; tone: interactable ? "teal" : "gold"; icon: interactable ? "" : "sign_tick" }
    }
}
