import Orvale

// Running text on cream.
Label { size: Theme.bodySize; color: Theme.ink; align: "center" }
