import Orvale

PlantObjectFx { tint: "#ffd6e4" }
