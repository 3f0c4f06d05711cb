import Orvale

// A figure that the developer's board tools pick by dragging.
ProgressBar { width: 420; height: 72; interactable: true; wholeNumbers: true }
