import Orvale

Dialog {
    id: popup

    property bool allRunning: false

    script: "BuffCharPopup"
    titleTerm: "BuffChar_Title"
    tone: "purple"
    spacing: 20

    HeadingText { id: text_Title; width: popup.contentWidth }
    GridBox {
        id: cards
        columns: 2; spacing: 24; rowSpacing: 20

        BuffCard { name: "clearBuff"; buff: "ClearBuff"; icon: "huayuan_gongjuxiang_04"; term: "CategoryName_huayuan_gongjuxiang" }
        BuffCard { name: "gardengBuff"; buff: "GardengBuff"; icon: "gongju_hezi_04"; term: "CategoryName_gongju_hezi" }
        BuffCard { name: "repairBuff"; buff: "RepairBuff"; icon: "dasao_gongjuxiang_04"; term: "CategoryName_dasao_gongjuxiang" }
        BuffCard { name: "vaseBuff"; buff: "VaseBuff"; icon: "Vase_04"; term: "CategoryName_Vase" }
    }
    Well {
        width: popup.contentWidth; height: 204

        BuffIcon {
            x: 20; y: 16
            running: popup.allRunning

            Sprite { anchors.centerIn: parent; sprite: "Icon_Physical_strength"; grey: !popup.allRunning }
            Particles { anchors.centerIn: parent; active: popup.allRunning; burst: 0; rate: 8; loop: true }
        }
        BodyText {
            x: 230; y: 20; width: parent.width - 260; height: 164
            align: "left"; valign: "center"
            term: popup.allRunning ? "BuffChar_AllRunning" : "BuffChar_AllHint"
        }
    }
}
