import Orvale

// A thin upright bar for the edge of a list. The list's owner calls ScrollListScrollbar::Init.
Slider {
    id: bar

    property bool autoHide: true
    property var images: [handle]

    script: "ScrollListScrollbar"
    width: 14

    Pill { id: handle; y: (bar.height - height) * bar.ratio; width: bar.width; height: 120; active: !bar.autoHide }
}
