import Orvale

Node {
    readonly property var imageHand: hand.picture
    property point wrist: Qt.point(150, -135)

    name: "guideHand"
    script: "GuideHandClick"
    active: false

    GuideRing {}
    Node {
        id: mirror

        Glove { id: hand }
    }
}
