import Orvale

// A button of the developer's board tools.
SecondaryButton { width: 300; height: 96; textSize: 30 }
