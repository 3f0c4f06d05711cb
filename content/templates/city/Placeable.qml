import Orvale

// A numbered object that quests switch. It lies where the quest's marker points.
Node {
    property int number
    property bool initOnOff
    // From there to its foot, where the camera aims while it changes.
    property var footOffset

    script: "PlaceableObjFacade"
}
