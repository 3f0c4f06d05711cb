import Orvale

// One chain of the handbook's list. The heights of its parts are those that its script reckons with.
Card {
    id: chain

    property bool rewardActive: false
    // Its diamonds were taken in the list on screen: the row stays, without its button, until the list shows another
    // tab.
    property bool rewardTaken: false
    property bool guided: false
    property bool hasProducts: false
    property bool hasSources: false
    // A source waits in the reward stack: the line under the sources names it.
    property bool sourceWaiting: false
    property var memberPrefab: "HandbookMember"
    readonly property var rewardText: claimChain.label

    script: "ItemInfoCell"
    width: 900

    VBox {
        x: 24
        align: "start"

        Node {
            width: 864
            height: 80

            HeadingText { id: chainTitle; x: 16; y: 14; width: 720; height: 60; size: 42; align: "left"; wrap: false }
            IconButton { id: details; x: 770; y: 12; width: 64; tone: "blue"; icon: "sign_info" }
        }
        Node {
            width: 864
            height: 150
            active: chain.rewardActive || chain.rewardTaken
            z: 1

            Card { x: 12; y: 4; width: 828; height: 136; tone: "gold" }
            BodyText { x: 44; y: 24; width: 480; height: 92; align: "left"; term: "Handbook_ChainComplete" }
            PrimaryButton { id: claimChain; x: 570; y: 20; width: 250; height: 104; icon: "icon_diamond"; active: chain.rewardActive }
            BookHand { x: 770; y: 116; active: chain.guided && chain.rewardActive }
        }
        GridBox { id: members; columns: 4; spacing: 0; rowSpacing: 0 }
        HandbookGoods { id: productGoods; term: "Handbook_Products"; active: chain.hasProducts }
        HandbookGoods { id: sourceGoods; term: "Handbook_Sources"; active: chain.hasSources }
        Node {
            width: 864
            height: 100
            active: chain.sourceWaiting

            CaptionText { id: waitingLine; x: 16; width: 832; height: 84; align: "left"; color: Theme.ink }
        }
    }

    readonly property var products: productGoods.grid
    readonly property var sources: sourceGoods.grid

    Component {
        id: goodPrefab

        Button {
            id: good

            // Its chain waits in the reward stack, whose card is gold too.
            property bool waiting: false

            name: "good"
            script: "GoodInfoCell"
            width: 216
            height: 180

            Well { x: 22; width: 156; height: 156; active: !good.waiting }
            Card { x: 22; width: 156; height: 156; tone: "gold"; active: good.waiting }
            Sprite { id: icon; x: 34; y: 12; width: 132; height: 132 }
        }
    }
}
