import Orvale

// The pass's own way to Easter's pass tutorial.
ViewTutorialEasterPass {}
