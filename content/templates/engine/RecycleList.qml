import Orvale

// A long list whose cells the owning component supplies.
ScrollView {
    property real spacing: 0
    property real padding: 0
    property real paddingStart: padding
    property real paddingEnd: padding
    // At the end, the first row in view stands whole: the list scrolls on past its last row as far as that takes.
    property bool wholeRowAtEnd: false

    // The length of all the rows, which a list that grows with them up to a limit takes for its own.
    readonly property real contentLength: horizontal ? listContent.width : listContent.height

    script: "RecycleList"

    Node { id: listContent; name: "content" }
}
