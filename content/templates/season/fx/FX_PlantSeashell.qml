import Orvale

PlantObjectFx { tint: "#d6fff4" }
