import Orvale

// Follows an area's download, where its sign stood.
Node {
    script: "MapDownloadView"
    order: 17
    sortGroup: true

    Slider { id: slider; name: "downloadProgress" }
    Sprite { sprite: "ui_track"; width: 420; height: 64; borderScale: 64 / 48 }
    Sprite {
        x: (width - 408) / 200
        width: 52 + 356 * slider.ratio
        height: 52
        sprite: "ui_bar_green"
        borderScale: 52 / 40
    }
    OutlinedText { y: 0.8; term: "City_ClearingClouds"; size: 52; tone: "blue" }
}
