import Orvale

Dialog {
    id: points

    script: "VIPPointsPopup"
    titleTerm: "Vip_Tips_Title"
    tone: "gold"

    VipProgress { id: progress; width: points.contentWidth }
}
