import Orvale

Dialog {
    id: storage
    script: "AdsStoragePopup"
    titleTerm: "Ads_Storage_Title"
    tone: "purple"
    panelWidth: 990

    Well {
        width: storage.contentWidth
        height: Math.min(rows.height, storage.maxContentHeight - 30) + 30

        ScrollView {
            id: list
            anchors.fill: parent; anchors.margins: 15

            VBox {
                id: rows
                width: parent.width
                spacing: 14

                AdsStorageCell { name: "mapAd1"; property string adsType: "MapAds"; property int spot: 0 }
                AdsStorageCell { name: "mapAd2"; property string adsType: "MapAds"; property int spot: 1 }
                AdsStorageCell { name: "mapAd3"; property string adsType: "MapAds"; property int spot: 2 }
                AdsStorageCell { name: "charging"; property string adsType: "ChargingAds" }
                AdsStorageCell { name: "daily"; property string adsType: "DailyAds" }
                AdsStorageCell { name: "energy"; property string adsType: "EnergyAds" }
                AdsStorageCell { name: "freeGift"; property string adsType: "MissionAds" }
            }
        }
    }
}
