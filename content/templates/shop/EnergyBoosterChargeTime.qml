import Orvale

// How long a point of energy takes to come back, before the booster or with it.
Card {
    id: chargeTime

    property bool isBefore: false

    width: 300; height: 210
    tone: isBefore ? "cream" : "blue"

    BodyText { y: 16; width: parent.width; term: chargeTime.isBefore ? "Shop_Booster_Before" : "Shop_Booster_After" }
    HeadingText { property bool isBefore: chargeTime.isBefore; script: "EnergyBoosterChargeTimeText"; y: 58; width: parent.width; size: 72 }
    CaptionText { y: 146; width: parent.width; term: "Shop_Booster_PerPoint" }
}
