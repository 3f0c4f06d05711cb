import Orvale

// Step 0, where every season starts: its badge shows a star instead of a number.
SeasonStepCell {}
