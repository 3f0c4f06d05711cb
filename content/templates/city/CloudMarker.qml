import Orvale

// The clouds over an area that is not loaded yet, and the sign that fetches it. Its children are the clouds.
Node {
    id: marker

    property string mapKey
    property var box: [-8, -4.5, 8, 5]
    default property alias cloudSprites: clouds.data

    script: "Collider MapDownloadObj"

    children: [
        Node { id: clouds },
        Node {
            id: tapTarget

            property var box: [-3.5, -2.5, 3.5, 2.5]

            name: "Download_" + marker.mapKey
            script: "Collider MapDownloadInteractionObj"
            y: 0.6
            order: 16
            sortGroup: true

            Sprite { sprite: "city_download_sign" }
            OutlinedText { y: -1.5; term: "City_TapToExplore"; size: 52; tone: "blue" }
        }
    ]
}
