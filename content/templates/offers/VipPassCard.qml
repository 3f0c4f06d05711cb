import Orvale

Card {
    id: card

    property string kind: "Week"
    property bool purchased
    readonly property var cardStateInfos: ({
        Week: { tone: "blue", picture: "vip_pass_week", ink: "#355a9a" },
        Month: { tone: "gold", picture: "vip_pass_month", ink: "#8d5b25" },
        Year: { tone: "purple", picture: "vip_pass_year", ink: "#7645b2" }
    })
    readonly property var look: cardStateInfos[kind]
    readonly property var price: buy.label
    readonly property var discount: tag.label
    // The burst is turned, which widens it past its box.
    readonly property real tagClearance: 12

    script: "SubscribeItem"
    height: 226
    tone: look.tone

    // The picture leaves the words what the button does not take, so that a description keeps to two lines.
    Sprite { x: 14; y: 31; width: 200; height: 164; sprite: card.look.picture }
    HeadingText { id: passName; x: 228; y: 26; width: 360; height: 60; color: card.look.ink; align: "left"; wrap: false }
    CaptionText { id: description; x: 228; y: 88; width: buy.x - 8 - x; height: 108; size: 32; color: Theme.ink; align: "left"; valign: "top" }
    // Above the button, ending clear of the discount's burst however long the language writes the price.
    StruckPrice { id: referencePrice; x: buy.x - 40; y: 40; width: tag.x - card.tagClearance - x; height: 44; color: card.look.ink; align: "right"; wrap: false }
    PrimaryButton { id: buy; x: parent.width - width - 22; y: 88; width: 250; height: 112 }
    DiscountTag { id: tag; x: parent.width - width + 4; y: -8 }
    Pill {
        name: "purchased"
        x: 30; y: 160; width: 196; height: 46
        color: Theme.green
        active: card.purchased

        Label { anchors.fill: parent; anchors.margins: 6; term: "Vip_YourPass"; size: 28; color: "white"; align: "center"; wrap: false }
    }
}
