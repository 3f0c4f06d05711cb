import Orvale

Label { size: Theme.captionSize; color: Theme.faintInk; align: "center" }
