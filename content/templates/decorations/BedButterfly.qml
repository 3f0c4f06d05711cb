import Orvale

// Visits a bed in bloom.
Flutterer { y: 0.75; reach: 0.6; color: "#ffd84a" }
