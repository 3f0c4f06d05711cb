import Orvale

// A thin upright bar for the edge of a list. It follows the list `scroller`.
Slider {
    id: bar

    property Item scroller
    property bool autoHide: true
    property var images: [handle]

    script: "ScrollListScrollbar"
    width: 14
    enabled: false

    Pill { id: handle; y: (bar.height - height) * bar.ratio; width: bar.width; height: 120; active: !bar.autoHide }
}
