import Orvale

PlantObjectFx { tint: "#e6d6ff" }
