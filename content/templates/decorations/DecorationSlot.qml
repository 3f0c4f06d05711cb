import Orvale

// A decoration slot with one picture. Its site shows once `quest` has restored the place.
Node {
    id: slot

    property string mapArea
    property int number
    property string dataType
    property int quest
    // A sprite for each variant, and the look of one whose time is over.
    property var variants: []
    property string after
    // For each variant, the objects that come with it.
    property var extras: []
    // What lies there under every variant, such as a bare bed.
    property string ground
    property int pictureOrder: 0
    // Whether it glows during a season of rare plants. Only such a slot follows the VIP status as it changes.
    property bool seasonal: false
    property var box

    property var canChangeables: [marker]
    property Item periodicalEventObj: seasonal ? seasonGlow : null
    property var changeableChildDatas: [{
        spriteRenderer: picture,
        imageDatas: variants.map((image, variant) => ({
            image: image, spriteAfter: after, goList: extras[variant] ?? [], goEffectList: [slot] }))
    }]

    script: "Collider ChangeablePressInteractionObj"

    AfterQuest {
        quest: slot.quest

        Sprite { sprite: slot.ground; order: -6 }
        Sprite { id: seasonGlow; sprite: "city_ground_glow"; order: -4; active: false }
        SlotMarker { id: marker; y: slot.ground ? 0.14 : 0 }
    }
    Sprite { id: picture; script: "SpriteFlash"; order: slot.pictureOrder }
}
