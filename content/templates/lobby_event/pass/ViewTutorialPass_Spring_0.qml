import Orvale

// The pass's own way to Spring's pass tutorial.
ViewTutorialSpringPass {}
