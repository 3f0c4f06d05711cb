import Orvale

// The top step: a step like the others, claimed in the list, with a star over its badge.
SeasonStepCell { grand: true }
