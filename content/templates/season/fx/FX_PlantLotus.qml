import Orvale

PlantObjectFx { plant: "zhiwu_lianhua_12"; tint: "#ffd6e4" }
