import Orvale

PearlJarDialog {
    viewName: "SummerPiggyBank"
    titleTerm: "PiggyBank_Summer_Title"
    descTerm: "PiggyBank_Summer_Desc"
    ribbonTone: "gold"
    raysColour: "#aaffd76b"
    explains: true
}
