import Orvale

// The city: the world, the managers that work on it, and the bars that frame its story scenes.
Node {
    // Long enough for a ruin to be gone before its successor rises, and for that to stand before anyone speaks.
    property alias partDelay: mapManager.childPlaceableWaitTimeMax

    anchors.fill: parent
    script: "SceneGame"

    Node {
        id: cameraManager

        property real moveSmoothness: 1.5
        property real moveDuration: 0.75

        script: "CameraController"
    }
    Node {
        id: mapCamera

        property real orthographicSize: 7
        property real followSmoothness: 0.05

        script: "CameraRig"
    }
    Node {
        id: extension

        property real mouseZoomSpeed: 70
        property real zoomSmoothness: 0.08
        property real minPanAmount: 0.008

        script: "CameraPanZoomExtension"
    }

    World {
        id: world
        anchors.fill: parent

        Node { id: panTarget }
        Node { id: mapParent }
        Node { id: sceneGameCanvas }
        Node { id: gamePools; script: "UIPoolsManager" }
    }

    Node { id: mapManager; script: "MapController"; property real childPlaceableWaitTimeMax: 0.42 }
    Node { id: characterManager; script: "CharacterManager"; property int characterSortingOrder: 0 }
    Node { id: dialogueManager; script: "DialogueController"; property real textSpeed: 20 }
    Node { id: questMarkManager; script: "QuestArrowController" }
    Node { id: adSpots; script: "DailyAdSpots" }

    Node {
        id: cameraLetterbox

        property real amount: 0

        anchors.fill: parent
        active: false

        Rectangle { width: parent.width; height: parent.height * parent.amount; color: "#1d1626" }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.height * parent.amount; color: "#1d1626" }
    }
}
