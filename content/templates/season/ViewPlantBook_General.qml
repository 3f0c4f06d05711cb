import Orvale

// The plant book as the themed seasons open it.
ViewPlantBook { general: true }
