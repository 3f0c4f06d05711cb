import Orvale

// One picture of a placeable. It is active while the placeable is on.
Sprite {
    property string appear: "UpToDown"
    property string disappear: "DownToUp"
    property string itemType: "Grass"
    property string playSound: "None"
    // Lists of { effectKey, delay, localPos, scaleValue, isFront, isFollowing }.
    property var appearEffects
    property var disappearEffects

    script: "PlaceableChildFacade"
}
