import Orvale

// The red cross. With `script: "ButtonHidePopup"` it closes the popup that it lies in.
IconButton { tone: "red"; icon: "sign_close" }
