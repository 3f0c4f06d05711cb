import Orvale

PlantObjectFx { tint: "#d6ecff" }
