import Orvale

View {
    readonly property var textTitle: ribbon.label
    readonly property var textHide: btnHide.label
    readonly property var profileImage: profileSlot.image
    readonly property var profileName: profileSlot.label
    property string defualtBannerSprite: "ui_star"

    property var emblemTrack: ({ node: banner, times: [0, 0.15, 0.45, 0.6, 1], scale: [0, 0, 1.2, 1, 1] })
    property var clips: [
        { name: "FX_View - CompArea_zidozu", duration: 1.1, tracks: [emblemTrack] },
        { name: "FX_View - CompArea_reward", duration: 1.1,
          tracks: [emblemTrack, { node: prizes, times: [0, 0.55, 0.85, 1], scale: [0, 0, 1.12, 1] }] }]

    script: "CompleteAreaPopup Animator"

    Scrim {}
    Node {
        id: panel
        anchors.centerIn: parent
        width: 940
        height: card.y + card.height

        Spinning { x: -130; y: -380; width: 1200; height: 1200; sprite: "fx_rays"; color: "#80ffd76a"; period: 24 }
        Sprite { x: 70; y: -180; width: 800; height: 800; sprite: "fx_glow"; color: "#b3ffe9a8" }
        Sprite { x: -30; y: 150; width: 330; height: 405; sprite: "portrait_wren_2"; flipX: true }
        Sprite { x: 660; y: 170; width: 310; height: 380; sprite: "portrait_mayor_2" }
        Panel {
            id: card
            y: 520
            width: parent.width
            height: words.y + words.height + 70

            VBox {
                id: words
                x: 60; y: 104; width: parent.width - 120
                spacing: Theme.gap
                align: "center"

                HeadingText { term: "CompleteArea_Restored"; color: Theme.greenInk; size: 54 }
                BodyText { id: textDescCompleteArea; width: parent.width }
                Well {
                    id: goPanelReward
                    width: parent.width
                    height: prizes.height + 50

                    HBox {
                        id: prizes
                        anchors.centerIn: parent
                        spacing: 20
                        align: "start"

                        HBox {
                            id: uiItemCompleteAreas
                            spacing: 20

                            Repeater { model: 3; QuestReward { width: 170 } }
                        }
                        // A portrait alone could be anyone's: the caption says it is the player's to wear.
                        VBox {
                            id: uiItemProfileReward
                            spacing: 4
                            align: "center"

                            ItemSlot { id: profileSlot; width: 170; tone: "purple" }
                            CaptionText { width: 190; height: 36; size: 28; minSize: 24; wrap: false; term: "CompleteArea_ProfilePicture" }
                        }
                    }
                }
                PrimaryButton { id: btnHide; width: 440 }
            }
        }
        Sprite { id: banner; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 440; height: 440 }
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 470; width: 860; tone: "gold" }
        Particles {
            x: parent.width / 2; y: 200
            sprites: ["fx_confetti", "fx_star"]
            colors: ["#ffd24a", "#ff7a6b", "#5fd0c4", "#9be07a", "#c59bff"]
            burst: 50; rate: 10; loop: true
            radius: [120, 60]; speed: [500, 1400]; life: [1.4, 2.4]; spread: 200; gravity: 900; endSize: 0.7
        }
    }
}
