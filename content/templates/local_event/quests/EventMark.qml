import Orvale

// A picture that a quest cell shows for one local event only.
Sprite {
    property string targetEvent: "Lemon"

    script: "TargetEventCellItemView"
    width: 150
    height: 150
}
