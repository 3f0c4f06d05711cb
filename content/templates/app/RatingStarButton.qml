import Orvale

Node {
    name: "star"
    script: "RatingStarButton"
    width: 124; height: 124

    Button {
        id: starOn
        anchors.fill: parent

        Sprite { anchors.fill: parent; sprite: "ui_star" }
    }
    Button {
        id: starOff
        anchors.fill: parent; active: false

        Sprite { anchors.fill: parent; sprite: "ui_star"; grey: true }
    }
}
