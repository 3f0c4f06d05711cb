import Orvale

PearlJarDialog {
    viewName: "PiggyBank"
    titleTerm: "PiggyBank_Title"
    descTerm: "PiggyBank_Desc"
    ribbonTone: "green"
    raysColour: "#998fe0a0"
}
