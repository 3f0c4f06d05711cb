import Orvale

VBox {
    id: lines

    script: "VipPrivilegeList"
    width: 820

    Repeater {
        model: 7

        Node {
            id: line

            property string icon

            width: lines.width
            height: 56

            Sprite { y: 2; width: 52; height: 52; sprite: line.icon }
            BodyText { name: "privilege"; x: 70; width: parent.width - x; height: parent.height; size: 34; align: "left"; wrap: false }
        }
    }
}
