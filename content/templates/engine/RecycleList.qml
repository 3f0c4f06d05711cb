import Orvale

// A long list whose cells the owning component supplies.
ScrollView {
    property real spacing: 0
    property real padding: 0
    property real paddingStart: padding
    property real paddingEnd: padding

    script: "RecycleList"

    Node { name: "content" }
}
