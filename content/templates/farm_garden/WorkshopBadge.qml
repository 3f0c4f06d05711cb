import Orvale

// The red mark on a side board's button while one of its workshops has something to collect.
Node {
    property string board: "Farm"

    script: "FarmFactoryBoardView"
    anchors.fill: parent

    RedDot { id: redObj; name: "workshopReady"; anchors.right: parent.right; active: false }
}
