import Orvale

PlantObjectFx { plant: "LittlePass_Seashell_12"; tint: "#d6fff4" }
