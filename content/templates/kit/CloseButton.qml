import QtQuick
import Orvale

// Closes the popup that it lies in. With `script: ""` it is a plain button.
IconButton { script: "ButtonHidePopup"; tone: "red"; icon: "sign_close"; greyed: false }
