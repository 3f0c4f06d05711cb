import Orvale

Dialog {
    id: popup

    readonly property var bgm: music.toggle
    readonly property var soundEffect: sounds.toggle
    readonly property var haptic: vibration.toggle

    script: "SettingsPopup"
    // On a laptop's short screen the whole popup would be drawn smaller than its sentences can be read at: there its
    // rows and gaps close up instead, so that it is drawn near its size.
    readonly property bool roomy: height - 2 * Theme.topHudHeight + 40 >= 1480
    readonly property int rowHeight: roomy ? 124 : 104

    titleTerm: "UISettings_Title"
    spacing: roomy ? 16 : 8

    OptionRow { id: music; height: popup.rowHeight; icon: "settings_note"; term: "UISettings_Music" }
    OptionRow { id: sounds; height: popup.rowHeight; icon: "settings_speaker"; term: "UISettings_Sounds" }
    OptionRow { id: vibration; height: popup.rowHeight; icon: "settings_haptics"; term: "UISettings_Haptics" }
    HBox {
        spacing: 20

        // A round icon fills its square, and the caption's outline reaches past its letters: the rows' own gap, and
        // a little more, keeps the globe off "Idioma".
        SecondaryButton { id: notification; width: 390; textSize: 38; icon: "settings_bell"; iconSpacing: 24; term: "UINameKey_Notification" }
        SecondaryButton { id: language; width: 390; textSize: 38; icon: "settings_globe"; iconSpacing: 24; term: "UINameKey_Language" }
    }
    Well {
        width: popup.contentWidth; height: account.height + 2 * account.y

        VBox {
            id: account
            x: 24; y: popup.roomy ? 24 : 16; width: parent.width - 48
            spacing: popup.roomy ? 14 : 8; align: "center"

            HBox {
                spacing: 20; align: "center"
                Button {
                    name: "profileButton"; script: "SetProfileButton"
                    width: 130; height: 130
                    Sprite { script: "ProfileImage"; anchors.fill: parent }
                }
                Node {
                    width: parent.parent.width - 150; height: 130

                    // The name opens the profile, where it is changed.
                    Button {
                        name: "nameButton"; script: "SetNicknameButton"
                        anchors.fill: parent
                        HeadingText { id: textUserName; anchors.verticalCenter: parent.verticalCenter; width: parent.width; wrap: false }
                    }
                    // While the player has no name, it stands in the name's place and leads to the profile, where the
                    // name is typed.
                    Button {
                        name: "nameHint"; script: "GuideProfile SetNicknameButton"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        height: 110
                        Sprite { anchors.fill: parent; sprite: "ui_bubble" }
                        CaptionText { id: hintText; anchors { fill: parent; leftMargin: 24; rightMargin: 80; topMargin: 8; bottomMargin: 8 } term: "UIProfile_Guide"; size: 32; minSize: 32 }
                        IconButton { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } width: 60; icon: "sign_right"; enabled: false }
                    }
                }
            }
            BodyText { id: textSaveProgress; width: parent.width; size: 32 }
            HBox {
                spacing: 20

                FacebookButton {}
                GoogleButton {}
                AppleButton {}
            }
        }
    }
    Node {
        width: popup.contentWidth; height: popup.roomy ? 96 : 84

        CaptionText { id: textPlayerID; size: 32; width: parent.width - 110; height: parent.height; minSize: 24; align: "left"; valign: "center"; wrap: true; lineSpacing: 0.9 }
        IconButton { id: copyBtn; x: parent.width - width; y: popup.roomy ? 4 : (parent.height - height) / 2; width: 84; icon: "sign_copy" }
    }
    HBox {
        spacing: 20

        PushButton { name: "support"; script: "HelpMailButton"; width: 220; height: 104; tone: "blue"; textSize: 36; term: "UISettings_Support" }
        PushButton {
            property string urlSetting: "supportPageUrl"
            property string platform: "Forum"

            name: "community"; script: "CommunityButton"
            width: 290; height: 104; tone: "blue"; textSize: 36; term: "UISettings_Community"
        }
        PushButton {
            property string opens: "1stFanArtContest"
            property bool hideAll: false

            name: "fanArt"; script: "ShowViewButton"
            width: 250; height: 104; tone: "blue"; textSize: 36; term: "FanArt_Button"
        }
    }
    DeleteAccountEntry {}
    CaptionText { id: textVersion; size: 32 }
}
