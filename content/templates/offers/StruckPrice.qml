import Orvale

// What an offer would cost without its discount.
CaptionText {
    size: 32

    Rectangle { x: -6; y: parent.height / 2; width: parent.width + 12; height: 3; rotation: -7; color: Theme.red; antialiasing: true }
}
