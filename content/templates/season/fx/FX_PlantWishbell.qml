import Orvale

PlantObjectFx { plant: "LittlePass_Prays_12"; tint: "#d6ecff" }
