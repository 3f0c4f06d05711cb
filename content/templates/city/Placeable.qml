import Orvale

// A numbered object that quests switch. It stands where the camera aims and the quest's marker points.
Node {
    property int number
    property bool initOnOff

    script: "PlaceableObjFacade"
}
