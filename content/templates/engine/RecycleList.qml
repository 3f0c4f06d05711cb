import Orvale

// A long list whose cells the owning component supplies.
ScrollView {
    property real spacing: 0
    property real padding: 0
    property real paddingStart: padding
    property real paddingEnd: padding
    // At the end, the first row in view stands whole: the list scrolls on past its last row as far as that takes.
    property bool wholeRowAtEnd: false

    script: "RecycleList"

    Node { name: "content" }
}
