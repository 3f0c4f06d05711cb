import Orvale

PlantObjectFx { plant: "zhiwu_mulan_12"; tint: "#e6d6ff" }
